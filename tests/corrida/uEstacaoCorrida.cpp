#include "tests/corrida/uEstacaoCorrida.h"

#include "tests/corrida/uFalhasCorrida.h"
#include "tests/corrida/uSementeCorrida.h"

#include "domain/uModulosDados.h"
#include "domain/uTCaixa.h"
#include "domain/uTCaixaTipo.h"
#include "domain/uTHistorico.h"
#include "domain/uTProduto.h"
#include "domain/uTSaidaVolume.h"
#include "domain/uTSaidaVolumeErro.h"
#include "infra/uAplicacao.h"
#include "infra/uClientDataSet.h"
#include "infra/uDmPrincipal.h"
#include "infra/uEConexaoPerdida.h"
#include "infra/uErro.h"
#include "infra/uPrompts.h"
#include "infra/uEBloqueio.h"
#include "infra/uTransacao.h"

#include <QDir>
#include <QSaveFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>
#include <QThread>
#include <algorithm>

namespace {

// A station without an operator: every message is only counted, every
// question answered No.
class TPromptsCorrida : public IPrompts {
public:
    bool Perguntar(const QString&, const QString&, TIcone, bool) override { return false; }
    void Informar(const QString&, const QString&, TIcone) override {}
    void MostrarErro(const QString&, const QString&) override {}
    void MostrarErroConferencia(const QString&) override {}
    QString EscolherArquivoSalvar(const QString&, const QString&, const QString&, const QString&) override
    {
        return QString();
    }
};

// Texts of the database client, never of the station: none may reach an operator.
bool MensagemBruta(const QString& pTexto)
{
    static const char* const kSinais[] = {"database is locked", "SQL",     "constraint", "Subquery", "syntax",
                                          "no such",            "UNIQUE",  "FOREIGN",    "Unable to", "Parameter count",
                                          "driver",             "deadlock", "timeout"};
    for (const char* sinal : kSinais)
        if (pTexto.contains(QLatin1String(sinal), Qt::CaseInsensitive))
            return true;
    return false;
}

// The station's own refusals all begin so.
bool MensagemDaEstacao(const QString& pTexto)
{
    static const char* const kInicios[] = {"Operação inválida!", "Operação não concluída!", "Operação não permitida!",
                                           "Conferência do Volume cancelada!",
                                           "Conexão com o banco de dados perdida!",
                                           "Não foi possível restabelecer a conexão com o banco de dados."};
    for (const char* inicio : kInicios)
        if (pTexto.startsWith(QString::fromUtf8(inicio)))
            return true;
    return false;
}

QString EmUmaLinha(QString pTexto)
{
    pTexto.replace(QLatin1String("\r\n"), QLatin1String(" | "));
    pTexto.replace(QLatin1Char('\r'), QLatin1String(" | "));
    pTexto.replace(QLatin1Char('\n'), QLatin1String(" | "));
    return pTexto;
}

// The screen's lists, read as the station reads: a lost session is opened
// again first, and a failure raised through the station's one error path.
QSqlQuery Consultar(const QString& pSql, const QVariantList& pValores = {})
{
    dmPrincipal->GarantirConexao();
    QSqlQuery q(dmPrincipal->Banco(TConexao::Principal));
    auto falhar = [&] { LevantarErroBanco(q.lastError(), q.result() ? q.result()->handle() : QVariant()); };
    if (!q.prepare(pSql))
        falhar();
    for (int i = 0; i < pValores.size(); ++i)
        q.bindValue(i, pValores[i]);
    if (!q.exec())
        falhar();
    return q;
}

std::vector<TLinhaLote> Linhas(const TPacoteDados& pLotes)
{
    const int cProduto = pLotes.IndiceColuna(QStringLiteral("cdProduto"));
    const int cLote = pLotes.IndiceColuna(QStringLiteral("cdLote"));
    const int cTipo = pLotes.IndiceColuna(QStringLiteral("cdEstoqueTipo"));
    const int cEndereco = pLotes.IndiceColuna(QStringLiteral("cdEndereco"));
    const int cSolicitada = pLotes.IndiceColuna(QStringLiteral("qtSolicitada"));
    const int cConferida = pLotes.IndiceColuna(QStringLiteral("qtConferida"));
    std::vector<TLinhaLote> linhas;
    for (const auto& l : pLotes.Linhas)
        linhas.push_back({l[cProduto].toLongLong(), l[cLote].toInt(), l[cTipo].toInt(), l[cEndereco].toInt(),
                          l[cSolicitada].toInt(), l[cConferida].toInt()});
    return linhas;
}

// The check the screen knows, as a number the events carry: a hash of who
// started it and when (the same in every process), 0 when it knows none.
qint64 IdentidadeConferencia(const TSaidaVolume* pVolume)
{
    const QByteArray inicio = pVolume ? pVolume->InicioConferencia().toUtf8() : QByteArray();
    if (inicio.isEmpty())
        return 0;
    quint64 h = Q_UINT64_C(1469598103934665603);
    for (char c : inicio)
        h = (h ^ quint8(c)) * Q_UINT64_C(1099511628211);
    return qint64(h >> 16) | 1;
}

const char* const kAcimaDoSolicitado =
    "Operação inválida!\r\nA quantidade total Conferida está acima da quantidade Solicitada.";

}  // namespace

TEstacaoCorrida::TEstacaoCorrida(int pEstacao, quint32 pSemente, int pSegundos, const QString& pPasta)
    : FEstacao(pEstacao),
      FUsuario(TSementeCorrida::Usuario(pEstacao, 0)),
      FSegundos(pSegundos),
      FPasta(pPasta),
      FAleatorio(pSemente * 1000u + quint32(pEstacao)),
      FDiario(ArquivoEventos(pPasta, pEstacao))
{
}

TEstacaoCorrida::~TEstacaoCorrida() = default;

QString TEstacaoCorrida::ArquivoEventos(const QString& pPasta, int pEstacao)
{
    return QDir(pPasta).filePath(QStringLiteral("estacao%1.eventos").arg(pEstacao));
}

QString TEstacaoCorrida::ArquivoFiguras(const QString& pPasta, int pEstacao)
{
    return QDir(pPasta).filePath(QStringLiteral("estacao%1.json").arg(pEstacao));
}

int TEstacaoCorrida::Executar()
{
    static TPromptsCorrida prompts;
    DefinirPrompts(&prompts);
    Aplicacao::DefinirPasta(FPasta);
    ModulosDados::Criar();
    if (!dmPrincipal || !dmPrincipal->Conectado()) {
        std::fprintf(stderr, "station %d: no connection\n", FEstacao);
        return 2;
    }
    // The pause a station makes after a failed status change is for an
    // operator trying again; here it would only hold the lock longer.
    TSaidaVolume::PausaAposFalhaMs = 20;
    if (!FDiario.Abrir())
        return 2;
    // Each reconnect is a line of the event file, kept if the process is killed.
    quint64 reconexoes = 0;
    TdmPrincipal::AoAguardarReconexao() = [&](bool pAguardando) {
        if (!pAguardando && dmPrincipal->Reconexoes() > reconexoes)
            FDiario.Escrever(LinhaReconexao(reconexoes = dmPrincipal->Reconexoes()));
    };
    FRelogio.start();
    while (FRelogio.elapsed() < qint64(FSegundos) * 1000) {
        // A list the screen reads between operations may find the session
        // gone: the screen shows the message and the operator goes on.
        try {
            Passo();
        } catch (const EErro& e) {
            if (MensagemDaEstacao(e.Mensagem()))
                ++FRecusas[EmUmaLinha(e.Mensagem())];
            else
                ++FBrutas[EmUmaLinha(e.Mensagem())];
            FVolume.reset();
        }
    }
    TdmPrincipal::AoAguardarReconexao() = nullptr;
    FVolume.reset();
    FDiario.Fechar();
    GravarFiguras();
    ModulosDados::Destruir();
    return 0;
}

// ------------------------------------------------------------------ outcome

template <typename F>
TEstacaoCorrida::TDesfecho TEstacaoCorrida::Operacao(const QString& pTipo, F&& pPassos)
{
    ++FOperacoes[pTipo];
    TDesfecho desfecho = Recusado;
    FUltimaRecusa.clear();
    try {
        pPassos();
        ++FConcluidas[pTipo];
        return Feito;
    } catch (const ERecusa& e) {
        ++FRecusas[EmUmaLinha(e.Mensagem())];
        FUltimaRecusa = e.Mensagem();
    } catch (const EConexaoPerdida& e) {
        // The session went away: the server rolled back what was not
        // committed, but the commit's answer may be what was lost.
        ++FRecusas[EmUmaLinha(e.Mensagem())];
        desfecho = Incerto;
    } catch (const EErro& e) {
        // A database message the station passed on as it came: whether the
        // operation was committed is not known.
        if (MensagemBruta(e.Mensagem()) || !MensagemDaEstacao(e.Mensagem())) {
            ++FBrutas[EmUmaLinha(e.Mensagem())];
            desfecho = Incerto;
        } else {
            ++FRecusas[EmUmaLinha(e.Mensagem())];
            FUltimaRecusa = e.Mensagem();
        }
    } catch (const std::exception& e) {
        ++FBrutas[EmUmaLinha(QString::fromUtf8(e.what()))];
        desfecho = Incerto;
    }
    if (!FManterVolume || desfecho != Recusado)
        FVolume.reset();
    return desfecho;
}

template <typename F>
bool TEstacaoCorrida::Registrada(const QString& pTipo, TEventoCorrida& pEvento, F&& pPassos)
{
    pEvento.Antes = TDiarioCorrida::Numero();
    pEvento.Depois = 0;
    FDiario.Escrever(pEvento);
    const TDesfecho desfecho = Operacao(pTipo, pPassos);
    if (desfecho == Feito) {
        pEvento.Depois = TDiarioCorrida::Numero();
        FDiario.Escrever(pEvento);
    } else if (desfecho == Incerto) {
        pEvento.Depois = TDiarioCorrida::Numero();
        pEvento.Incerto = true;
        FDiario.Escrever(pEvento);
    } else if (QStringLiteral("AJFNL").contains(pEvento.Tipo) && RecusaAposOStatus(FUltimaRecusa)) {
        TEventoCorrida recusa = pEvento;
        recusa.Tipo = QLatin1Char('R');
        recusa.Outro = pEvento.Tipo.unicode();
        recusa.Depois = TDiarioCorrida::Numero();
        FDiario.Escrever(recusa);
    } else {
        TEventoCorrida nada = Evento(QLatin1Char('-'));
        nada.Antes = pEvento.Antes;
        nada.Volume = pEvento.Volume;
        FDiario.Escrever(nada);
    }
    return desfecho == Feito;
}

// The refusals an operation decides after its status guard, under the same
// lock: each tells that the guard let the volume's status through.
bool TEstacaoCorrida::RecusaAposOStatus(const QString& pMensagem)
{
    static const char* const kMensagens[] = {
        "Outra estação conferiu este Produto ao mesmo tempo",
        "A conferência deste Volume foi reiniciada por outra estação",
        "Este Volume não possui itens em Conferência",
        "Existem lacres vinculados a outros Volumes",
        "Não é permitida a criação de volumes vazios",
    };
    for (const char* m : kMensagens)
        if (pMensagem.contains(QString::fromUtf8(m)))
            return true;
    return false;
}

void TEstacaoCorrida::RecusaDaTela(const QString& pMensagem)
{
    ++FRecusas[EmUmaLinha(pMensagem)];
    FVolume.reset();
}

std::unique_ptr<THistorico> TEstacaoCorrida::Historico() const
{
    auto h = std::make_unique<THistorico>();
    h->SetCodigoUsuario(FUsuario);
    h->SetEstacao(QStringLiteral("CORRIDA%1").arg(FEstacao));
    return h;
}

TEventoCorrida TEstacaoCorrida::Evento(QChar pTipo) const
{
    TEventoCorrida e;
    e.Tipo = pTipo;
    e.Estacao = FEstacao;
    e.Usuario = FUsuario;
    e.Volume = FVolume ? FVolume->Codigo() : 0;
    return e;
}

void TEstacaoCorrida::GravarFiguras()
{
    auto objeto = [](const QMap<QString, int>& m) {
        QJsonObject o;
        for (auto i = m.cbegin(); i != m.cend(); ++i)
            o.insert(i.key(), i.value());
        return o;
    };
    QJsonObject figuras;
    figuras.insert(QStringLiteral("operacoes"), objeto(FOperacoes));
    figuras.insert(QStringLiteral("concluidas"), objeto(FConcluidas));
    figuras.insert(QStringLiteral("recusas"), objeto(FRecusas));
    figuras.insert(QStringLiteral("brutas"), objeto(FBrutas));
    QFile f(ArquivoFiguras(FPasta, FEstacao));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(QJsonDocument(figuras).toJson());
}

// The volume as stored after a finish, read in one statement on the second
// connection: status, served units per key, seals.
void TEstacaoCorrida::Observar(qint64 pVolume)
{
    TEventoCorrida e = Evento(QLatin1Char('O'));
    e.Volume = pVolume;
    e.Destino = 1;
    e.Antes = TDiarioCorrida::Numero();
    QSqlQuery q(dmPrincipal->Banco(TConexao::Secundaria));
    q.prepare(QStringLiteral(
        "select 1, cdVolumeStatus, 0, 0, 0, cast('' as varchar(255)) from tbSaidaVolume where cdVolume = :v1 "
        "union all select 2, SUM(qtAtendida), cdLote, cdEstoqueTipo, coalesce(cdEndereco, 0), cast('' as varchar(255)) "
        "from tbSaidaVolumeLote where cdVolume = :v2 group by cdLote, cdEstoqueTipo, coalesce(cdEndereco, 0) "
        "union all select 3, 0, 0, 0, 0, cast(nrLacre as varchar(255)) from tbSaidaVolumeLacre where cdVolume = :v3"));
    q.bindValue(QStringLiteral(":v1"), pVolume);
    q.bindValue(QStringLiteral(":v2"), pVolume);
    q.bindValue(QStringLiteral(":v3"), pVolume);
    if (!q.exec()) {
        // A session the race's faults ended: the volume goes unobserved.
        if (TDiarioCorrida::SessaoViva(TConexao::Secundaria))
            ++FBrutas[QStringLiteral("race read: ") + EmUmaLinha(MensagemBanco(q.lastError()))];
        else
            dmPrincipal->MarcarPerdida();
        return;
    }
    while (q.next())
        switch (q.value(0).toInt()) {
        case 1: e.Status = q.value(1).toInt(); break;
        case 2:
            e.Quantidades.insert(ChaveLote(q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt()),
                                 q.value(1).toInt());
            break;
        default: e.Lacres << q.value(5).toString();
        }
    e.Depois = TDiarioCorrida::Numero();
    FDiario.Escrever(e);
}

// ------------------------------------------------------------------ the screen

void TEstacaoCorrida::Passo()
{
    if (FTelaAntiga) {
        const TVolta volta = FRelogio.elapsed() >= FVoltaATelaAntiga ? Voltar : VoltaATelaAntiga();
        if (volta != Esperar) {
            VoltarATelaAntiga(volta);
            return;
        }
    }
    if (!FVolume || Sortear(100) < 5)
        Abrir();
    if (!FVolume)
        return;
    switch (FVolume->CodigoStatus()) {
    case 2:
    case 3:
    case 4: Iniciar(false); break;
    case 6:
    case 102: Iniciar(true); break;
    case 5:
    case 101: Conferir(); break;
    default: FVolume.reset();
    }
}

bool TEstacaoCorrida::Rastreada()
{
    TCaixaTipo* tipo = FVolume->TipoCaixa();
    return tipo && tipo->Rastrear();
}

void TEstacaoCorrida::Abrir()
{
    // Now and then the operator leaves a check in progress on a screen that
    // stays open (another terminal, another window) and opens a volume here.
    if (FVolume && (FVolume->CodigoStatus() == 5 || FVolume->CodigoStatus() == 101) && !FUltimosLotes.empty() &&
        Sortear(4) > 0) {
        FTelaAntiga = std::make_unique<TTela>();
        FTelaAntiga->Usuario = FUsuario;
        TrocarTela(*FTelaAntiga);
        FVoltaATelaAntiga = FRelogio.elapsed() + 50 + Sortear(5000);
        // Now and then the very volume, opened again here by the same
        // operator: two screens on one check.
        if (Sortear(3) == 0) {
            AbrirVolume(FTelaAntiga->Volume->Codigo());
            return;
        }
    }
    FVolume.reset();
    FUltimosLotes.clear();
    FSessao = 0;
    // A steady mix: often a volume another station has open, or one in
    // checking (two stations on one check is where the races are), one
    // waiting for its first check, one checked and waiting for a re-check,
    // or any.
    const int escolha = Sortear(100);
    std::vector<qint64> volumes = escolha < 20 ? CodigosPublicadosPorOutras(QStringLiteral("aberto")) : std::vector<qint64>();
    if (volumes.empty()) {
        const QString filtro = escolha < 40   ? QStringLiteral("where cdVolumeStatus in (5, 101) ")
                               : escolha < 78 ? QStringLiteral("where cdVolumeStatus in (2, 3, 4) ")
                               : escolha < 90 ? QStringLiteral("where cdVolumeStatus in (6, 102) ")
                                              : QString();
        QSqlQuery q = Consultar(QStringLiteral("select cdVolume from tbSaidaVolume %1order by cdVolume").arg(filtro));
        while (q.next())
            volumes.push_back(q.value(0).toLongLong());
    }
    if (volumes.empty())
        return;
    const qint64 codigo = volumes[size_t(Sortear(int(volumes.size())))];
    if (Sortear(2) == 0)  // another operator logs in
        FUsuario = TSementeCorrida::Usuario(FEstacao, Sortear(TSementeCorrida::kUsuariosPorEstacao));
    AbrirVolume(codigo);
}

// The volume's label read: the screen's rules on opening, then a check
// restarted now and then.
void TEstacaoCorrida::AbrirVolume(qint64 pCodigo)
{
    auto ler = [&] {
        TEventoCorrida lido = Evento(QLatin1Char('O'));
        lido.Volume = pCodigo;
        Registrada(QStringLiteral("abrir volume"), lido, [&] {
            FVolume = TSaidaVolume::PegarVolume(QString::number(pCodigo));
            lido.Status = FVolume->CodigoStatus();
        });
    };
    ler();
    if (!FVolume)
        return;
    PublicarAberto(pCodigo);
    const int status = FVolume->CodigoStatus();
    // A checked volume is as its last finish left it (or its last re-check
    // cancel: the seals typed in a cancelled re-check are not its).
    if (status == 6 || status == 102)
        Observar(pCodigo);
    if (status >= 7 && status <= 11) {
        RecusaDaTela(QStringLiteral("Operação inválida!\rEste Volume não pode ser conferido."));
        return;
    }
    FModo = status == 6 || status == 101 || status == 102 ? Reconferencia : Conferencia;
    FCaixaNaAbertura = FVolume->CodigoCaixa();
    // The screen's rules on opening: a re-check never by who (re)checked the
    // volume; a check another user started is restarted only after a cancel.
    if (FModo == Reconferencia && FVolume->ValidarUsuarioConferencia(FUsuario)) {
        RecusaDaTela(QStringLiteral("Operação inválida!\rA Reconferência não pode ser feita pelo mesmo usuário que "
                                    "(Re)Conferiu o Volume."));
        return;
    }
    if (status == 101 && Rastreada() && !VincularCaixa(CaixaAleatoria()))
        return;
    if (status == 5 && Sortear(3) == 0) {
        TEventoCorrida cancelar = Evento(QLatin1Char('C'));
        cancelar.Conferencia = IdentidadeConferencia(FVolume.get());
        const bool feito = Registrada(QStringLiteral("reiniciar conferência"), cancelar, [&] {
            auto h = Historico();
            if (!FVolume->CancelarConferencia(*h))
                cancelar.Tipo = QLatin1Char('X');
        });
        // Read again and decided on as stored now.
        if (feito)
            ler();
    }
}

// Each station tells the others, through files of the run's folder, the
// volumes it has open (a second station on the same check, counting,
// finishing, cancelling while the first still has it open, is where the stale
// screens are), the box it took off a volume last and the seals it linked
// last.
void TEstacaoCorrida::Publicar(const QString& pQue, const QByteArray& pTexto)
{
    QSaveFile f(QDir(FPasta).filePath(QStringLiteral("estacao%1.%2").arg(FEstacao).arg(pQue)));
    if (f.open(QIODevice::WriteOnly) && f.write(pTexto) > 0)
        f.commit();
}

QList<QByteArray> TEstacaoCorrida::PublicadosPorOutras(const QString& pQue) const
{
    QList<QByteArray> textos;
    const QDir pasta(FPasta);
    const QString propria = QStringLiteral("estacao%1.%2").arg(FEstacao).arg(pQue);
    for (const QString& nome : pasta.entryList({QStringLiteral("estacao*.") + pQue}, QDir::Files)) {
        QFile f(pasta.filePath(nome));
        if (nome != propria && f.open(QIODevice::ReadOnly))
            textos << f.readAll();
    }
    return textos;
}

// The volume opened here, and the one on the screen left open, if any.
void TEstacaoCorrida::PublicarAberto(qint64 pVolume)
{
    QByteArray texto = QByteArray::number(pVolume);
    if (FTelaAntiga && FTelaAntiga->Volume)
        texto += ' ' + QByteArray::number(FTelaAntiga->Volume->Codigo());
    Publicar(QStringLiteral("aberto"), texto);
}

std::vector<qint64> TEstacaoCorrida::CodigosPublicadosPorOutras(const QString& pQue) const
{
    std::vector<qint64> codigos;
    for (const QByteArray& texto : PublicadosPorOutras(pQue))
        for (const QByteArray& parte : texto.split(' '))
            if (const qint64 c = parte.toLongLong(); c > 0)
                codigos.push_back(c);
    return codigos;
}

// The seals another station typed last: the freshest, most likely those of
// a finish on its way (a station writes them again as its finish begins).
// pIdadeMs: how long ago they were written.
QStringList TEstacaoCorrida::LacresDeOutraEstacao(qint64& pIdadeMs)
{
    const QDir pasta(FPasta);
    const QString propria = QStringLiteral("estacao%1.lacres").arg(FEstacao);
    for (const QFileInfo& info : pasta.entryInfoList({QStringLiteral("estacao*.lacres")}, QDir::Files, QDir::Time)) {
        QFile f(info.filePath());
        if (info.fileName() != propria && f.open(QIODevice::ReadOnly)) {
            pIdadeMs = info.lastModified().msecsTo(QDateTime::currentDateTime());
            return QString::fromUtf8(f.readAll()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
    }
    return {};
}

// The screen's lists: read from the database, or, on a screen left open,
// the lists it showed when it was left.
bool TEstacaoCorrida::ListarLotes(std::vector<TLinhaLote>& pLotes)
{
    if (FListaDaTela) {
        pLotes = *FListaDaTela;
        return true;
    }
    if (Operacao(QStringLiteral("listar lotes"), [&] { pLotes = Linhas(FVolume->ListarConferenciaLotes()); }) != Feito)
        return false;
    FUltimosLotes = pLotes;
    return true;
}

void TEstacaoCorrida::TrocarTela(TTela& pTela)
{
    std::swap(FVolume, pTela.Volume);
    std::swap(FModo, pTela.Modo);
    std::swap(FSessao, pTela.Sessao);
    std::swap(FCaixaNaAbertura, pTela.CaixaNaAbertura);
    std::swap(FUltimosLotes, pTela.Lotes);
    std::swap(FUsuario, pTela.Usuario);
}

// What happened behind a screen left open that sends the operator back to it
// before the time drawn, when the screen's lists are the most wrong:
// - a first check another station has since finished and begun to re-check
//   (its rows ask for what the re-check no longer does), or cancelled and
//   started again (its scans, finish and cancel belong to another check):
//   back to it;
// - a re-check finished meanwhile (on another screen, this operator's own
//   among them) or cancelled: back to close it, which cancels nothing;
// - a re-check whose box another volume now holds: back to cancel it.
TEstacaoCorrida::TVolta TEstacaoCorrida::VoltaATelaAntiga()
{
    if (!FTelaAntiga->Volume)
        return Esperar;
    QSqlQuery q = Consultar(QStringLiteral("select cdVolumeStatus from tbSaidaVolume where cdVolume = ?"),
                            {FTelaAntiga->Volume->Codigo()});
    const int status = q.next() ? q.value(0).toInt() : 0;
    if (FTelaAntiga->Modo == Conferencia)
        return status == 101 ? VoltarEContar
               : status == 5 && ConferenciaReiniciadaAtrasDaTelaAntiga() ? Voltar
                                                                        : Esperar;
    if (status == 6 || status == 102 || CaixaTrocadaAtrasDaTelaAntiga())
        return VoltarECancelar;
    return Esperar;
}

bool TEstacaoCorrida::ConferenciaReiniciadaAtrasDaTelaAntiga()
{
    try {
        const auto agora = TSaidaVolume::PegarVolume(QString::number(FTelaAntiga->Volume->Codigo()));
        return agora && IdentidadeConferencia(agora.get()) != IdentidadeConferencia(FTelaAntiga->Volume.get());
    } catch (const std::exception&) {
        return false;  // a session the race's faults ended: looked at again next step
    }
}

// A re-check left open whose volume another station has since moved to
// another box, its old box now on another volume: the old screen's cancel
// would give back "the box the volume already has", which it no longer is.
bool TEstacaoCorrida::CaixaTrocadaAtrasDaTelaAntiga()
{
    if (FTelaAntiga->CaixaNaAbertura == 0)
        return false;
    QSqlQuery q = Consultar(QStringLiteral("select count(*) from tbSaidaVolume where cdCaixa = ? and cdVolume <> ? "
                                           "and cdVolumeStatus in (2, 3, 4, 5, 6, 7, 8, 101, 102)"),
                            {FTelaAntiga->CaixaNaAbertura, FTelaAntiga->Volume->Codigo()});
    return q.next() && q.value(0).toInt() > 0;
}

// The operator back at the screen left open, seconds later: one scan, a
// finish or a cancel made on what it shows, as stale as it is (another
// station may have finished that check, or begun the next one). Then the
// screen is closed and the operator returns to this one.
void TEstacaoCorrida::VoltarATelaAntiga(TVolta pVolta)
{
    TTela atual;
    atual.Usuario = FUsuario;
    TrocarTela(atual);
    TrocarTela(*FTelaAntiga);
    FTelaAntiga.reset();
    const std::vector<TLinhaLote> mostrados = FUltimosLotes;
    FListaDaTela = &mostrados;
    ++FOperacoes[QStringLiteral("tela deixada aberta")];
    // Sent back to a first check now re-checked, the operator often scans
    // all the old list shows as left of a product: more than the re-check's
    // row may ask for.
    const int escolha = pVolta == VoltarECancelar                        ? 6
                        : pVolta == VoltarEContar && Sortear(2) == 0 ? 1
                                                                     : Sortear(7);
    switch (escolha) {
    case 0: Contar(0); break;
    case 1:
    case 2: Contar(3); break;  // all the list shows as left of a product
    case 3: Finalizar(false); break;
    case 4: Finalizar(true); break;
    default: Cancelar();
    }
    FListaDaTela = nullptr;
    FVolume.reset();
    TrocarTela(atual);
}

// The box the operator has in hand: mostly the one the volume already holds,
// or a free one (which another station may take first); now and then any,
// one in use or travelling with its volume among them (the link refuses
// both).
qint64 TEstacaoCorrida::CaixaAleatoria()
{
    const int escolha = Sortear(10);
    if (FVolume && FVolume->CodigoCaixa() != 0 && escolha < 6)
        return FVolume->CodigoCaixa();
    // Often one another station has just taken off its volume: put back on
    // the pile, it is soon on another.
    if (escolha < 8)
        if (const std::vector<qint64> soltas = CodigosPublicadosPorOutras(QStringLiteral("caixa")); !soltas.empty())
            return soltas[size_t(Sortear(int(soltas.size())))];
    std::vector<qint64> caixas;
    QSqlQuery q = Consultar(escolha < 9
                                ? QStringLiteral("select cdCaixa from tbCaixa where cdCaixaStatus in (1, 3, 4) order by cdCaixa")
                                : QStringLiteral("select cdCaixa from tbCaixa order by cdCaixa"));
    while (q.next())
        caixas.push_back(q.value(0).toLongLong());
    // Half the time one of the first few: a box one volume has just let go
    // is soon on another.
    const int entre = Sortear(2) == 0 ? qMin<int>(4, int(caixas.size())) : int(caixas.size());
    return caixas.empty() ? 0 : caixas[size_t(Sortear(entre))];
}

bool TEstacaoCorrida::VincularCaixa(qint64 pCaixa)
{
    if (!FVolume || pCaixa == 0)
        return false;
    TEventoCorrida e = Evento(QLatin1Char('B'));
    e.Status = FVolume->CodigoStatus();
    e.Outro = pCaixa;
    const qint64 antes = FVolume->CodigoCaixa();
    // The dialog shows the box as read when its code was typed; now and then
    // the operator confirms a moment later, while another station takes it.
    const int confirmacao = Sortear(3) == 0 ? 20 + Sortear(280) : 0;
    const bool feito = Registrada(QStringLiteral("vincular caixa"), e, [&] {
        auto caixa = TCaixa::PegarCaixa(pCaixa);
        QThread::msleep(ulong(confirmacao));
        FVolume->VincularCaixa(std::move(caixa));
    });
    if (feito && antes != 0 && antes != pCaixa)
        Publicar(QStringLiteral("caixa"), QByteArray::number(antes));
    return feito;
}

void TEstacaoCorrida::Iniciar(bool pReconferencia)
{
    if (pReconferencia && FVolume->ValidarUsuarioConferencia(FUsuario)) {
        RecusaDaTela(QStringLiteral("Operação inválida!\rA Reconferência não pode ser feita pelo mesmo usuário que "
                                    "(Re)Conferiu o Volume."));
        return;
    }
    if (Rastreada() && !VincularCaixa(CaixaAleatoria()))
        return;
    TEventoCorrida e = Evento(QLatin1Char('S'));
    e.Status = FVolume->CodigoStatus();
    e.Destino = pReconferencia ? 101 : 5;
    FSessao = Registrada(pReconferencia ? QStringLiteral("iniciar reconferência") : QStringLiteral("iniciar conferência"), e,
               [&] {
                   auto h = Historico();
                   if (pReconferencia)
                       FVolume->IniciarReconferencia(*h);
                   else
                       FVolume->IniciarConferencia(*h);
                   e.Conferencia = IdentidadeConferencia(FVolume.get());
                   FModo = pReconferencia ? Reconferencia : Conferencia;
               }) ? e.Antes : 0;
}

void TEstacaoCorrida::Conferir()
{
    const int sorteio = Sortear(100);
    if (sorteio < 42)
        Contar(0);  // a unit's barcode
    else if (sorteio < 50)
        Contar(1);  // a carton's barcode
    else if (sorteio < 60)
        Contar(2);  // a quantity typed by hand
    else if (sorteio < 66)
        Contar(3);  // all that is left of a product at once
    else if (sorteio < 72)
        AjustarLotes();
    else if (sorteio < 76)
        Cancelar();
    else if (sorteio < 84)
        Finalizar(false);
    else if (sorteio < 90)
        Finalizar(true);
    else if (sorteio < 94)
        VincularLacres();
    else if (Rastreada())
        VincularCaixa(CaixaAleatoria());  // the volume moved to another box, now and then
}

void TEstacaoCorrida::RegistrarDivergencia(qint64 pProduto, int pTipo)
{
    Operacao(QStringLiteral("registrar divergência"), [&] {
        if (FModo == Conferencia)
            TSaidaVolumeErro::RegistrarErroSeparacao(FVolume->Codigo(), pProduto, pTipo);
        else
            TSaidaVolumeErro::RegistrarErroConferencia(FVolume->Codigo(), pProduto, pTipo);
    });
}

// A scan as the screen makes it: the units the code stands for spread over
// the product's lots with room, in the list's order, each with the total the
// list showed.
void TEstacaoCorrida::Contar(int pTipoLeitura)
{
    std::vector<TLinhaLote> lotes;
    if (!ListarLotes(lotes))
        return;
    if (lotes.empty())
        return;
    // Mostly a product still pending, as the operator sees it on the list.
    std::vector<qint64> pendentes;
    for (const TLinhaLote& l : lotes)
        if (l.Solicitada > l.Conferida)
            pendentes.push_back(l.Produto);
    if (pendentes.empty() && Sortear(10) > 0) {
        Finalizar(false);  // all counted: F10
        return;
    }
    const qint64 produto = !pendentes.empty() && Sortear(10) > 0 ? pendentes[size_t(Sortear(int(pendentes.size())))]
                                                                 : lotes[size_t(Sortear(int(lotes.size())))].Produto;
    int solicitada = 0, conferida = 0;
    for (const TLinhaLote& l : lotes)
        if (l.Produto == produto) {
            solicitada += l.Solicitada;
            conferida += l.Conferida;
        }
    const int pendente = solicitada - conferida;
    int quantidade = 1;
    QString tipo;
    if (pTipoLeitura <= 1) {
        const int p = int(produto - Q_INT64_C(3000000000));
        const QString codigo = pTipoLeitura == 0 ? QStringLiteral("789100000%1").arg(p, 4, 10, QLatin1Char('0'))
                                                 : QStringLiteral("1789100000%1").arg(p, 4, 10, QLatin1Char('0'));
        std::unique_ptr<TProduto> lido;
        if (Operacao(QStringLiteral("ler produto"), [&] { lido = TProduto::PegarProdutoConferencia(codigo); }) != Feito)
            return;
        quantidade = lido->QtdEAN();
        tipo = pTipoLeitura == 0 ? QStringLiteral("conferir unidade") : QStringLiteral("conferir caixa");
    } else if (pTipoLeitura == 2) {
        quantidade = 2 + Sortear(qMax(2, pendente + 1));  // now and then more than is left
        tipo = QStringLiteral("informar quantidade");
    } else {
        if (pendente <= 0)
            return;
        quantidade = pendente;
        tipo = QStringLiteral("informar quantidade total");
    }
    if (quantidade > pendente) {
        // The screen charges the divergence and refuses the scan.
        RegistrarDivergencia(produto, 2);
        ++FOperacoes[tipo];
        ++FRecusas[EmUmaLinha(QString::fromUtf8(kAcimaDoSolicitado))];
        return;
    }
    std::vector<TContagemLote> contagens;
    TEventoCorrida e = Evento(QLatin1Char('A'));
    int restante = quantidade;
    for (const TLinhaLote& l : lotes) {
        if (l.Produto != produto || l.Solicitada <= l.Conferida || restante == 0)
            continue;
        const int parte = qMin(l.Solicitada - l.Conferida, restante);
        restante -= parte;
        contagens.push_back({l.Lote, l.Tipo, l.Endereco, l.Conferida + parte, l.Conferida});
        e.Anteriores.insert(l.Chave(), l.Conferida);
        e.Quantidades.insert(l.Chave(), l.Conferida + parte);
    }
    if (Sortear(40) == 0)  // the operator looks away before the scan
        QThread::msleep(20 + Sortear(150));
    Registrada(tipo, e, [&] { FVolume->ConferirItens(contagens); });
}

// The lot dialog: the product's units counted again and spread over its lots
// in the order the operator put them (the list's, or the reverse).
void TEstacaoCorrida::AjustarLotes()
{
    if (FModo == Reconferencia) {
        RecusaDaTela(QStringLiteral("Operação inválida!\rNão é permitido o Ajuste de Lotes durante a Reconferência."));
        return;
    }
    TPacoteDados pacote;
    if (Operacao(QStringLiteral("listar lotes"), [&] { pacote = FVolume->ListarConferenciaLotes(); }) != Feito)
        return;
    if (pacote.Linhas.empty())
        return;
    if (Sortear(2) == 0)
        std::reverse(pacote.Linhas.begin(), pacote.Linhas.end());
    const std::vector<TLinhaLote> lotes = Linhas(pacote);
    const qint64 produto = lotes[size_t(Sortear(int(lotes.size())))].Produto;
    int solicitada = 0, conferida = 0;
    for (const TLinhaLote& l : lotes)
        if (l.Produto == produto) {
            solicitada += l.Solicitada;
            conferida += l.Conferida;
        }
    // What the split must leave: the product's count as the dialog showed
    // it, spread over the lots in the given order.
    TEventoCorrida e = Evento(QLatin1Char('J'));
    e.Produto = produto;
    e.Conferencia = IdentidadeConferencia(FVolume.get());
    int restante = conferida;
    for (const TLinhaLote& l : lotes)
        if (l.Produto == produto) {
            const int parte = qMin(l.Solicitada, restante);
            restante -= parte;
            e.Quantidades[l.Chave()] += parte;
            e.Anteriores[l.Chave()] += l.Conferida;
        }
    // The dialog stays open while the operator types: other stations go on.
    QThread::msleep(20 + Sortear(200));
    Registrada(QStringLiteral("ajustar lotes"), e,
               [&] { FVolume->AjustarLotes(produto, solicitada, conferida, pacote); });
}

void TEstacaoCorrida::Cancelar()
{
    if (FVolume->CodigoStatus() != 5 || FModo == Reconferencia) {
        // The box the volume had when the re-check began goes back to it,
        // unless another volume took it meanwhile: the re-check is still
        // cancelled.
        FManterVolume = true;
        if (FCaixaNaAbertura != 0)
            VincularCaixa(FCaixaNaAbertura);
        FManterVolume = false;
        if (!FVolume)
            return;
        // The operator answers the question first: meanwhile another station
        // may finish the re-check and the expedition take the volume.
        if (Sortear(3) == 0)
            QThread::msleep(50 + Sortear(250));
        // The cancel decides under its lock: the status it read there tells
        // whether it cancelled.
        TEventoCorrida e = Evento(QLatin1Char('D'));
        e.Conferencia = IdentidadeConferencia(FVolume.get());
        const qint64 volume = FVolume->Codigo();
        const bool feito = Registrada(QStringLiteral("cancelar reconferência"), e, [&] {
            auto h = Historico();
            FVolume->CancelarReconferencia(*h);
            if (FVolume->CodigoStatus() != 101)
                e.Tipo = QLatin1Char('Y');
        });
        // The volume as its last finish left it: status, served units, seals
        // (a cancel that found no re-check left it as it was).
        if (feito)
            Observar(volume);
        FVolume.reset();
        return;
    }
    TEventoCorrida e = Evento(QLatin1Char('C'));
    e.Conferencia = IdentidadeConferencia(FVolume.get());
    Registrada(QStringLiteral("cancelar conferência"), e, [&] {
        auto h = Historico();
        if (!FVolume->CancelarConferencia(*h))
            e.Tipo = QLatin1Char('X');
    });
    FVolume.reset();
}

// F10: the seals, then the volume registered as checked (complete or short),
// or its shortfall moved to a new volume and the rest registered, in one
// transaction as the screen does.
void TEstacaoCorrida::Finalizar(bool pNovoVolume)
{
    // The screen's list decides what F10 offers: a complete volume is
    // registered; with pendencies, a short finish charges them and a new
    // volume takes them; neither when nothing at all was counted.
    std::vector<TLinhaLote> lotes;
    if (!ListarLotes(lotes))
        return;
    QMap<qint64, int> pendentes;
    bool algum = false;
    for (const TLinhaLote& l : lotes) {
        pendentes[l.Produto] += l.Solicitada - l.Conferida;
        algum = algum || l.Conferida > 0;
    }
    for (auto i = pendentes.begin(); i != pendentes.end();)
        i = i.value() > 0 ? std::next(i) : pendentes.erase(i);
    if (pendentes.isEmpty()) {
        pNovoVolume = false;
    } else if (!algum) {
        RecusaDaTela(QStringLiteral("Operação inválida!\rNão é permitida a criação de volumes vazios."));
        return;
    }
    // The F10 questions: meanwhile another station may restart the check.
    if (Sortear(3) == 0)
        QThread::msleep(30 + Sortear(200));
    const bool comLacres = Rastreada() && FVolume->TipoCaixa()->QtdLacre() > 0;
    if (comLacres && !VincularLacres())
        return;
    // The operator answers "Não" to the finish after typing the seals: the
    // check goes on (a re-check's seals wait for its finish).
    if (Sortear(6) == 0 && comLacres)
        return;
    // The questions after the seals: meanwhile another volume may finish
    // with a seal typed here. An operator who typed another bench's seals
    // answers at once, while that bench may still be finishing with them.
    if (!FLacresDeOutra && Sortear(2) == 0)
        QThread::msleep(20 + Sortear(380));
    // The finish begins: its seals written again, fresh for a bench that
    // types them now.
    if (comLacres)
        Publicar(QStringLiteral("lacres"), FUltimosLacres);
    const QString tipo = pNovoVolume ? QStringLiteral("novo volume")
                                     : (FModo == Conferencia ? QStringLiteral("finalizar conferência")
                                                             : QStringLiteral("finalizar reconferência"));
    const qint64 volume = FVolume->Codigo();
    TEventoCorrida e = Evento(pNovoVolume ? QLatin1Char('N') : QLatin1Char('F'));
    e.Destino = FModo == Conferencia ? 6 : 102;
    e.Sessao = FSessao;
    e.Conferencia = IdentidadeConferencia(FVolume.get());
    const bool feito = Registrada(tipo, e, [&] {
        auto h = Historico();
        // A short finish records the pending products in its own step.
        if (pNovoVolume)
            e.Outro = FVolume->FinalizarComVolumeExtra(*h, FModo == Reconferencia).toLongLong();
        else if (FModo == Conferencia)
            FVolume->RegistrarConferido(*h, !pendentes.isEmpty());
        else
            FVolume->RegistrarReconferido(*h, !pendentes.isEmpty());
    });
    if (feito && !pNovoVolume)
        ++FConcluidas[tipo + (pendentes.isEmpty() ? QStringLiteral(" (completa)") : QStringLiteral(" (incompleta)"))];
    if (feito)
        Observar(volume);
    FVolume.reset();
}

// Seals as the dialog links them: as many as the box type asks, each typed
// from a small pool (so that stations now and then type the same).
bool TEstacaoCorrida::VincularLacres()
{
    if (!Rastreada())
        return true;
    TClientDataSet lacres;
    lacres.AdicionarCampo(QStringLiteral("nrLacre"), TTipoCampo::Texto, 255);
    lacres.AdicionarCampo(QStringLiteral("Erro"), TTipoCampo::Inteiro);
    lacres.CriarDataSet();
    TEventoCorrida e = Evento(QLatin1Char('L'));
    e.Conferencia = IdentidadeConferencia(FVolume.get());
    const int quantos = FVolume->TipoCaixa()->QtdLacre();
    // Now and then the seals another station has just typed (one roll of
    // seals on two benches): the finish that commits second must refuse them.
    // Always those of a finish that has just begun: the two finishes then
    // overlap, and the second to check must see the first one's seals.
    qint64 idade = 0;
    QStringList outros = LacresDeOutraEstacao(idade);
    if (idade > 300 && Sortear(3) > 0)
        outros.clear();
    FLacresDeOutra = !outros.isEmpty();
    for (int i = 0; i < quantos; ++i) {
        const QString lacre = i < outros.size() ? outros[i]
                                                : QStringLiteral("LC%1").arg(Sortear(300), 3, 10, QLatin1Char('0'));
        lacres.Adicionar({{QStringLiteral("nrLacre"), lacre}, {QStringLiteral("Erro"), 0}});
        e.Lacres << lacre;
    }
    const bool feito = Registrada(QStringLiteral("vincular lacres"), e, [&] { FVolume->VincularLacres(lacres); });
    if (feito) {
        FUltimosLacres = e.Lacres.join(QLatin1Char(' ')).toUtf8();
        Publicar(QStringLiteral("lacres"), FUltimosLacres);
    }
    return feito;
}
