#include "infra/uArquivoUdl.h"

#include "infra/uArquivoIni.h"
#include "infra/uErro.h"
#include "infra/uWindows1252.h"

#include <QFile>
#include <QStringList>

namespace {

QString DecodificarUdl(const QByteArray& pBytes)
{
    if (pBytes.startsWith("\xFF\xFE")) {
        QByteArray corpo = pBytes.mid(2);
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(corpo.constData()),
                                  corpo.size() / 2);
    }
    if (pBytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(pBytes.mid(3));
    return DeWindows1252(pBytes);
}

// Entries are separated by ";" outside quotes; a value may be quoted with " or '.
QStringList DividirEntradas(const QString& pTexto)
{
    QStringList entradas;
    QString atual;
    QChar aspas;
    for (QChar c : pTexto) {
        if (!aspas.isNull()) {
            if (c == aspas)
                aspas = QChar();
            atual += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            aspas = c;
            atual += c;
        } else if (c == QLatin1Char(';')) {
            entradas << atual;
            atual.clear();
        } else {
            atual += c;
        }
    }
    entradas << atual;
    return entradas;
}

QString SemAspas(QString pValor)
{
    pValor = pValor.trimmed();
    if (pValor.size() >= 2 && (pValor.front() == QLatin1Char('"') || pValor.front() == QLatin1Char('\''))
        && pValor.back() == pValor.front())
        return pValor.mid(1, pValor.size() - 2);
    return pValor;
}

bool Chave(const QString& pChave, std::initializer_list<const char*> pNomes)
{
    for (const char* nome : pNomes)
        if (pChave.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace

bool TParametrosConexao::EhSqlite() const
{
    return Provedor.compare(QLatin1String("SQLite"), Qt::CaseInsensitive) == 0;
}

bool TParametrosConexao::EhSqlServer() const
{
    for (const char* prefixo : {"SQLOLEDB", "SQLNCLI", "MSOLEDBSQL"})
        if (Provedor.startsWith(QLatin1String(prefixo), Qt::CaseInsensitive))
            return true;
    return false;
}

// Our own provider name: no OLE DB provider of PostgreSQL is meant.
bool TParametrosConexao::EhPostgres() const
{
    return Provedor.compare(QLatin1String("PostgreSQL"), Qt::CaseInsensitive) == 0;
}

void SepararServidorPorta(const QString& pFonte, QString& pServidor, int& pPorta)
{
    const QString fonte = pFonte.trimmed();
    pServidor = fonte;
    pPorta = 0;
    int separador = -1;
    if (fonte.startsWith(QLatin1Char('['))) {
        const int fim = fonte.indexOf(QLatin1Char(']'));
        if (fim > 0) {
            pServidor = fonte.mid(1, fim - 1);
            if (fim + 1 < fonte.size())
                separador = fim + 1;
            else
                return;
        }
    } else {
        separador = qMax(fonte.lastIndexOf(QLatin1Char(':')), fonte.lastIndexOf(QLatin1Char(',')));
        // A bare IPv6 address has several colons and no port.
        if (separador >= 0 && fonte[separador] == QLatin1Char(':') && fonte.count(QLatin1Char(':')) > 1
            && !fonte.startsWith(QLatin1Char('/')))
            return;
        if (separador >= 0)
            pServidor = fonte.left(separador).trimmed();
    }
    if (separador < 0)
        return;
    const QString porta = fonte.mid(separador + 1).trimmed();
    if (fonte[separador] != QLatin1Char(':') && fonte[separador] != QLatin1Char(','))
        throw EErro(QStringLiteral("Servidor inválido no arquivo de conexão: %1").arg(fonte));
    bool ok = false;
    const int numero = porta.toInt(&ok);
    if (!ok || numero < 1 || numero > 65535 || porta.startsWith(QLatin1Char('+')))
        throw EErro(QStringLiteral("Porta inválida no arquivo de conexão: %1").arg(porta));
    pPorta = numero;
}

QString LerStringInicializacaoUdl(const QString& pCaminho)
{
    QFile arquivo(pCaminho);
    if (!arquivo.exists())
        throw EErro(QStringLiteral("Arquivo de conexão não encontrado: %1").arg(pCaminho));
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EErro(QStringLiteral("Arquivo de conexão não pode ser lido: %1").arg(pCaminho));
    const QString texto = DecodificarUdl(arquivo.readAll());
    const QString provider = TArquivoIni::DoTexto(texto).LerTexto(
        QStringLiteral("oledb"), QStringLiteral("Provider"), QString());
    if (provider.isEmpty())
        throw EErro(QStringLiteral("Arquivo de conexão inválido: %1").arg(pCaminho));
    return provider;
}

TParametrosConexao InterpretarStringInicializacao(const QString& pTexto)
{
    TParametrosConexao p;
    const QStringList entradas = DividirEntradas(pTexto);
    for (int i = 0; i < entradas.size(); ++i) {
        const QString& entrada = entradas[i];
        int igual = entrada.indexOf(QLatin1Char('='));
        if (igual < 0) {
            if (i == 0)
                p.Provedor = entrada.trimmed();
            continue;
        }
        const QString chave = entrada.left(igual).trimmed();
        const QString valor = SemAspas(entrada.mid(igual + 1));
        if (Chave(chave, {"Provider"}))
            p.Provedor = valor;
        else if (Chave(chave, {"Data Source", "Server"}))
            p.FonteDados = valor;
        else if (Chave(chave, {"Initial Catalog", "Database"}))
            p.Catalogo = valor;
        else if (Chave(chave, {"User ID", "UID"}))
            p.Usuario = valor;
        else if (Chave(chave, {"Password", "PWD"}))
            p.Senha = valor;
        else if (Chave(chave, {"Integrated Security", "Trusted_Connection"}))
            p.SegurancaIntegrada = !valor.isEmpty()
                                   && valor.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0
                                   && valor.compare(QLatin1String("no"), Qt::CaseInsensitive) != 0;
    }
    return p;
}
