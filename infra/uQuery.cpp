#include "infra/uQuery.h"

#include "infra/uDataModule.h"
#include "infra/uDialeto.h"
#include "infra/uDmPrincipal.h"
#include "infra/uErro.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <mutex>
#include <set>

struct TQuery::TPreparado {
    quint64 Geracao = 0;
    QString TextoLog;
    QStringList Nomes;
    QSqlQuery Consulta;
    QSqlRecord Registro;  // the open result's columns, read once per opening
    // PostgreSQL gives result columns in lower case: the spelling of each word
    // of the statement, by its lower case, gives data packets the column
    // names the statement wrote.
    QHash<QString, QString> Grafias;
};

namespace {

TTipoCampo TipoDe(QMetaType pTipo)
{
    switch (pTipo.id()) {
    // Codes of volumes, orders, boxes and products are 64-bit, and the embedded
    // database labels every integer column alike: integers travel as 64-bit.
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return TTipoCampo::Inteiro64;
    case QMetaType::Double:
    case QMetaType::Float: return TTipoCampo::Real;
    case QMetaType::Bool: return TTipoCampo::Booleano;
    case QMetaType::QDate: return TTipoCampo::Data;
    case QMetaType::QTime: return TTipoCampo::Hora;
    case QMetaType::QDateTime: return TTipoCampo::DataHora;
    default: return TTipoCampo::Texto;
    }
}


// The embedded database keeps date-times as text; the schema's names tell
// which columns hold them ("dt" + name, "DataHora").
bool NomeDeDataHora(const QString& pNome)
{
    return (pNome.size() > 2 && pNome.startsWith(QLatin1String("dt")) && pNome[2].isUpper())
           || pNome.compare(QLatin1String("DataHora"), Qt::CaseInsensitive) == 0;
}

// A column whose values are all plain dates ('yyyy-mm-dd') becomes a date
// column: a date carries no time zone to look up, and lists hold hundreds.
bool SoDatas(const TPacoteDados& pPacote, size_t pColuna)
{
    for (const auto& linha : pPacote.Linhas)
        if (!linha[pColuna].isNull() && linha[pColuna].toString().trimmed().size() != 10)
            return false;
    return true;
}

void ConverterDatas(TPacoteDados& pPacote)
{
    for (size_t c = 0; c < pPacote.Colunas.size(); ++c) {
        TColunaPacote& coluna = pPacote.Colunas[c];
        if (coluna.Tipo != TTipoCampo::Texto || !NomeDeDataHora(coluna.Nome))
            continue;
        coluna.Tipo = SoDatas(pPacote, c) ? TTipoCampo::Data : TTipoCampo::DataHora;
        for (auto& linha : pPacote.Linhas) {
            if (linha[c].isNull() || linha[c].typeId() != QMetaType::QString)
                continue;
            QDate data;
            QTime hora;
            const bool valida = TCampo::LerDataHora(linha[c].toString(), data, hora);
            if (coluna.Tipo == TTipoCampo::Data)
                linha[c] = valida ? QVariant(data) : QVariant(QMetaType(QMetaType::QDate));
            else
                linha[c] = valida ? QVariant(QDateTime(data, hora)) : QVariant(QMetaType(QMetaType::QDateTime));
        }
    }
}

QHash<QString, QString> Grafias(const QString& pSql)
{
    QHash<QString, QString> grafias;
    static const QRegularExpression palavra(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    auto it = palavra.globalMatch(pSql);
    while (it.hasNext()) {
        const QString p = it.next().captured();
        const QString chave = p.toLower();
        if (chave != p && !grafias.contains(chave))
            grafias.insert(chave, p);
    }
    return grafias;
}

std::mutex gMutexConsultas;
std::set<TQuery*>& Consultas()
{
    static std::set<TQuery*> consultas;
    return consultas;
}

TdmPrincipal& Principal()
{
    if (!dmPrincipal)
        throw EErro(QStringLiteral("Conexão com o Banco de Dados não disponível."));
    return *dmPrincipal;
}

}  // namespace

QString ConverterParametros(const QString& pSql, QStringList& pNomes)
{
    QString r;
    r.reserve(pSql.size());
    const int n = pSql.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = pSql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[')) {
            const QChar fim = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            int j = pSql.indexOf(fim, i + 1);
            j = j < 0 ? n - 1 : j;
            r += pSql.mid(i, j - i + 1);
            i = j;
        } else if (c == QLatin1Char('-') && i + 1 < n && pSql[i + 1] == QLatin1Char('-')) {
            int j = pSql.indexOf(QLatin1Char('\n'), i);
            j = j < 0 ? n - 1 : j;
            r += pSql.mid(i, j - i + 1);
            i = j;
        } else if (c == QLatin1Char(':') && i + 1 < n
                   && (pSql[i + 1].isLetter() || pSql[i + 1] == QLatin1Char('_'))
                   && (i == 0 || pSql[i - 1] != QLatin1Char(':'))) {
            int j = i + 1;
            while (j < n && (pSql[j].isLetterOrNumber() || pSql[j] == QLatin1Char('_')))
                ++j;
            pNomes << pSql.mid(i + 1, j - i - 1);
            r += QLatin1Char('?');
            i = j - 1;
        } else {
            r += c;
        }
    }
    return r;
}

TQuery::TQuery(QString pNome, QString pSql, TConexao pConexao)
    : TQuery(std::move(pNome), [sql = std::move(pSql)](const TDialeto&) { return sql; }, pConexao)
{
}

TQuery::TQuery(QString pNome, TGeradorSql pSql, TConexao pConexao)
    : FNome(std::move(pNome)), FGerador(std::move(pSql)), FConexao(pConexao)
{
    TDataModule::RegistrarConsulta(this);
    std::lock_guard<std::mutex> trava(gMutexConsultas);
    Consultas().insert(this);
}

TQuery::~TQuery()
{
    std::lock_guard<std::mutex> trava(gMutexConsultas);
    Consultas().erase(this);
}

void TQuery::DescartarPreparados()
{
    std::lock_guard<std::mutex> trava(gMutexConsultas);
    for (TQuery* q : Consultas()) {
        q->FPreparado.reset();
        q->FAtivo = false;
        q->FNaLinha = false;
        q->FLidas = 0;
    }
}

// The failure of the statement's last call, read from its own handle before
// anything else runs on it.
void TQuery::LevantarErro()
{
    FNaLinha = false;
    const QSqlQuery& c = FPreparado->Consulta;
    LevantarErroBanco(c.lastError(), c.result() ? c.result()->handle() : QVariant());
}

QString TQuery::Sql() const { return FGerador(Principal().Dialeto()); }

TQuery& TQuery::Param(const QString& pNome, const QVariant& pValorInformado)
{
    // An empty text is sent as empty text, never as NULL: statements compare
    // with '' (Qt binds a null QString as NULL).
    QVariant pValor = pValorInformado;
    if (pValor.typeId() == QMetaType::QString && pValor.toString().isNull())
        pValor = QVariant(QString(QLatin1String("")));
    for (auto& p : FParametros)
        if (p.first.compare(pNome, Qt::CaseInsensitive) == 0) {
            p.second = pValor;
            return *this;
        }
    FParametros.emplace_back(pNome, pValor);
    return *this;
}

TQuery& TQuery::ParamNulo(const QString& pNome, QMetaType::Type pTipo)
{
    return Param(pNome, QVariant(QMetaType(pTipo)));
}

TQuery::TPreparado& TQuery::Preparar()
{
    TdmPrincipal& principal = Principal();
    principal.GarantirConexao();
    if (FPreparado && FPreparado->Geracao == principal.Geracao())
        return *FPreparado;
    FPreparado.reset();
    auto preparado = std::make_unique<TPreparado>();
    const QString sql = FGerador(principal.Dialeto());
    preparado->Geracao = principal.Geracao();
    preparado->TextoLog = TdmPrincipal::TextoParaLog(sql);
    preparado->Consulta = QSqlQuery(principal.Banco(FConexao));
    // PostgreSQL's driver reads a forward-only result row by row from the
    // server and drops what is left of it when the connection runs another
    // statement: a statement read while another one runs inside the loop
    // would lose its rows. Read whole there.
    preparado->Consulta.setForwardOnly(!principal.EhPostgres());
    const QString posicional = ConverterParametros(sql, preparado->Nomes);
    if (!preparado->Consulta.prepare(posicional)) {
        const QSqlQuery& c = preparado->Consulta;
        LevantarErroBanco(c.lastError(), c.result() ? c.result()->handle() : QVariant());
    }
    if (principal.Dialeto().Nome() == QLatin1String("PostgreSQL"))
        preparado->Grafias = Grafias(sql);
    FPreparado = std::move(preparado);
    return *FPreparado;
}

void TQuery::Rodar()
{
    Fechar();
    TPreparado& p = Preparar();
    if (FConexao == TConexao::Principal)
        Principal().cntPrincipalWillExecute(p.TextoLog);
    for (int i = 0; i < p.Nomes.size(); ++i) {
        QVariant valor;
        for (const auto& par : FParametros)
            if (par.first.compare(p.Nomes[i], Qt::CaseInsensitive) == 0)
                valor = par.second;
        p.Consulta.bindValue(i, valor);
    }
    if (!p.Consulta.exec())
        LevantarErro();
}

void TQuery::Abrir()
{
    Rodar();
    FAtivo = true;
    FPreparado->Registro = FPreparado->Consulta.record();
    FNaLinha = FPreparado->Consulta.next();
    FLidas = FNaLinha ? 1 : 0;
    // A driver that delivers rows as they are fetched reports a row's error
    // (a lock, a deadlock, a dropped link) here: no row is no end of data.
    if (!FNaLinha && FPreparado->Consulta.lastError().isValid())
        LevantarErro();
}

void TQuery::Executar()
{
    Rodar();
    FPreparado->Consulta.finish();
}

void TQuery::Fechar()
{
    if (FPreparado)
        FPreparado->Consulta.finish();
    FAtivo = false;
    FNaLinha = false;
    FLidas = 0;
}

TUsoQuery TQuery::Usar() { return TUsoQuery(*this); }

void TQuery::Proximo()
{
    if (!FNaLinha)
        return;
    FNaLinha = FPreparado->Consulta.next();
    if (FNaLinha)
        ++FLidas;
    else if (FPreparado->Consulta.lastError().isValid())
        LevantarErro();
}

TCampo TQuery::Campo(const QString& pNome) const
{
    if (!FAtivo || !FNaLinha)
        throw EErro(QStringLiteral("%1: nenhum registro para ler o campo %2.").arg(FNome, pNome));
    const int indice = FPreparado->Registro.indexOf(pNome);
    if (indice < 0)
        throw EErro(QStringLiteral("%1: campo %2 não encontrado.").arg(FNome, pNome));
    return TCampo(FPreparado->Consulta.value(indice));
}

TPacoteDados TQuery::Pacote()
{
    TPacoteDados pacote;
    if (!FAtivo)
        return pacote;
    const QSqlRecord& registro = FPreparado->Registro;
    const int colunas = registro.count();
    for (int i = 0; i < colunas; ++i)
        pacote.Colunas.push_back({FPreparado->Grafias.value(registro.fieldName(i), registro.fieldName(i)),
                                  TipoDe(registro.field(i).metaType())});
    while (FNaLinha) {
        std::vector<QVariant> linha;
        linha.reserve(colunas);
        for (int i = 0; i < colunas; ++i)
            linha.push_back(FPreparado->Consulta.value(i));
        pacote.Linhas.push_back(std::move(linha));
        Proximo();
    }
    ConverterDatas(pacote);
    return pacote;
}
