#pragma once
#include "infra/uCampo.h"
#include "infra/uPacoteDados.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class QSqlQuery;
class TDialeto;
class TUsoQuery;

enum class TConexao { Principal, Secundaria };

// A named, parameterised statement of a data module. Its SQL is written once
// with named parameters (":pCdVolume") and may take fragments from the
// backend's dialect; it is bound to one of dmPrincipal's connections by
// reference, so it may be created before dmPrincipal exists.
class TQuery {
public:
    using TGeradorSql = std::function<QString(const TDialeto&)>;

    TQuery(QString pNome, QString pSql, TConexao pConexao = TConexao::Principal);
    TQuery(QString pNome, TGeradorSql pSql, TConexao pConexao = TConexao::Principal);
    ~TQuery();
    TQuery(const TQuery&) = delete;
    TQuery& operator=(const TQuery&) = delete;

    const QString& Nome() const { return FNome; }
    // The SQL text for the dialect of the connection it runs on.
    QString Sql() const;
    // The SQL text for a given dialect, without a connection (the catalogue).
    QString SqlPara(const TDialeto& pDialeto) const { return FGerador(pDialeto); }

    // Parameters are matched by name without regard to case; one that is never
    // set is sent as NULL.
    TQuery& Param(const QString& pNome, const QVariant& pValor);
    TQuery& ParamNulo(const QString& pNome, QMetaType::Type pTipo);

    // Runs a statement that returns rows and stands on the first one.
    void Abrir();
    // Runs a statement that returns no rows. SQL Server sessions run with
    // NOCOUNT on and send no count of changed rows, so no decision may rest
    // on one: read the row instead.
    void Executar();
    void Fechar();
    // The statement for use within the caller's scope, closed at its end:
    // auto q = dmX->qryY.Usar(); q->Param(...); q->Abrir(); ...
    [[nodiscard]] TUsoQuery Usar();

    bool Ativo() const { return FAtivo; }
    bool Eof() const { return !FNaLinha; }
    bool Vazio() const { return !FAtivo || (!FNaLinha && FLidas == 0); }
    void Proximo();
    TCampo Campo(const QString& pNome) const;
    // The rows from the current one to the end, as a data packet for a grid.
    TPacoteDados Pacote();

    // Drops the prepared form of every statement (the connections are about
    // to be opened again): each prepares itself anew on its next run.
    static void DescartarPreparados();

private:
    struct TPreparado;
    TPreparado& Preparar();
    void Rodar();
    void LevantarErro();

    QString FNome;
    TGeradorSql FGerador;
    TConexao FConexao;
    std::vector<std::pair<QString, QVariant>> FParametros;
    std::unique_ptr<TPreparado> FPreparado;
    bool FAtivo = false;
    bool FNaLinha = false;
    int FLidas = 0;
};

// A statement used within a scope. Statements are reused, so the use takes it
// closed and closes it again on every way out of the scope, an exception's
// included: no cursor stays open on the connection, and the next use starts
// clean.
class TUsoQuery {
public:
    explicit TUsoQuery(TQuery& pQuery) : FQuery(pQuery) { FQuery.Fechar(); }
    ~TUsoQuery() { FQuery.Fechar(); }
    TUsoQuery(const TUsoQuery&) = delete;
    TUsoQuery& operator=(const TUsoQuery&) = delete;

    TQuery* operator->() const { return &FQuery; }
    TQuery& operator*() const { return FQuery; }

private:
    TQuery& FQuery;
};

// Turns ":name" placeholders outside quotes and comments into "?" and returns
// the names in order of appearance (a name used twice appears twice).
QString ConverterParametros(const QString& pSql, QStringList& pNomes);
