#include "infra/uDmPrincipal.h"

#include "infra/uAplicacao.h"
#include "infra/uConfiguracaoEstacao.h"
#include "infra/uDialetoPostgres.h"
#include "infra/uDialetoSqlServer.h"
#include "infra/uDialetoSqlite.h"
#include "infra/uEBloqueio.h"
#include "infra/uEConexaoPerdida.h"
#include "infra/uErro.h"
#include "infra/uFalhaBanco.h"
#include "infra/uLoggerSingleton.h"
#include "infra/uPlataforma.h"
#include "infra/uPrompts.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QUrl>
#include <QSqlDriver>
#include <QSqlResult>
#include <sqlite3.h>
#include <atomic>

TdmPrincipal* dmPrincipal = nullptr;

QString MensagemBanco(const QSqlError& pErro)
{
    QString texto = pErro.databaseText().trimmed();
    // PostgreSQL's client writes "ERROR:  message" (the severity in the
    // server's language, two blanks) and then lines of detail, hint,
    // context and position: the operator reads the message alone.
    // Through psqlODBC: "ERROR: message;" and the driver's own line.
    static const QRegularExpression severidade(QStringLiteral("^[A-Z\\x{00C0}-\\x{00DD}]+: +"));
    const QRegularExpressionMatch m = severidade.match(texto);
    if (m.hasMatch()) {
        texto = texto.mid(m.capturedLength()).section(QLatin1Char('\n'), 0, 0).trimmed();
        if (texto.endsWith(QLatin1Char(';')))
            texto.chop(1);
    }
    return texto.isEmpty() ? pErro.text().trimmed() : texto;
}

bool EhErroBloqueio(const QSqlError& pErro)
{
    // Only a command of a connection fails: there is a dialect to ask.
    return dmPrincipal && dmPrincipal->Dialeto().EhErroBloqueio(pErro.nativeErrorCode().trimmed(), pErro.databaseText());
}

void LevantarErroBanco(const QSqlError& pErro, const QVariant& pHandle)
{
    if (dmPrincipal)
        dmPrincipal->LevantarErro(pErro, pHandle);
    throw EErro(MensagemBanco(pErro));
}

namespace {

std::atomic<quint64> gGeracoes{0};


QString EntreChaves(QString pValor)
{
    pValor.replace(QLatin1String("}"), QLatin1String("}}"));
    return QLatin1Char('{') + pValor + QLatin1Char('}');
}

QString CaminhoBancoEmbutido(const QString& pPasta, const QString& pFonte)
{
    if (pFonte.trimmed().isEmpty())
        throw EErro(QStringLiteral("Arquivo de conexão sem \"Data Source\"."));
    QFileInfo info(pFonte.trimmed());
    return info.isAbsolute() ? info.absoluteFilePath() : QDir(pPasta).absoluteFilePath(pFonte.trimmed());
}

// Opens an existing database file only: the station never creates a schema,
// and a failed start writes nothing.
// SQLite's own busy wait sleeps in growing steps, up to 100 ms at a time, so
// a station that finds another's write often sleeps on long after the write
// ended. Trying again every millisecond hands the file over as soon as it is
// free; the limit stays the station's lock wait.
int EsperarEmPassosCurtos(void* pLimiteMs, int pTentativas)
{
    if (pTentativas >= int(reinterpret_cast<intptr_t>(pLimiteMs)))
        return 0;
    sqlite3_sleep(1);
    return 1;
}

void EsperarBloqueioEmPassosCurtos(const QSqlDatabase& pBanco, int pLimiteMs)
{
    const QVariant handle = pBanco.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    if (sqlite3* banco = *static_cast<sqlite3* const*>(handle.constData()))
        sqlite3_busy_handler(banco, &EsperarEmPassosCurtos, reinterpret_cast<void*>(intptr_t(pLimiteMs)));
}

void AbrirSqlite(QSqlDatabase& pBanco, const QString& pArquivo)
{
    if (!QFileInfo::exists(pArquivo))
        throw EErro(QStringLiteral("Banco de dados não encontrado: %1").arg(pArquivo));
    pBanco.setDatabaseName(QUrl::fromLocalFile(pArquivo).toString(QUrl::FullyEncoded)
                           + QStringLiteral("?mode=rw"));
    // Several station processes may share the file: a statement waits this
    // long for another station's write transaction (Qt's default is 5 s).
    pBanco.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1")
                                 .arg(ConfiguracaoEstacao::EsperaBloqueioMs()));
    if (!pBanco.open())
        throw EErro(MensagemBanco(pBanco.lastError()));
    EsperarBloqueioEmPassosCurtos(pBanco, ConfiguracaoEstacao::EsperaBloqueioMs());
}

// Each value goes to the client library as its own setting, which quotes it:
// no value can add a keyword to the connection.
void AbrirPostgres(QSqlDatabase& pBanco, const TParametrosConexao& pParametros)
{
    QString servidor;
    int porta = 0;
    SepararServidorPorta(pParametros.FonteDados, servidor, porta);
    if (servidor.isEmpty())
        throw EErro(QStringLiteral("Arquivo de conexão sem \"Data Source\"."));
    pBanco.setHostName(servidor);
    if (porta > 0)
        pBanco.setPort(porta);
    pBanco.setDatabaseName(pParametros.Catalogo);
    pBanco.setUserName(pParametros.Usuario);
    pBanco.setPassword(pParametros.Senha);
    // Without it the client waits as long as the network does on a server
    // that does not answer.
    pBanco.setConnectOptions(QStringLiteral("connect_timeout=%1;application_name=Conferencia")
                                 .arg(ConfiguracaoEstacao::TempoLimiteLogin()));
    if (!pBanco.open())
        throw EErro(MensagemBanco(pBanco.lastError()));
}

void AbrirOdbc(QSqlDatabase& pBanco, const QString& pStringConexao)
{
    pBanco.setDatabaseName(pStringConexao);
    // Without a login timeout the ODBC driver may wait forever on a server that
    // accepts the connection and never answers.
    pBanco.setConnectOptions(
        QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(ConfiguracaoEstacao::TempoLimiteLogin()));
    if (!pBanco.open())
        throw EErro(MensagemBanco(pBanco.lastError()));
}

// Whether PostgreSQL's client still holds a working session: its driver
// answers an error without SQLSTATE when the server closed the session.
bool SessaoPostgresAberta(const QSqlDatabase& pBanco)
{
    if (!pBanco.isOpen())
        return false;
    QSqlQuery teste(pBanco);
    return teste.exec(QStringLiteral("select 1"));
}

QVariant HandleDe(const QSqlQuery& pConsulta)
{
    return pConsulta.result() ? pConsulta.result()->handle() : QVariant();
}

QVariant HandleDe(const QSqlDatabase& pBanco)
{
    return pBanco.driver() ? pBanco.driver()->handle() : QVariant();
}

}  // namespace

QString StringConexaoOdbc(const QString& pDriver, const QString& pServidor, const QString& pBanco,
                          const QString& pUsuario, const QString& pSenha, bool pSegurancaIntegrada)
{
    QString servidor = pServidor.trimmed();
    QString porta;
    // FreeTDS takes the port apart; the Microsoft drivers read "host,port".
    if (pDriver.contains(QLatin1String("FreeTDS"), Qt::CaseInsensitive) && servidor.contains(QLatin1Char(','))) {
        porta = servidor.section(QLatin1Char(','), 1).trimmed();
        servidor = servidor.section(QLatin1Char(','), 0, 0).trimmed();
    }
    QString s = QStringLiteral("DRIVER=%1;SERVER=%2;").arg(EntreChaves(pDriver), EntreChaves(servidor));
    if (!porta.isEmpty())
        s += QStringLiteral("PORT=%1;").arg(EntreChaves(porta));
    s += QStringLiteral("DATABASE=%1;").arg(EntreChaves(pBanco));
    if (pSegurancaIntegrada)
        s += QStringLiteral("Trusted_Connection=yes;");
    else
        s += QStringLiteral("UID=%1;PWD=%2;").arg(EntreChaves(pUsuario), EntreChaves(pSenha));
    return s;
}

TdmPrincipal::TdmPrincipal()
    : TDataModule(QStringLiteral("dmPrincipal")),
      qryData(QStringLiteral("qryData"),
              [](const TDialeto& d) { return QStringLiteral("select %1 as Data").arg(d.DataHoraServidor()); }),
      FdQryData(QStringLiteral("FdQryData"),
                [](const TDialeto& d) { return QStringLiteral("select %1 as Data").arg(d.DataHoraServidor()); },
                TConexao::Secundaria),
      QryVersionAutorizhed(QStringLiteral("QryVersionAutorizhed"),
                           QStringLiteral("Select Versao From TbModulo Where cdModulo = :pCdModulo")),
      QryAutorizhedNewVersion(QStringLiteral("QryAutorizhedNewVersion"),
                              QStringLiteral("Select Versao From TbModulo Where cdModulo = :pCdModulo")),
      qryAtualizarVersao(QStringLiteral("qryAtualizarVersao"),
                         QStringLiteral("Update TbModulo Set Versao = SUBSTRING(:pVersao, 1, 50) "
                                        "Where cdModulo = :pCdModulo"))
{
    const quint64 n = ++gGeracoes;
    FNomePrincipal = QStringLiteral("cntPrincipal#%1").arg(n);
    FNomeSecundaria = QStringLiteral("FDConnection1#%1").arg(n);
}

TdmPrincipal::~TdmPrincipal()
{
    if (dmPrincipal == this)
        dmPrincipal = nullptr;
    Fechar();
}

void TdmPrincipal::DataModuleCreate()
{
    vlPath = Aplicacao::Pasta();
    try {
        Conectar();
    } catch (const std::exception& e) {
        // The cause goes to the log only; what the operator needs is one clear
        // sentence, and no connection detail is ever shown.
        try {
            LogError(QStringLiteral("[TdmPrincipal] ") + MensagemDe(e));
        } catch (const std::exception&) {
        }
        Prompts().MostrarErro(QStringLiteral("Erro de conexão com Banco de Dados."), QStringLiteral("Erro"));
        Aplicacao::SolicitarTermino();
    }
    SincronizarDataHora();
}

void TdmPrincipal::Conectar()
{
    Fechar();
    FParametros = InterpretarStringInicializacao(LerStringInicializacaoUdl(vlPath + QStringLiteral("cntPrincipal.udl")));
    FOdbc = FParametros.EhSqlServer();
    FStringOdbc.clear();
    if (FParametros.EhSqlite())
        FDialeto = std::make_unique<TDialetoSqlite>();
    else if (FParametros.EhSqlServer() && ConfiguracaoEstacao::DialetoOdbc().compare(QLatin1String("PostgreSQL"), Qt::CaseInsensitive) == 0)
        FDialeto = std::make_unique<TDialetoPostgres>();
    else if (FParametros.EhSqlServer())
        FDialeto = std::make_unique<TDialetoSqlServer>();
    else if (FParametros.EhPostgres())
        FDialeto = std::make_unique<TDialetoPostgres>();
    else
        throw EErro(QStringLiteral("Provedor de banco de dados não suportado: %1").arg(FParametros.Provedor));
    AbrirConexoes();
}

void TdmPrincipal::AbrirConexoes()
{
    Fechar();
    if (!FStringOdbc.isEmpty()) {
        QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), FNomePrincipal);
        AbrirOdbc(banco, FStringOdbc);
        FGeracao = ++gGeracoes;
        ConfigurarSessao(banco);
        return;
    }
    AbrirPrincipal();
    cntPrincipalAfterConnect();
}

bool TdmPrincipal::OdbcPostgres() const { return FOdbc && FDialeto && FDialeto->Nome() == QLatin1String("PostgreSQL"); }

// The ODBC connection string of the connection file's server. On the ODBC
// path of the PostgreSQL test server rows are fetched one at a time, as
// FreeTDS delivers SQL Server's: a row's error then arrives while the rows
// are read.
static QString StringOdbcDaEstacao(const TParametrosConexao& p, const QString& pServidor, bool pIntegrada, bool pPostgres)
{
    if (!pPostgres)
        return StringConexaoOdbc(ConfiguracaoEstacao::DriverOdbc(), pServidor, p.Catalogo, p.Usuario, p.Senha,
                                 pIntegrada);
    // psqlODBC takes no value in braces: a value that could add a keyword is
    // refused instead.
    QString s = QStringLiteral("DRIVER={%1};").arg(ConfiguracaoEstacao::DriverOdbc());
    const std::pair<const char*, QString> valores[] = {
        {"Servername", pServidor.trimmed()}, {"Database", p.Catalogo}, {"UID", p.Usuario}, {"PWD", p.Senha}};
    for (const auto& [chave, valor] : valores) {
        if (valor.contains(QLatin1Char(';')) || valor.contains(QLatin1Char('{')) || valor.contains(QLatin1Char('}')))
            throw EErro(QStringLiteral("Arquivo de conexão com caractere não permitido em \"%1\".").arg(QLatin1String(chave)));
        s += QStringLiteral("%1=%2;").arg(QLatin1String(chave), valor);
    }
    return s + QStringLiteral("UseDeclareFetch=1;Fetch=1;");
}

void TdmPrincipal::AbrirPrincipal()
{
    QSqlDatabase banco;
    if (FParametros.EhSqlite()) {
        banco = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FNomePrincipal);
        AbrirSqlite(banco, CaminhoBancoEmbutido(vlPath, FParametros.FonteDados));
    } else if (FParametros.EhPostgres()) {
        banco = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), FNomePrincipal);
        AbrirPostgres(banco, FParametros);
    } else {
        banco = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), FNomePrincipal);
        AbrirOdbc(banco, StringOdbcDaEstacao(FParametros, FParametros.FonteDados, FParametros.SegurancaIntegrada,
                                             OdbcPostgres()));
    }
    FGeracao = ++gGeracoes;
    ConfigurarSessao(banco);
    if (FParametros.EhSqlite())
        ExecutarComando(QStringLiteral("select count(*) from sqlite_master"));  // a file that is no database fails here
}

void TdmPrincipal::ConectarOdbc(const QString& pStringConexao)
{
    Fechar();
    vlPath = Aplicacao::Pasta();
    FParametros = TParametrosConexao{};
    FParametros.Provedor = QStringLiteral("MSOLEDBSQL");
    FDialeto = std::make_unique<TDialetoSqlServer>();
    FOdbc = true;
    FStringOdbc = pStringConexao;
    AbrirConexoes();
}

// What every session of the station is told once it opens.
void TdmPrincipal::ConfigurarSessao(QSqlDatabase& pBanco)
{
    for (const QString& ajuste :
         {Dialeto().EsperaBloqueio(ConfiguracaoEstacao::EsperaBloqueioMs()), Dialeto().AjustesSessao()}) {
        if (ajuste.isEmpty())
            continue;
        QSqlQuery comando(pBanco);
        if (!comando.exec(ajuste))
            LevantarErroBanco(comando.lastError(), HandleDe(comando));
    }
}

void TdmPrincipal::cntPrincipalAfterConnect()
{
    if (!ConectarFDConnection())
        throw EErro(QStringLiteral("Não foi possível conectar o Banco de Dados"));
}

bool TdmPrincipal::ConectarFDConnection()
{
    try {
        QSqlDatabase banco;
        if (FParametros.EhSqlite()) {
            banco = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FNomeSecundaria);
            AbrirSqlite(banco, CaminhoBancoEmbutido(vlPath, FParametros.FonteDados));
        } else if (FParametros.EhPostgres()) {
            banco = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), FNomeSecundaria);
            AbrirPostgres(banco, FParametros);
            ConfigurarSessao(banco);
        } else {
            QString servidor = FParametros.FonteDados;
            if (servidor == QLatin1String("(local)"))
                servidor = QStringLiteral("Localhost");
            // The secondary session logs in with the file's user and password only.
            banco = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), FNomeSecundaria);
            AbrirOdbc(banco, StringOdbcDaEstacao(FParametros, servidor, false, OdbcPostgres()));
            ConfigurarSessao(banco);
        }
        return banco.isOpen();
    } catch (const std::exception&) {
        return false;
    }
}

void TdmPrincipal::Fechar()
{
    for (const QString& nome : {FNomePrincipal, FNomeSecundaria}) {
        if (!QSqlDatabase::contains(nome))
            continue;
        QSqlDatabase::database(nome, false).close();
        QSqlDatabase::removeDatabase(nome);
    }
    FEmTransacao = false;
    FPerdida = false;
}

QSqlDatabase TdmPrincipal::Banco(TConexao pConexao) const
{
    const QString& nome = pConexao == TConexao::Principal ? FNomePrincipal : FNomeSecundaria;
    QSqlDatabase banco = QSqlDatabase::database(nome, false);
    if (!banco.isOpen())
        throw EErro(QStringLiteral("Banco de Dados não conectado."));
    return banco;
}

bool TdmPrincipal::Conectado() const
{
    return !FPerdida && QSqlDatabase::database(FNomePrincipal, false).isOpen();
}

std::function<void(bool)>& TdmPrincipal::AoAguardarReconexao()
{
    static std::function<void(bool)> aviso;
    return aviso;
}

void TdmPrincipal::MarcarPerdida()
{
    if (!FPerdida)
        LogWarn(QStringLiteral("[TdmPrincipal] Conexão com o banco de dados perdida."));
    FPerdida = true;
}

void TdmPrincipal::GarantirConexao()
{
    // A session may end unseen by a command's answer: PostgreSQL's driver
    // finds it gone while it rolls back or frees a statement, and from then
    // on reports the connection closed. That too is a lost session, once the
    // connection had been opened (a generation given); one that never opened
    // is the start's failure, reported there. Either connection: the two
    // are one session pair, connected again together.
    const auto fechada = [](const QString& pNome) {
        return QSqlDatabase::contains(pNome) && !QSqlDatabase::database(pNome, false).isOpen();
    };
    if (!FPerdida && FGeracao != 0 && (fechada(FNomePrincipal) || fechada(FNomeSecundaria)))
        MarcarPerdida();
    if (!FPerdida)
        return;
    // The server rolled the transaction back with the session: nothing more
    // of it may run, on this session or on a new one.
    if (FEmTransacao)
        throw EConexaoPerdida();
    Reconectar();
}

void TdmPrincipal::Reconectar()
{
    const std::function<void(bool)> aviso = AoAguardarReconexao();
    if (aviso)
        aviso(true);
    struct TFimEspera {
        const std::function<void(bool)>& Aviso;
        ~TFimEspera()
        {
            if (Aviso)
                Aviso(false);
        }
    } fim{aviso};
    TQuery::DescartarPreparados();
    try {
        AbrirConexoes();  // each login waits at most [Banco] TempoLimiteLogin
    } catch (const std::exception& e) {
        TQuery::DescartarPreparados();
        Fechar();
        FPerdida = true;
        try {
            LogError(QStringLiteral("[TdmPrincipal] Reconexão: ") + MensagemDe(e));
        } catch (const std::exception&) {
        }
        throw EErro(QStringLiteral("Não foi possível restabelecer a conexão com o banco de dados.\r"
                                   "Verifique a rede e tente novamente em instantes."));
    }
    ++FReconexoes;
    LogInfo(QStringLiteral("[TdmPrincipal] Conexão com o banco de dados restabelecida."));
}

void TdmPrincipal::LevantarErro(const QSqlError& pErro, const QVariant& pHandle)
{
    const QString codigo = pErro.nativeErrorCode().trimmed();
    TClasseFalha classe = TClasseFalha::Outra;
    if (FOdbc) {
        const std::vector<TRegistroDiagnostico> registros = LeitorDiagnosticosOdbc()(pHandle);
        classe = ClassificarOdbc(registros, Dialeto());
        if (registros.empty() && Dialeto().EhErroBloqueio(codigo, pErro.databaseText()))
            classe = TClasseFalha::Bloqueio;
        if (classe == TClasseFalha::Outra && ConexaoOdbcMorta(HandleDe(QSqlDatabase::database(FNomePrincipal, false))))
            classe = TClasseFalha::ConexaoPerdida;
    } else if (FParametros.EhPostgres() && EhConexaoPerdidaPostgres(codigo)) {
        classe = TClasseFalha::ConexaoPerdida;
    } else if (FParametros.EhPostgres() && codigo.isEmpty() && pErro.type() != QSqlError::NoError
               && !SessaoPostgresAberta(QSqlDatabase::database(FNomePrincipal, false))) {
        classe = TClasseFalha::ConexaoPerdida;
    } else if (Dialeto().EhErroBloqueio(codigo, pErro.databaseText())) {
        classe = TClasseFalha::Bloqueio;
    }
    switch (classe) {
    case TClasseFalha::Bloqueio:
        throw EBloqueio();
    case TClasseFalha::ConexaoPerdida:
        // The driver's own words go to the log only.
        try {
            LogError(QStringLiteral("[TdmPrincipal] ") + MensagemBanco(pErro));
        } catch (const std::exception&) {
        }
        MarcarPerdida();
        throw EConexaoPerdida();
    case TClasseFalha::Outra:
        break;
    }
    throw EErro(MensagemBanco(pErro));
}

const TDialeto& TdmPrincipal::Dialeto() const
{
    static const TDialetoSqlServer padrao;  // the production backend, until a connection says otherwise
    if (FDialeto)
        return *FDialeto;
    return padrao;
}

QString TdmPrincipal::NomeServidor() const
{
    return FParametros.EhSqlite() ? QStringLiteral("SQLite") : FParametros.FonteDados;
}

QString TdmPrincipal::NomeBanco() const
{
    return FParametros.EhSqlite() ? QFileInfo(FParametros.FonteDados).fileName() : FParametros.Catalogo;
}

std::function<bool(const QDateTime&)>& TdmPrincipal::AjustadorRelogio()
{
    static std::function<bool(const QDateTime&)> ajustador = &Plataforma::DefinirRelogioLocal;
    return ajustador;
}

void TdmPrincipal::SincronizarDataHora()
{
    if (FParametros.EhSqlite())
        return;
    const QDateTime agora = [this] {
        auto q = qryData.Usar();
        q->Abrir();
        return q->Campo(QStringLiteral("Data")).AsDateTime();
    }();
    AjustadorRelogio()(agora);  // refused by the system: the station goes on with its own clock
}

QString TdmPrincipal::TextoParaLog(const QString& pSql)
{
    int fim = pSql.size();
    while (fim > 0 && pSql[fim - 1].isSpace())
        --fim;
    return pSql.left(fim);
}

void TdmPrincipal::cntPrincipalWillExecute(const QString& pTexto)
{
    LogDebug(pTexto);
    if (const auto& observador = ObservadorComandos())
        observador(pTexto);
}

std::function<void(const QString&)>& TdmPrincipal::ObservadorComandos()
{
    static std::function<void(const QString&)> observador;
    return observador;
}

void TdmPrincipal::DefinirEsperaBloqueio(int pMilissegundos)
{
    if (FEmTransacao || FPerdida || !Conectado())
        return;  // a lost session gets the station's wait back when it reconnects
    if (EhSqlite()) {
        EsperarBloqueioEmPassosCurtos(Banco(TConexao::Principal), pMilissegundos);
        return;
    }
    const QString ajuste = Dialeto().EsperaBloqueio(pMilissegundos);
    if (!ajuste.isEmpty())
        ExecutarComando(ajuste);
}

void TdmPrincipal::ExecutarComando(const QString& pTexto)
{
    QSqlDatabase banco = Banco(TConexao::Principal);
    cntPrincipalWillExecute(TextoParaLog(pTexto));
    QSqlQuery comando(banco);
    if (!comando.exec(pTexto))
        LevantarErroBanco(comando.lastError(), HandleDe(comando));
}

void TdmPrincipal::IniciarTransacao()
{
    GarantirConexao();
    const TDialeto& d = Dialeto();
    if (!d.PreambuloTransacao().isEmpty())
        ExecutarComando(d.PreambuloTransacao());
    if (!d.InicioTransacao().isEmpty()) {
        ExecutarComando(d.InicioTransacao());
    } else {
        QSqlDatabase banco = Banco(TConexao::Principal);
        cntPrincipalWillExecute(QStringLiteral("BEGIN"));
        if (!banco.transaction())
            LevantarErroBanco(banco.lastError(), HandleDe(banco));
    }
    FEmTransacao = true;
}

void TdmPrincipal::ConfirmarTransacao()
{
    GarantirConexao();
    cntPrincipalWillExecute(QStringLiteral("COMMIT"));
    if (Dialeto().InicioTransacao().isEmpty()) {
        QSqlDatabase banco = Banco(TConexao::Principal);
        if (!banco.commit())
            LevantarErroBanco(banco.lastError(), HandleDe(banco));
    } else {
        QSqlQuery comando(Banco(TConexao::Principal));
        if (!comando.exec(QStringLiteral("COMMIT")))
            LevantarErroBanco(comando.lastError(), HandleDe(comando));
    }
    FEmTransacao = false;
}

void TdmPrincipal::DesfazerTransacao()
{
    FEmTransacao = false;
    if (!Conectado())
        return;
    cntPrincipalWillExecute(QStringLiteral("ROLLBACK"));
    if (Dialeto().InicioTransacao().isEmpty())
        Banco(TConexao::Principal).rollback();
    else
        QSqlQuery(Banco(TConexao::Principal)).exec(QStringLiteral("ROLLBACK"));
}

std::optional<QString> TdmPrincipal::AutorizarNovaVersao(int pCdModulo, const QString& pVersao)
{
    qryAtualizarVersao.Param(QStringLiteral("pCdModulo"), pCdModulo).Param(QStringLiteral("pVersao"), pVersao);
    qryAtualizarVersao.Executar();
    auto q = QryAutorizhedNewVersion.Usar();
    q->Param(QStringLiteral("pCdModulo"), pCdModulo);
    q->Abrir();
    std::optional<QString> versao;
    if (!q->Eof())
        versao = q->Campo(QStringLiteral("Versao")).AsString();
    return versao;
}
