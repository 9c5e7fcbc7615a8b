#include "infra/uSomErro.h"

#include "infra/uAplicacao.h"
#include "infra/uFuncoes.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cstdio>

#ifdef Q_OS_WIN
#include <QDir>
#include <windows.h>
#include <mmsystem.h>
#endif

#ifdef CONFERENCIA_ALSA
#include <alsa/asoundlib.h>
#include <thread>
#endif

namespace {

const int cFormatoPcm = 1;

std::function<void()>& BipeInstalado()
{
    static std::function<void()> bipe;
    return bipe;
}

void Bipe()
{
    if (const auto& bipe = BipeInstalado()) {
        bipe();
        return;
    }
    std::fputs("\a", stderr);
    std::fflush(stderr);
}

quint16 Ler16(const QByteArray& pDados, qint64 pPosicao)
{
    return qFromLittleEndian<quint16>(pDados.constData() + pPosicao);
}

quint32 Ler32(const QByteArray& pDados, qint64 pPosicao)
{
    return qFromLittleEndian<quint32>(pDados.constData() + pPosicao);
}

bool FormatoAceito(const TSomPcm& pSom)
{
    return pSom.Canais >= 1 && pSom.Canais <= 8 && pSom.Taxa >= 1000 && pSom.Taxa <= 384000
        && (pSom.BitsPorAmostra == 8 || pSom.BitsPorAmostra == 16);
}

#ifdef Q_OS_WIN

// winmm is loaded on demand so that no build needs to link it for one call.
bool TocarArquivo(const QString& pCaminho)
{
    using TPlaySoundW = BOOL(WINAPI*)(LPCWSTR, HMODULE, DWORD);
    static const TPlaySoundW tocar = [] {
        HMODULE winmm = LoadLibraryW(L"winmm.dll");
        return winmm ? reinterpret_cast<TPlaySoundW>(GetProcAddress(winmm, "PlaySoundW")) : nullptr;
    }();
    const QString nativo = QDir::toNativeSeparators(pCaminho);
    return tocar && tocar(reinterpret_cast<LPCWSTR>(nativo.utf16()), nullptr, SND_FILENAME | SND_ASYNC);
}

#elif defined(CONFERENCIA_ALSA)

// A station without a sound device is normal; ALSA would print its complaints
// on every attempt.
void SemMensagensAlsa(const char*, int, const char*, int, const char*, ...) {}

void EscreverQuadros(snd_pcm_t* pPcm, const TSomPcm& pSom)
{
    const int bytesPorQuadro = pSom.Canais * pSom.BitsPorAmostra / 8;
    const char* dados = pSom.Amostras.constData();
    snd_pcm_uframes_t restantes = snd_pcm_uframes_t(pSom.Amostras.size() / bytesPorQuadro);
    while (restantes > 0) {
        snd_pcm_sframes_t escritos = snd_pcm_writei(pPcm, dados, restantes);
        if (escritos < 0)
            escritos = snd_pcm_recover(pPcm, int(escritos), 1);
        if (escritos < 0)
            return;
        dados += escritos * bytesPorQuadro;
        restantes -= snd_pcm_uframes_t(escritos);
    }
    snd_pcm_drain(pPcm);
}

// Opening and configuring happen here, so that a missing device still leads
// to the beep on the caller's thread; only the playing runs on its own.
bool TocarPcm(TSomPcm pSom)
{
    static const bool silenciado = (snd_lib_error_set_handler(&SemMensagensAlsa), true);
    Q_UNUSED(silenciado);

    snd_pcm_t* pcm = nullptr;
    // Non-blocking so that a device held by another program fails at once.
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return false;
    const snd_pcm_format_t formato = pSom.BitsPorAmostra == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
    if (snd_pcm_set_params(pcm, formato, SND_PCM_ACCESS_RW_INTERLEAVED, unsigned(pSom.Canais),
                           unsigned(pSom.Taxa), 1, 500000) < 0
        || snd_pcm_nonblock(pcm, 0) < 0) {
        snd_pcm_close(pcm);
        return false;
    }
    std::thread([pcm, som = std::move(pSom)] {
        EscreverQuadros(pcm, som);
        snd_pcm_close(pcm);
    }).detach();
    return true;
}

// The error sound is a short clip; anything this large is not it.
const qint64 cMaiorArquivo = 32 * 1024 * 1024;

bool TocarArquivo(const QString& pCaminho)
{
    QFile arquivo(pCaminho);
    if (arquivo.size() > cMaiorArquivo || !arquivo.open(QIODevice::ReadOnly))
        return false;
    std::optional<TSomPcm> som = LerWavPcm(arquivo.readAll());
    return som && TocarPcm(std::move(*som));
}

#else

bool TocarArquivo(const QString&) { return false; }

#endif

}  // namespace

std::optional<TSomPcm> LerWavPcm(const QByteArray& pArquivo)
{
    const qint64 total = pArquivo.size();
    if (total < 12 || !pArquivo.startsWith("RIFF") || pArquivo.mid(8, 4) != "WAVE")
        return std::nullopt;

    TSomPcm som;
    int bytesPorQuadro = -1;
    bool temDados = false;
    // Chunks: 4-byte id, 32-bit size, body padded to an even length.
    for (qint64 posicao = 12; posicao + 8 <= total;) {
        const QByteArray id = pArquivo.mid(posicao, 4);
        const qint64 tamanho = Ler32(pArquivo, posicao + 4);
        const qint64 corpo = posicao + 8;
        const qint64 disponivel = total - corpo;
        if (id == "fmt ") {
            if (tamanho < 16 || tamanho > disponivel || Ler16(pArquivo, corpo) != cFormatoPcm)
                return std::nullopt;
            som.Canais = Ler16(pArquivo, corpo + 2);
            som.Taxa = int(Ler32(pArquivo, corpo + 4));
            bytesPorQuadro = Ler16(pArquivo, corpo + 12);
            som.BitsPorAmostra = Ler16(pArquivo, corpo + 14);
        } else if (id == "data") {
            // Recorders that stream often leave the size too large; keep what is there.
            som.Amostras = pArquivo.mid(corpo, qMin(tamanho, disponivel));
            temDados = true;
        }
        posicao = corpo + tamanho + (tamanho & 1);
    }

    if (!temDados || !FormatoAceito(som) || bytesPorQuadro != som.Canais * som.BitsPorAmostra / 8)
        return std::nullopt;
    som.Amostras.truncate(som.Amostras.size() - som.Amostras.size() % bytesPorQuadro);
    if (som.Amostras.isEmpty())
        return std::nullopt;
    return som;
}

void TocarSomErro()
{
    const QString caminho = Aplicacao::Pasta() + QStringLiteral("erro.wav");
    if (!QFileInfo(caminho).isFile() || !TocarArquivo(caminho))
        Bipe();
}

void DefinirBipeSistema(std::function<void()> pBipe)
{
    BipeInstalado() = std::move(pBipe);
}
