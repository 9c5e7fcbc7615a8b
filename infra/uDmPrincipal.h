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
    // False once a command found the session gone, until it is opened again.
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

    // A lost session (see EConexaoPerdida). The next operation that finds it
    // lost, outside a transaction, connects both connections again
    // (Reconectar); inside the lost transaction every command fails at once.
    bool Perdida() const { return FPerdida; }
    void MarcarPerdida();
    void GarantirConexao();
    void Reconectar();
    // How many times the connections were opened again after a loss.
    quint64 Reconexoes() const { return FReconexoes; }
    // Around a wait on the database the operator must see (true, then
    // false): a reconnect, or a start blocked by another station's lock. The
    // windows show the wait window. Empty by default; never called while a
    // transaction is open.
    static std::function<void(bool)>& AoAguardarReconexao();
    // How long the primary connection's statements wait for another
    // station's lock from now on; outside a transaction only (a server
    // would undo the setting with the transaction).
    void DefinirEsperaBloqueio(int pMilissegundos);

    // Raises the failure of a command of this station's connections: the
    // driver's diagnostics (every ODBC record of pHandle, the statement's or
    // the connection's handle) tell a lock, a lost session or another failure.
    [[noreturn]] void LevantarErro(const QSqlError& pErro, const QVariant& pHandle);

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
    // The dialect of an ODBC connection: SQL Server, or PostgreSQL for the
    // tests that run the station's ODBC path against a PostgreSQL server
    // ([Banco] DialetoOdbc=PostgreSQL).
    bool OdbcPostgres() const;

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
    void AbrirConexoes();

    QString FNomePrincipal;
    QString FNomeSecundaria;
    TParametrosConexao FParametros;
    std::unique_ptr<TDialeto> FDialeto;
    quint64 FGeracao = 0;
    bool FEmTransacao = false;
    bool FPerdida = false;
    bool FOdbc = false;
    QString FStringOdbc;  // the connection string of ConectarOdbc, to connect again
    quint64 FReconexoes = 0;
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
// EConexaoPerdida for a lost session, else EErro with the client's message.
// pHandle: the ODBC statement's or connection's handle, whose diagnostic
// records are read (Qt keeps only the last record's number).
[[noreturn]] void LevantarErroBanco(const QSqlError& pErro, const QVariant& pHandle = QVariant());
