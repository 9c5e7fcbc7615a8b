// The statement catalogue: every statement of every data module, as each
// backend receives it, one JSON object a line. Creates the data modules
// without connecting, so it runs on any machine; tests/sqlserver/verificar.js
// checks the SQL Server texts against a T-SQL grammar and the T-SQL schema;
// tests/postgres/preparar.js has the PostgreSQL test server prepare every
// PostgreSQL text.
//
// Each line: {"modulo", "nome", "dialeto", "texto", "enviado", "parametros"}:
// the text as written for that dialect, the text as sent (named parameters
// replaced by markers) and the parameter names in marker order.
#include "domain/uModulosDados.h"
#include "infra/uDataModule.h"
#include "infra/uDialetoPostgres.h"
#include "infra/uDialetoSqlServer.h"
#include "infra/uDialetoSqlite.h"
#include "infra/uQuery.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Every backend the station runs on; a new dialect is one line here.
std::vector<std::unique_ptr<TDialeto>> Dialetos()
{
    std::vector<std::unique_ptr<TDialeto>> d;
    d.push_back(std::make_unique<TDialetoSqlServer>());
    d.push_back(std::make_unique<TDialetoSqlite>());
    d.push_back(std::make_unique<TDialetoPostgres>());
    return d;
}

void Escrever(QTextStream& pSaida, const QString& pModulo, const QString& pNome,
              const TDialeto& pDialeto, const QString& pTexto)
{
    QStringList nomes;
    const QString enviado = ConverterParametros(pTexto, nomes);
    const QJsonObject linha{{QStringLiteral("modulo"), pModulo},
                            {QStringLiteral("nome"), pNome},
                            {QStringLiteral("dialeto"), pDialeto.Nome()},
                            {QStringLiteral("texto"), pTexto},
                            {QStringLiteral("enviado"), enviado},
                            {QStringLiteral("parametros"), QJsonArray::fromStringList(nomes)}};
    pSaida << QJsonDocument(linha).toJson(QJsonDocument::Compact) << '\n';
}

}  // namespace

int main()
{
    ModulosDados::CriarSemConectar();
    QTextStream saida(stdout);
    saida.setEncoding(QStringConverter::Utf8);
    for (const auto& dialeto : Dialetos()) {
        for (const TDataModule* modulo : ModulosDados::Modulos())
            for (const TQuery* consulta : modulo->Consultas())
                Escrever(saida, modulo->Nome(), consulta->Nome(), *dialeto, consulta->SqlPara(*dialeto));
        // The commands dmPrincipal sends once on every session (the lock
        // wait at its default) and around every transaction.
        for (const auto& [nome, texto] : {std::pair{QStringLiteral("EsperaBloqueio"), dialeto->EsperaBloqueio(10000)},
                                          std::pair{QStringLiteral("AjustesSessao"), dialeto->AjustesSessao()},
                                          std::pair{QStringLiteral("PreambuloTransacao"), dialeto->PreambuloTransacao()},
                                          std::pair{QStringLiteral("InicioTransacao"), dialeto->InicioTransacao()}})
            if (!texto.isEmpty())
                Escrever(saida, QStringLiteral("dmPrincipal"), nome, *dialeto, texto);
    }
    saida.flush();
    ModulosDados::Destruir();
    return 0;
}
