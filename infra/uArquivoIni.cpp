#include "infra/uArquivoIni.h"

#include "infra/uErro.h"
#include "infra/uWindows1252.h"

#include <QFile>
#include <QStringDecoder>
#include <cerrno>

namespace {

bool EhSecao(const QString& pLinha) { return pLinha.startsWith(QLatin1Char('[')); }

QString NomeSecao(const QString& pLinha)
{
    int fim = pLinha.indexOf(QLatin1Char(']'));
    return pLinha.mid(1, fim < 0 ? -1 : fim - 1).trimmed();
}

// Hand-edited files come as UTF-8 or in the 8-bit code page; a byte sequence
// that is not valid UTF-8 is read as the code page.
QString Decodificar(const QByteArray& pBytes)
{
    QByteArray bytes = pBytes.startsWith("\xEF\xBB\xBF") ? pBytes.mid(3) : pBytes;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8(bytes);
    if (!utf8.hasError())
        return texto;
    return DeWindows1252(bytes);
}

}  // namespace

TArquivoIni::TArquivoIni(const QString& pCaminho) : FCaminho(pCaminho)
{
    QFile arquivo(FCaminho);
    if (FCaminho.isEmpty() || !arquivo.open(QIODevice::ReadOnly))
        return;  // a missing or unreadable file reads as empty: every key has its default
    CarregarTexto(Decodificar(arquivo.readAll()));
}

TArquivoIni TArquivoIni::DoTexto(const QString& pTexto)
{
    TArquivoIni ini{QString()};
    ini.CarregarTexto(pTexto);
    return ini;
}

void TArquivoIni::CarregarTexto(QString pTexto)
{
    pTexto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    pTexto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    FLinhas = pTexto.split(QLatin1Char('\n'));
    if (!FLinhas.isEmpty() && FLinhas.last().isEmpty())
        FLinhas.removeLast();
}

int TArquivoIni::LinhaSecao(const QString& pSecao) const
{
    for (int i = 0; i < FLinhas.size(); ++i) {
        QString linha = FLinhas[i].trimmed();
        if (EhSecao(linha) && NomeSecao(linha).compare(pSecao.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int TArquivoIni::LinhaChave(int pLinhaSecao, const QString& pChave) const
{
    for (int i = pLinhaSecao + 1; i < FLinhas.size(); ++i) {
        QString linha = FLinhas[i].trimmed();
        if (EhSecao(linha))
            break;
        if (linha.startsWith(QLatin1Char(';')))
            continue;
        int igual = linha.indexOf(QLatin1Char('='));
        if (igual > 0 && linha.left(igual).trimmed().compare(pChave.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TArquivoIni::LerTexto(const QString& pSecao, const QString& pChave,
                              const QString& pPadrao) const
{
    int secao = LinhaSecao(pSecao);
    int chave = secao < 0 ? -1 : LinhaChave(secao, pChave);
    if (chave < 0)
        return pPadrao;
    QString linha = FLinhas[chave];
    QString valor = linha.mid(linha.indexOf(QLatin1Char('=')) + 1).trimmed();
    // As the platform's own reader does, a value in matching quotes loses them.
    if (valor.size() >= 2 && (valor.front() == QLatin1Char('"') || valor.front() == QLatin1Char('\''))
        && valor.back() == valor.front())
        valor = valor.mid(1, valor.size() - 2);
    return valor;
}

int TArquivoIni::LerInteiro(const QString& pSecao, const QString& pChave, int pPadrao) const
{
    bool ok = false;
    int valor = LerTexto(pSecao, pChave, QString()).toInt(&ok);
    return ok ? valor : pPadrao;
}

void TArquivoIni::EscreverTexto(const QString& pSecao, const QString& pChave, const QString& pValor)
{
    QString linhaNova = pChave + QLatin1Char('=') + pValor;
    int secao = LinhaSecao(pSecao);
    if (secao < 0) {
        FLinhas << QLatin1Char('[') + pSecao + QLatin1Char(']') << linhaNova;
    } else if (int chave = LinhaChave(secao, pChave); chave >= 0) {
        FLinhas[chave] = linhaNova;
    } else {
        int fim = secao + 1;
        while (fim < FLinhas.size() && !EhSecao(FLinhas[fim].trimmed()))
            ++fim;
        while (fim > secao + 1 && FLinhas[fim - 1].trimmed().isEmpty())
            --fim;  // keep a blank line that separates sections after the new key
        FLinhas.insert(fim, linhaNova);
    }
    Gravar();
}

void TArquivoIni::EscreverInteiro(const QString& pSecao, const QString& pChave, int pValor)
{
    EscreverTexto(pSecao, pChave, QString::number(pValor));
}

void TArquivoIni::Gravar() const
{
    if (FCaminho.isEmpty())
        throw EErro(QStringLiteral("Arquivo INI sem caminho não pode ser gravado."));
    QFile arquivo(FCaminho);
    errno = 0;
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EEntradaSaida(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                .arg(FCaminho, arquivo.errorString()),
                            errno);
    QByteArray bytes = ParaWindows1252(FLinhas.join(QLatin1String("\r\n")) + QLatin1String("\r\n"));
    if (arquivo.write(bytes) != bytes.size() || !arquivo.flush())
        throw EEntradaSaida(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                .arg(FCaminho, arquivo.errorString()),
                            errno);
}
