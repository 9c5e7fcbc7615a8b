#pragma once
#include "infra/uArquivoUdl.h"
#include "infra/uDataModule.h"
#include "infra/uQuery.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <functional>
#include <memory>
#include <optional>

class QSqlError;
class TDialeto;

// The main data module: the program's two connections, opened from the
// connection file beside the program, the server clock and the module version.
// Every statement of the program runs on the primary connection cntPrincipal;
// the secondary FDConnection1 is opened and checked at start.
class TdmPrincipal : public TDataModule {
public:
    TdmPrincipal();
    ~TdmPrincipal() override;

    // Opens the connections from the connection file; on failure shows
    // "Erro de conexão com Banco de Dados." and requests termination. Then
    // aligns the workstation clock (its error propagates).
    void DataModuleCreate() override;

    QSqlDatabase Banco(TConexao pConexao) const;
    bool Conectado() const;
    const TDialeto& Dialeto() const;
    bool EhSqlite() const { return FParametros.EhSqlite(); }
    bool EhPostgres() const { return FParametros.EhPostgres(); }
    // Changes whenever the connections are opened again, so statements know
    // to prepare themselves anew.
    quint64 Geracao() const { return FGeracao; }

    // Server and database names of the primary connection, for the status bar
    // and the login's server description. On the embedded database: the
    // database file's name, and "SQLite".
    QString NomeServidor() const;
    QString NomeBanco() const;

    // Transactions on the primary connection.
    bool EmTransacao() const { return FEmTransacao; }
    void IniciarTransacao();
    void ConfirmarTransacao();
    void DesfazerTransacao();

    // Every command of the primary connection passes here first: the text,
    // without values, to the log at debug level.
    void cntPrincipalWillExecute(const QString& pTexto);
    // Told of every command the hook passes (statements, BEGIN, COMMIT,
    // ROLLBACK): the benchmarks count the round trips of an operation with it.
    static std::function<void(const QString&)>& ObservadorComandos();
    // Text as logged: trailing blanks and line breaks removed.
    static QString TextoParaLog(const QString& pSql);

    // Opens the primary connection with an ODBC connection string instead of
    // the connection file (the SQL Server test run).
    void ConectarOdbc(const QString& pStringConexao);

    // The clock setter; tests replace it. Skipped on the embedded database,
    // whose server is this machine.
    static std::function<bool(const QDateTime&)>& AjustadorRelogio();
    void SincronizarDataHora();

    // Records the running version of a module in TbModulo and returns it as
    // stored; nothing when the module has no row (the row is never inserted).
    std::optional<QString> AutorizarNovaVersao(int pCdModulo, const QString& pVersao);

    QString vlPath;
    TQuery qryData;
    TQuery FdQryData;
    TQuery QryVersionAutorizhed;
    TQuery QryAutorizhedNewVersion;  // reads the version just recorded
    TQuery qryAtualizarVersao;

private:
    void Conectar();
    void AbrirPrincipal();
    void cntPrincipalAfterConnect();
    bool ConectarFDConnection();
    void ExecutarComando(const QString& pTexto);
    void ConfigurarSessao(QSqlDatabase& pBanco);
    void Fechar();

    QString FNomePrincipal;
    QString FNomeSecundaria;
    TParametrosConexao FParametros;
    std::unique_ptr<TDialeto> FDialeto;
    quint64 FGeracao = 0;
    bool FEmTransacao = false;
};

extern TdmPrincipal* dmPrincipal;

// The ODBC connection string for a SQL Server connection: every value in
// braces, so no value can add or change a keyword.
QString StringConexaoOdbc(const QString& pDriver, const QString& pServidor, const QString& pBanco,
                          const QString& pUsuario, const QString& pSenha, bool pSegurancaIntegrada);

// The database client's own message of a failed command.
QString MensagemBanco(const QSqlError& pErro);

// Whether the error is another station's lock: a lock wait that ran out, a
// deadlock victim or a serialization failure, a busy embedded database.
bool EhErroBloqueio(const QSqlError& pErro);

// Raises the failure of a command: EBloqueio for another station's lock,
// else EErro with the client's message.
[[noreturn]] void LevantarErroBanco(const QSqlError& pErro);
