#include "tests/corrida/uEstacaoCorrida.h"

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
#include "infra/uErro.h"
#include "infra/uPrompts.h"
#include "infra/uTransacao.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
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
                                           "Conferência do Volume cancelada!"};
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

QSqlQuery Consultar(const QString& pSql, const QVariantList& pValores = {})
{
    QSqlQuery q(dmPrincipal->Banco(TConexao::Principal));
    if (!q.prepare(pSql))
        throw EErro(MensagemBanco(q.lastError()));
    for (int i = 0; i < pValores.size(); ++i)
        q.bindValue(i, pValores[i]);
    if (!q.exec())
        throw EErro(MensagemBanco(q.lastError()));
    return q;
}

struct TLinhaLote {
    qint64 Produto;
    int Lote, Tipo, Endereco, Solicitada, Conferida;
    QString Chave() const { return ChaveLote(Lote, Tipo, Endereco); }
};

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

const char* const kAcimaDoSolicitado =
    "Operação inválida!\r\nA quantidade total Conferida está acima da quantidade Solicitada.";

}  // namespace

TEstacaoCorrida::TEstacaoCorrida(int pEstacao, quint32 pSemente, int pSegundos, const QString& pPasta)
    : FEstacao(pEstacao),
      FUsuario(TSementeCorrida::Usuario(pEstacao, 0)),
      FSegundos(pSegundos),
      FPasta(pPasta),
      FAleatorio(pSemente * 1000u + quint32(pEstacao)),
      FEventos(ArquivoEventos(pPasta, pEstacao))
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
    if (!FEventos.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return 2;
    FRelogio.start();
    while (FRelogio.elapsed() < qint64(FSegundos) * 1000)
        Passo();
    FVolume.reset();
    FEventos.close();
    GravarFiguras();
    ModulosDados::Destruir();
    return 0;
}

// ------------------------------------------------------------------ outcome

template <typename F>
bool TEstacaoCorrida::Operacao(const QString& pTipo, F&& pPassos)
{
    ++FOperacoes[pTipo];
    try {
        pPassos();
        ++FConcluidas[pTipo];
        return true;
    } catch (const ERecusa& e) {
        ++FRecusas[EmUmaLinha(e.Mensagem())];
    } catch (const EErro& e) {
        Classificar(e.Mensagem());
    } catch (const std::exception& e) {
        ++FBrutas[EmUmaLinha(QString::fromUtf8(e.what()))];
    }
    FVolume.reset();
    return false;
}

void TEstacaoCorrida::Classificar(const QString& pMensagem)
{
    if (!MensagemBruta(pMensagem) && MensagemDaEstacao(pMensagem))
        ++FRecusas[EmUmaLinha(pMensagem)];
    else
        ++FBrutas[EmUmaLinha(pMensagem)];
}

void TEstacaoCorrida::RecusaDaTela(const QString& pMensagem)
{
    ++FRecusas[EmUmaLinha(pMensagem)];
    FVolume.reset();
}

template <typename F>
qint64 TEstacaoCorrida::EmTransacaoSequenciada(F&& pPassos)
{
    qint64 sequencia = 0;
    EmTransacao([&] {
        pPassos();
        sequencia = ProximaSequencia();
    });
    return sequencia;
}

qint64 TEstacaoCorrida::ProximaSequencia()
{
    Consultar(QStringLiteral("update tbCorridaSequencia set nr = nr + 1"));
    QSqlQuery q = Consultar(QStringLiteral("select nr from tbCorridaSequencia"));
    if (!q.next())
        throw EErro(QStringLiteral("tbCorridaSequencia sem linha"));
    return q.value(0).toLongLong();
}

std::unique_ptr<THistorico> TEstacaoCorrida::Historico() const
{
    auto h = std::make_unique<THistorico>();
    h->SetCodigoUsuario(FUsuario);
    h->SetEstacao(QStringLiteral("CORRIDA%1").arg(FEstacao));
    return h;
}

// The served units of the volume's lot rows per key, as stored now.
QMap<QString, int> TEstacaoCorrida::Atendidas(qint64 pVolume)
{
    QMap<QString, int> atendidas;
    QSqlQuery q = Consultar(QStringLiteral("select cdLote, cdEstoqueTipo, coalesce(cdEndereco, 0), SUM(qtAtendida) "
                                           "from tbSaidaVolumeLote where cdVolume = ? "
                                           "group by cdLote, cdEstoqueTipo, coalesce(cdEndereco, 0)"),
                            {pVolume});
    while (q.next())
        atendidas.insert(ChaveLote(q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt()), q.value(3).toInt());
    return atendidas;
}

void TEstacaoCorrida::Registrar(const TEventoCorrida& pEvento)
{
    FEventos.write((pEvento.Linha() + QLatin1Char('\n')).toUtf8());
    FEventos.flush();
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

// ------------------------------------------------------------------ the screen

void TEstacaoCorrida::Passo()
{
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
    FVolume.reset();
    // Often a volume another station has open (two stations on one check is
    // where the races are) or one waiting for its first check.
    std::vector<qint64> volumes;
    const int escolha = Sortear(10);
    QSqlQuery q = Consultar(escolha < 4   ? QStringLiteral("select cdVolume from tbSaidaVolume where cdVolumeStatus "
                                                         "in (5, 101) order by cdVolume")
                            : escolha < 6 ? QStringLiteral("select cdVolume from tbSaidaVolume where cdVolumeStatus "
                                                           "in (2, 3, 4) order by cdVolume")
                                          : QStringLiteral("select cdVolume from tbSaidaVolume order by cdVolume"));
    while (q.next())
        volumes.push_back(q.value(0).toLongLong());
    if (volumes.empty())
        return;
    const qint64 codigo = volumes[size_t(Sortear(int(volumes.size())))];
    if (Sortear(2) == 0)  // another operator logs in
        FUsuario = TSementeCorrida::Usuario(FEstacao, Sortear(TSementeCorrida::kUsuariosPorEstacao));
    Operacao(QStringLiteral("abrir volume"), [&] { FVolume = TSaidaVolume::PegarVolume(QString::number(codigo)); });
    if (!FVolume)
        return;
    const int status = FVolume->CodigoStatus();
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
    if (status == 5 && Sortear(6) == 0) {
        bool cancelada = false;
        const bool feito = Operacao(QStringLiteral("reiniciar conferência"), [&] {
            const qint64 sequencia = EmTransacaoSequenciada([&] {
                auto h = Historico();
                cancelada = FVolume->CancelarConferencia(*h);
            });
            Registrar({cancelada ? QLatin1Char('C') : QLatin1Char('X'), sequencia, FVolume->Codigo()});
        });
        // Read again and decided on as stored now.
        if (feito)
            Operacao(QStringLiteral("abrir volume"),
                     [&] { FVolume = TSaidaVolume::PegarVolume(QString::number(codigo)); });
    }
}

// The box the operator has in hand: mostly the one the volume already holds,
// or a free one (which another station may take first); now and then any.
qint64 TEstacaoCorrida::CaixaAleatoria()
{
    const int escolha = Sortear(10);
    if (FVolume && FVolume->CodigoCaixa() != 0 && escolha < 8)
        return FVolume->CodigoCaixa();
    std::vector<qint64> caixas;
    QSqlQuery q = Consultar(escolha < 9 ? QStringLiteral("select cdCaixa from tbCaixa where cdCaixaStatus = 1 order by cdCaixa")
                                        : QStringLiteral("select cdCaixa from tbCaixa order by cdCaixa"));
    while (q.next())
        caixas.push_back(q.value(0).toLongLong());
    return caixas.empty() ? 0 : caixas[size_t(Sortear(int(caixas.size())))];
}

bool TEstacaoCorrida::VincularCaixa(qint64 pCaixa)
{
    if (!FVolume || pCaixa == 0)
        return false;
    return Operacao(QStringLiteral("vincular caixa"), [&] { FVolume->VincularCaixa(TCaixa::PegarCaixa(pCaixa)); });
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
    Operacao(pReconferencia ? QStringLiteral("iniciar reconferência") : QStringLiteral("iniciar conferência"), [&] {
        const qint64 sequencia = EmTransacaoSequenciada([&] {
            auto h = Historico();
            if (pReconferencia)
                FVolume->IniciarReconferencia(*h);
            else
                FVolume->IniciarConferencia(*h);
        });
        Registrar({QLatin1Char('S'), sequencia, FVolume->Codigo()});
        FModo = pReconferencia ? Reconferencia : Conferencia;
    });
}

void TEstacaoCorrida::Conferir()
{
    const int sorteio = Sortear(100);
    if (sorteio < 44)
        Contar(0);  // a unit's barcode
    else if (sorteio < 52)
        Contar(1);  // a carton's barcode
    else if (sorteio < 62)
        Contar(2);  // a quantity typed by hand
    else if (sorteio < 68)
        Contar(3);  // all that is left of a product at once
    else if (sorteio < 74)
        AjustarLotes();
    else if (sorteio < 77)
        Cancelar();
    else if (sorteio < 85)
        Finalizar(false);
    else if (sorteio < 91)
        Finalizar(true);
    else if (sorteio < 96)
        VincularLacres();
    else if (Rastreada())
        VincularCaixa(CaixaAleatoria());
}

// A scan as the screen makes it: the units the code stands for spread over
// the product's lots with room, in the list's order, each with the total the
// list showed.
void TEstacaoCorrida::Contar(int pTipoLeitura)
{
    std::vector<TLinhaLote> lotes;
    if (!Operacao(QStringLiteral("listar lotes"), [&] { lotes = Linhas(FVolume->ListarConferenciaLotes()); }))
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
        if (!Operacao(QStringLiteral("ler produto"), [&] { lido = TProduto::PegarProdutoConferencia(codigo); }))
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
        Operacao(QStringLiteral("registrar divergência"), [&] {
            if (FModo == Conferencia)
                TSaidaVolumeErro::RegistrarErroSeparacao(FVolume->Codigo(), produto, 2);
            else
                TSaidaVolumeErro::RegistrarErroConferencia(FVolume->Codigo(), produto, 2);
        });
        ++FOperacoes[tipo];
        ++FRecusas[EmUmaLinha(QString::fromUtf8(kAcimaDoSolicitado))];
        return;
    }
    std::vector<TContagemLote> contagens;
    int restante = quantidade;
    for (const TLinhaLote& l : lotes) {
        if (l.Produto != produto || l.Solicitada <= l.Conferida || restante == 0)
            continue;
        const int parte = qMin(l.Solicitada - l.Conferida, restante);
        restante -= parte;
        contagens.push_back({l.Lote, l.Tipo, l.Endereco, l.Conferida + parte, l.Conferida});
    }
    if (Sortear(40) == 0)  // the operator looks away before the scan
        QThread::msleep(20 + Sortear(150));
    Operacao(tipo, [&] {
        const qint64 sequencia = EmTransacaoSequenciada([&] { FVolume->ConferirItens(contagens); });
        for (const TContagemLote& c : contagens) {
            TEventoCorrida e{QLatin1Char('A'), sequencia, FVolume->Codigo()};
            e.Chave = ChaveLote(c.Lote, c.EstoqueTipo, c.Endereco);
            e.Total = c.Quantidade;
            Registrar(e);
        }
    });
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
    if (!Operacao(QStringLiteral("listar lotes"), [&] { pacote = FVolume->ListarConferenciaLotes(); }))
        return;
    if (pacote.Linhas.empty())
        return;
    if (Sortear(2) == 0)
        std::reverse(pacote.Linhas.begin(), pacote.Linhas.end());
    const std::vector<TLinhaLote> lotes = Linhas(pacote);
    const qint64 produto = lotes[size_t(Sortear(int(lotes.size())))].Produto;
    int solicitada = 0;
    for (const TLinhaLote& l : lotes)
        if (l.Produto == produto)
            solicitada += l.Solicitada;
    const int conferida = Sortear(solicitada + 1);
    // What the split must leave: the lots filled in the given order.
    TEventoCorrida evento{QLatin1Char('J'), 0, FVolume->Codigo()};
    evento.Produto = produto;
    int restante = conferida;
    for (const TLinhaLote& l : lotes)
        if (l.Produto == produto) {
            const int parte = qMin(l.Solicitada, restante);
            restante -= parte;
            evento.Quantidades[l.Chave()] += parte;
        }
    // The dialog stays open while the operator types: other stations go on.
    QThread::msleep(20 + Sortear(200));
    Operacao(QStringLiteral("ajustar lotes"), [&] {
        evento.Sequencia =
            EmTransacaoSequenciada([&] { FVolume->AjustarLotes(produto, solicitada, conferida, pacote); });
        Registrar(evento);
    });
}

void TEstacaoCorrida::Cancelar()
{
    if (FVolume->CodigoStatus() != 5 || FModo == Reconferencia) {
        // The box the volume had when the re-check began goes back to it.
        if (FCaixaNaAbertura != 0 && !VincularCaixa(FCaixaNaAbertura))
            return;
        Operacao(QStringLiteral("cancelar reconferência"), [&] {
            bool emReconferencia = false;
            const qint64 sequencia = EmTransacaoSequenciada([&] {
                QSqlQuery q = Consultar(QStringLiteral("select cdVolumeStatus from tbSaidaVolume where cdVolume = ?"),
                                        {FVolume->Codigo()});
                emReconferencia = q.next() && q.value(0).toInt() == 101;
                auto h = Historico();
                FVolume->CancelarReconferencia(*h);
            });
            Registrar({emReconferencia ? QLatin1Char('C') : QLatin1Char('X'), sequencia, FVolume->Codigo()});
        });
        FVolume.reset();
        return;
    }
    Operacao(QStringLiteral("cancelar conferência"), [&] {
        bool cancelada = false;
        const qint64 sequencia = EmTransacaoSequenciada([&] {
            auto h = Historico();
            cancelada = FVolume->CancelarConferencia(*h);
        });
        Registrar({cancelada ? QLatin1Char('C') : QLatin1Char('X'), sequencia, FVolume->Codigo()});
    });
    FVolume.reset();
}

// F10: the volume registered as checked (complete or short), or its
// shortfall moved to a new volume and the rest registered, in one go.
void TEstacaoCorrida::Finalizar(bool pNovoVolume)
{
    // The screen's list decides what F10 offers: a complete volume is
    // registered; with pendencies, a short finish charges them and a new
    // volume takes them; neither when nothing at all was counted.
    std::vector<TLinhaLote> lotes;
    if (!Operacao(QStringLiteral("listar lotes"), [&] { lotes = Linhas(FVolume->ListarConferenciaLotes()); }))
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
    } else if (!pNovoVolume) {
        for (auto i = pendentes.cbegin(); i != pendentes.cend(); ++i)
            if (!Operacao(QStringLiteral("registrar divergência"), [&] {
                    if (FModo == Conferencia)
                        TSaidaVolumeErro::RegistrarErroSeparacao(FVolume->Codigo(), i.key(), 1);
                    else
                        TSaidaVolumeErro::RegistrarErroConferencia(FVolume->Codigo(), i.key(), 1);
                }))
                return;
    }
    const QString tipo = pNovoVolume ? QStringLiteral("novo volume")
                                     : (FModo == Conferencia ? QStringLiteral("finalizar conferência")
                                                             : QStringLiteral("finalizar reconferência"));
    bool completo = false;
    const bool feito = Operacao(tipo, [&] {
        TEventoCorrida fim{FModo == Conferencia ? QLatin1Char('F') : QLatin1Char('R'), 0, FVolume->Codigo()};
        TEventoCorrida novo{QLatin1Char('N'), 0, FVolume->Codigo()};
        fim.Sequencia = EmTransacaoSequenciada([&] {
            QSqlQuery q = Consultar(QStringLiteral("select coalesce(SUM(qtSolicitada), 0), coalesce(SUM(qtConferida), 0) "
                                                   "from tbSaidaVolumeConferencia where cdVolume = ?"),
                                    {FVolume->Codigo()});
            completo = q.next() && q.value(0).toInt() == q.value(1).toInt();
            auto h = Historico();
            if (pNovoVolume)
                novo.NovoVolume = FVolume->CriarVolumeExtra(*h, 4).toLongLong();
            auto hf = Historico();
            if (FModo == Conferencia)
                FVolume->RegistrarConferido(*hf);
            else
                FVolume->RegistrarReconferido(*hf);
            fim.Quantidades = Atendidas(FVolume->Codigo());
        });
        Registrar(fim);
        if (pNovoVolume) {
            novo.Sequencia = fim.Sequencia;
            Registrar(novo);
        }
    });
    if (feito && !pNovoVolume)
        ++FConcluidas[tipo + (completo ? QStringLiteral(" (completa)") : QStringLiteral(" (incompleta)"))];
}

void TEstacaoCorrida::VincularLacres()
{
    if (!Rastreada())
        return;
    TClientDataSet lacres;
    lacres.AdicionarCampo(QStringLiteral("nrLacre"), TTipoCampo::Texto, 255);
    lacres.AdicionarCampo(QStringLiteral("Erro"), TTipoCampo::Inteiro);
    lacres.CriarDataSet();
    const int quantos = FVolume->TipoCaixa()->QtdLacre();
    for (int i = 0; i < quantos; ++i)
        lacres.Adicionar({{QStringLiteral("nrLacre"), QStringLiteral("LC%1").arg(Sortear(150), 3, 10, QLatin1Char('0'))},
                          {QStringLiteral("Erro"), 0}});
    Operacao(QStringLiteral("vincular lacres"), [&] { FVolume->VincularLacres(lacres); });
}
