// The grid functions of the common unit: spreadsheet export and sorting by a
// clicked column title.
#include "infra/uAplicacao.h"
#include "infra/uClientDataSet.h"
#include "infra/uErro.h"
#include "infra/uFuncoes.h"
#include "infra/uPrompts.h"

#include <QDir>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringList>

namespace {

// Drops what XML 1.0 cannot carry at all (control characters other than tab,
// CR and LF, lone surrogates, U+FFFE and U+FFFF): the spreadsheet program
// refuses the whole file for one such character in a product name.
QString SomenteCaracteresXml(const QString& pTexto)
{
    QString r;
    r.reserve(pTexto.size());
    for (qsizetype i = 0; i < pTexto.size(); ++i) {
        const QChar c = pTexto[i];
        if (c.isHighSurrogate() && i + 1 < pTexto.size() && pTexto[i + 1].isLowSurrogate()) {
            r += c;
            r += pTexto[++i];
            continue;
        }
        const char16_t u = c.unicode();
        const bool controle = u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r';
        if (controle || c.isSurrogate() || u == 0xFFFE || u == 0xFFFF)
            continue;
        r += c;
    }
    return r;
}

QString EscaparXml(const QString& pTexto)
{
    QString r = SomenteCaracteresXml(pTexto);
    r.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    r.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    r.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return r;
}

QString EscaparAtributoXml(const QString& pTexto)
{
    return EscaparXml(pTexto).replace(QLatin1Char('"'), QLatin1String("&quot;"));
}

// Numbers are written as the file format reads them, with "." and no
// thousands separator: a regional "1.234,5" would open as text or as 1.2345.
QString Numero(double pValor) { return QString::number(pValor, 'g', 15); }

QString CelulaDados(const TLinha& pLinha, const TCampoDataSet& pCampo, int pIndice)
{
    static const QString kFim = QStringLiteral("</ss:Data></ss:Cell>");
    const QVariant valor = pLinha.Valor(pIndice);
    switch (pCampo.Tipo) {
    case TTipoCampo::Inteiro:
    case TTipoCampo::Inteiro64:
        return QStringLiteral("<ss:Cell ss:StyleID=\"Numero\"><ss:Data ss:Type=\"Number\">")
               + QString::number(valor.toLongLong()) + kFim;
    case TTipoCampo::Real:
        return QStringLiteral("<ss:Cell ss:StyleID=\"Numero\"><ss:Data ss:Type=\"Number\">")
               + Numero(valor.toDouble()) + kFim;
    case TTipoCampo::Moeda:
        return QStringLiteral("<ss:Cell ss:StyleID=\"Moeda\"><ss:Data ss:Type=\"Number\">")
               + Numero(valor.toDouble()) + kFim;
    case TTipoCampo::Booleano:
        return QStringLiteral("<ss:Cell><ss:Data ss:Type=\"Boolean\">")
               + (valor.toBool() ? QStringLiteral("1") : QStringLiteral("0")) + kFim;
    case TTipoCampo::Data:
    case TTipoCampo::Hora:
        // A time keeps its date part only, the day zero.
        return QStringLiteral("<ss:Cell ss:StyleID=\"Data\"><ss:Data ss:Type=\"DateTime\">")
               + pLinha.AsDateTime(pCampo.Nome).toString(QStringLiteral("yyyy-MM-dd")) + kFim;
    case TTipoCampo::DataHora:
        return QStringLiteral("<ss:Cell ss:StyleID=\"Data\"><ss:Data ss:Type=\"DateTime\">")
               + pLinha.AsDateTime(pCampo.Nome)
                     .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"))
               + kFim;
    case TTipoCampo::Texto:
        break;
    }
    return QStringLiteral("<ss:Cell><ss:Data ss:Type=\"String\">")
           + EscaparXml(valor.toString()) + kFim;
}

// The check-box and button columns of the screens carry no data.
bool CampoExportado(const TCampoDataSet& pCampo)
{
    static const QStringList kColunasDeTela = {QStringLiteral("Ativo"),
                                               QStringLiteral("Excluir"),
                                               QStringLiteral("Remover")};
    return pCampo.Visivel && !kColunasDeTela.contains(pCampo.Nome, Qt::CaseSensitive);
}

QStringList LinhasPlanilha(const TClientDataSet& pDados)
{
    std::vector<int> campos;
    for (size_t c = 0; c < pDados.Campos().size(); ++c)
        if (CampoExportado(pDados.Campo(int(c))))
            campos.push_back(int(c));

    QStringList l = {
        QStringLiteral("<?xml version=\"1.0\"?>"),
        QStringLiteral("<ss:Workbook"),
        QStringLiteral(" xmlns:x=\"urn:schemas-microsoft-com:office:excel\""),
        QStringLiteral(" xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">"),
        QStringLiteral("<ss:Styles>"),
        QStringLiteral("<ss:Style ss:ID=\"Titulo\"><ss:Font ss:Color=\"#000000\" ss:Bold=\"1\"/></ss:Style>"),
        QStringLiteral("<ss:Style ss:ID=\"Numero\"><ss:NumberFormat ss:Format=\"General Number\"/></ss:Style>"),
        QStringLiteral("<ss:Style ss:ID=\"Moeda\"><ss:NumberFormat ss:Format=\"Currency\"/></ss:Style>"),
        QStringLiteral("<ss:Style ss:ID=\"Data\"><ss:NumberFormat ss:Format=\"General Date\"/></ss:Style>"),
        QStringLiteral("</ss:Styles>"),
        QStringLiteral("<ss:Worksheet ss:Name=\"") + EscaparAtributoXml(Aplicacao::Titulo)
            + QStringLiteral("\">"),
        QStringLiteral("<ss:Table>"),
    };

    l << QStringLiteral("<ss:Row>");
    for (int c : campos) {
        const TCampoDataSet& campo = pDados.Campo(c);
        l << QStringLiteral("<ss:Cell ss:StyleID=\"Titulo\"><ss:Data ss:Type=\"String\">")
                 + EscaparXml(campo.Rotulo.isEmpty() ? campo.Nome : campo.Rotulo)
                 + QStringLiteral("</ss:Data></ss:Cell>");
    }
    l << QStringLiteral("</ss:Row>");

    // Rows as the grid shows them, read in place: the operator's current row
    // stays where it was.
    for (int r = 0; r < pDados.QuantidadeRegistros(); ++r) {
        const TLinha linha = pDados.Linha(r);
        l << QStringLiteral("<ss:Row>");
        for (int c : campos)
            l << CelulaDados(linha, pDados.Campo(c), c);
        l << QStringLiteral("</ss:Row>");
    }

    l << QStringLiteral("</ss:Table>") << QStringLiteral("</ss:Worksheet>")
      << QStringLiteral("</ss:Workbook>");
    return l;
}

void GravarUtf16(const QString& pCaminho, const QStringList& pLinhas)
{
    QString texto;
    for (const QString& linha : pLinhas)
        texto += linha + QLatin1String("\r\n");
    QStringEncoder codificador(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray bytes = codificador.encode(texto);

    // Written aside and put in place at the end: a failed export leaves the
    // file the user chose to overwrite as it was.
    QSaveFile arquivo(pCaminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size()
        || !arquivo.commit())
        throw EErro(QStringLiteral("Não foi possível gravar o arquivo \"%1\".\r%2")
                        .arg(QDir::toNativeSeparators(pCaminho), arquivo.errorString()));
}

void RemoverPrimeira(QString& pTexto, const QString& pParte)
{
    const qsizetype p = pTexto.indexOf(pParte);
    if (p >= 0)
        pTexto.remove(p, pParte.size());
}

}  // namespace

void ExportarExcel(TClientDataSet& pDados)
{
    const QString caminho = Prompts().EscolherArquivoSalvar(
        QStringLiteral("Exportar Consulta"), QDir::currentPath(),
        QStringLiteral("Planilha Excel|*.xls"), QStringLiteral("xls"));
    if (caminho.isEmpty())
        return;
    GravarUtf16(caminho, LinhasPlanilha(pDados));
    Prompts().Informar(QStringLiteral("Exportação realizada com sucesso!"),
                       QStringLiteral("Sucesso"), TIcone::Informacao);
}

// The sort list keeps each name between blanks, so that finding " Cod " never
// matches inside " Codigo ".
void OrdenarPorColuna(TClientDataSet& pDados, const QString& pCampo)
{
    const QString chave = QLatin1Char(' ') + pCampo + QLatin1Char(' ');
    QString lista = pDados.IndexFieldNames();
    if (lista.trimmed().isEmpty()) {
        lista = chave;
    } else if (lista != chave) {
        if (lista.startsWith(chave))
            RemoverPrimeira(lista, chave + QLatin1Char(';'));
        else
            RemoverPrimeira(lista, QLatin1Char(';') + chave);
        lista = chave + QLatin1Char(';') + lista;
    }
    pDados.SetIndexFieldNames(lista);
}
