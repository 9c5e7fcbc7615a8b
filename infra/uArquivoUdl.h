#pragma once
#include <QMap>
#include <QString>

// What the connection file "cntPrincipal.udl" says: its [oledb] "Provider="
// init string, read by key name so that the entries may stand in any order.
struct TParametrosConexao {
    QString Provedor;      // first entry, e.g. "SQLOLEDB.1", "SQLite" or "PostgreSQL"
    QString FonteDados;    // "Data Source": server, or the embedded database file
    QString Catalogo;      // "Initial Catalog"
    QString Usuario;       // "User ID"
    QString Senha;         // "Password"
    bool SegurancaIntegrada = false;  // "Integrated Security=SSPI"

    bool EhSqlite() const;
    bool EhSqlServer() const;
    bool EhPostgres() const;
};

// A PostgreSQL "Data Source": "host", "host:port", "host,port", "[ipv6]:port",
// or the folder of the server's unix socket ("/run/postgresql", optionally
// with ":port"). pPorta is 0 when none is given (the client's default).
// Raises EErro when the port is no number from 1 to 65535.
void SepararServidorPorta(const QString& pFonte, QString& pServidor, int& pPorta);

// Reads the file (UTF-16LE with byte order mark, UTF-8, or 8-bit) and returns
// the init string after "Provider=". Raises EErro with a clear message when the
// file is missing, empty or holds no such line.
QString LerStringInicializacaoUdl(const QString& pCaminho);

// Splits an OLE DB init string ("Prov;Key=Value;Key=\"quoted;value\"") by key name.
TParametrosConexao InterpretarStringInicializacao(const QString& pTexto);
