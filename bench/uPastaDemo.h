#pragma once
// The benchmarks work on a copy of the demo database, in a scratch program
// folder, so that the build's own demo stays as it was.
#include "domain/uModulosDados.h"
#include "infra/uAplicacao.h"
#include "infra/uArquivoUdl.h"
#include "infra/uDmPrincipal.h"
#include "infra/uLoggerSingleton.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <initializer_list>

// Copies the demo database, its connection file and pOutros from beside the
// benchmark into pPasta and makes it the program folder. False (with a
// message) when a file is missing.
//
// With CONFERENCIA_DEMO_PG set (scripts/pg_teste.sh sets it to the demo
// database on a private server), the copy is a new PostgreSQL database made
// from that one, and the connection file names it; the server is this
// machine, so the workstation clock is left alone.
inline QByteArray CopiaDoDemoPostgres(const QByteArray& pEntradas)
{
    const TParametrosConexao p = InterpretarStringInicializacao(QStringLiteral("PostgreSQL;") + QString::fromUtf8(pEntradas));
    QString servidor;
    int porta = 0;
    SepararServidorPorta(p.FonteDados, servidor, porta);
    const QString copia = QStringLiteral("conferencia_copia_%1").arg(QCoreApplication::applicationPid());
    {
        QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("copiaDemo"));
        banco.setHostName(servidor);
        if (porta > 0)
            banco.setPort(porta);
        banco.setDatabaseName(QStringLiteral("postgres"));
        banco.setUserName(p.Usuario);
        banco.setPassword(p.Senha);
        banco.open();
        QSqlQuery q(banco);
        if (!q.exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(copia, p.Catalogo))) {
            std::fprintf(stderr, "copy of the PostgreSQL demo: %s\n", qUtf8Printable(q.lastError().text()));
            return QByteArray();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("copiaDemo"));
    return QStringLiteral("Data Source=%1;Initial Catalog=%2;User ID=%3;Password=%4")
        .arg(p.FonteDados, copia, p.Usuario, p.Senha)
        .toUtf8();
}

inline bool UsarCopiaDoDemo(const QTemporaryDir& pPasta, std::initializer_list<const char*> pOutros = {})
{
    const QString origem = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QByteArray postgres = qgetenv("CONFERENCIA_DEMO_PG");
    if (!postgres.isEmpty()) {
        const QByteArray copia = CopiaDoDemoPostgres(postgres);
        QFile udl(pPasta.filePath(QStringLiteral("cntPrincipal.udl")));
        if (copia.isEmpty() || !udl.open(QIODevice::WriteOnly))
            return false;
        udl.write("[oledb]\r\nProvider=PostgreSQL;" + copia + "\r\n");
        udl.close();
        TdmPrincipal::AjustadorRelogio() = [](const QDateTime&) { return true; };
        for (const char* arquivo : pOutros)
            if (!QFile::copy(origem + QLatin1String(arquivo), pPasta.filePath(QLatin1String(arquivo))))
                return false;
        Aplicacao::DefinirPasta(pPasta.path());
        return true;
    }
    auto copiar = [&](const char* pArquivo) {
        if (QFile::copy(origem + QLatin1String(pArquivo), pPasta.filePath(QLatin1String(pArquivo))))
            return true;
        std::fprintf(stderr, "%s not found beside the benchmark: build the demo database first\n", pArquivo);
        return false;
    };
    for (const char* arquivo : {"conferencia.db", "cntPrincipal.udl"})
        if (!copiar(arquivo))
            return false;
    for (const char* arquivo : pOutros)
        if (!copiar(arquivo))
            return false;
    Aplicacao::DefinirPasta(pPasta.path());
    return true;
}

// The log level of the program folder's station file, in force from the next
// line logged.
inline void DefinirNivelLog(const QTemporaryDir& pPasta, const char* pNivel)
{
    QFile ini(pPasta.filePath(QStringLiteral("D8EDO.ini")));
    ini.open(QIODevice::WriteOnly | QIODevice::Truncate);
    ini.write(QByteArray("[Log]\r\nLevel=") + pNivel + "\r\n");
    ini.close();
    TLoggerSingleton::Descartar();
}

// The copy made the program folder, with the data modules created and
// connected to it, as at start-up. False (with a message) when that fails.
inline bool ConectarCopiaDoDemo(const QTemporaryDir& pPasta, std::initializer_list<const char*> pOutros = {})
{
    if (!UsarCopiaDoDemo(pPasta, pOutros))
        return false;
    ModulosDados::Criar();
    if (dmPrincipal && dmPrincipal->Conectado())
        return true;
    std::fprintf(stderr, "no connection to the demo database\n");
    return false;
}
