#include "infra/uClientDataSet.h"
#include "infra/uErro.h"
#include "infra/uFuncoes.h"
#include "tests/fixtures/uPromptsRoteiro.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

QByteArray Ler(const QString& pCaminho)
{
    QFile f(pCaminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// UTF-16LE with a byte order mark, spelled out byte by byte.
QByteArray Utf16ComBom(const QString& pTexto)
{
    QByteArray r("\xFF\xFE", 2);
    for (QChar c : pTexto) {
        r.append(char(c.unicode() & 0xFF));
        r.append(char(c.unicode() >> 8));
    }
    return r;
}

// A leftovers list with one field of every kind, a screen column ("Ativo")
// and a hidden field.
void MontarDados(TClientDataSet& d)
{
    d.AdicionarCampo("cdProduto", TTipoCampo::Inteiro64);
    d.AdicionarCampo("nmProduto", TTipoCampo::Texto, 255);
    d.AdicionarCampo("Ativo", TTipoCampo::Inteiro);
    d.AdicionarCampo("nmOculto", TTipoCampo::Texto);
    d.AdicionarCampo("vlPeso", TTipoCampo::Real);
    d.AdicionarCampo("vlPreco", TTipoCampo::Moeda);
    d.AdicionarCampo("flConferido", TTipoCampo::Booleano);
    d.AdicionarCampo("dtVencimento", TTipoCampo::Data);
    d.AdicionarCampo("hrInicio", TTipoCampo::Hora);
    d.AdicionarCampo("dtConferencia", TTipoCampo::DataHora);
    d.DefinirRotulo("cdProduto", "Código");
    d.DefinirRotulo("nmProduto", "Produto <P&D>");
    d.DefinirVisivel("nmOculto", false);
    d.CriarDataSet();
    d.Adicionar({{"cdProduto", 123},
                 {"nmProduto", QString("Caixa & <Tampa>\x01\x1F fim")},
                 {"Ativo", 1},
                 {"nmOculto", "segredo"},
                 {"vlPeso", 1234.5},
                 {"vlPreco", 12.5},
                 {"flConferido", true},
                 {"dtVencimento", QDate(2024, 3, 5)},
                 {"hrInicio", QTime(8, 30)},
                 {"dtConferencia", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 123))}});
    d.Adicionar();  // all null
    d.Adicionar({{"cdProduto", 999}, {"nmProduto", "fora do filtro"}});
    d.DefinirFiltro([](const TLinha& l) { return l.AsInt64("cdProduto") != 999; });
    d.DefinirFiltrado(true);
}

const char* const kCabecalho[] = {
    "<?xml version=\"1.0\"?>",
    "<ss:Workbook",
    " xmlns:x=\"urn:schemas-microsoft-com:office:excel\"",
    " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">",
    "<ss:Styles>",
    "<ss:Style ss:ID=\"Titulo\"><ss:Font ss:Color=\"#000000\" ss:Bold=\"1\"/></ss:Style>",
    "<ss:Style ss:ID=\"Numero\"><ss:NumberFormat ss:Format=\"General Number\"/></ss:Style>",
    "<ss:Style ss:ID=\"Moeda\"><ss:NumberFormat ss:Format=\"Currency\"/></ss:Style>",
    "<ss:Style ss:ID=\"Data\"><ss:NumberFormat ss:Format=\"General Date\"/></ss:Style>",
    "</ss:Styles>",
    "<ss:Worksheet ss:Name=\"D8 EDO - Conferência\">",
    "<ss:Table>",
};

QString Titulo(const char* t)
{
    return QString::fromUtf8("<ss:Cell ss:StyleID=\"Titulo\"><ss:Data ss:Type=\"String\">%1"
                             "</ss:Data></ss:Cell>")
        .arg(QString::fromUtf8(t));
}

QString Celula(const char* pAbertura, const char* pValor)
{
    return QString::fromUtf8(pAbertura) + QString::fromUtf8(pValor)
           + QStringLiteral("</ss:Data></ss:Cell>");
}

const char* const kNumero = "<ss:Cell ss:StyleID=\"Numero\"><ss:Data ss:Type=\"Number\">";
const char* const kMoeda = "<ss:Cell ss:StyleID=\"Moeda\"><ss:Data ss:Type=\"Number\">";
const char* const kTexto = "<ss:Cell><ss:Data ss:Type=\"String\">";
const char* const kLogico = "<ss:Cell><ss:Data ss:Type=\"Boolean\">";
const char* const kData = "<ss:Cell ss:StyleID=\"Data\"><ss:Data ss:Type=\"DateTime\">";

QStringList LinhasEsperadas()
{
    QStringList l;
    for (const char* c : kCabecalho)
        l << QString::fromUtf8(c);
    l << "<ss:Row>" << Titulo("Código") << Titulo("Produto &lt;P&amp;D&gt;")
      << Titulo("vlPeso") << Titulo("vlPreco") << Titulo("flConferido")
      << Titulo("dtVencimento") << Titulo("hrInicio") << Titulo("dtConferencia") << "</ss:Row>";
    l << "<ss:Row>" << Celula(kNumero, "123")
      << Celula(kTexto, "Caixa &amp; &lt;Tampa&gt; fim")
      << Celula(kNumero, "1234.5") << Celula(kMoeda, "12.5") << Celula(kLogico, "1")
      << Celula(kData, "2024-03-05") << Celula(kData, "1899-12-30")
      << Celula(kData, "2024-03-05T14:07:09.123") << "</ss:Row>";
    l << "<ss:Row>" << Celula(kNumero, "0") << Celula(kTexto, "") << Celula(kNumero, "0") << Celula(kMoeda, "0") << Celula(kLogico, "0")
      << Celula(kData, "1899-12-30") << Celula(kData, "1899-12-30")
      << Celula(kData, "1899-12-30T00:00:00.000") << "</ss:Row>";
    l << "</ss:Table>" << "</ss:Worksheet>" << "</ss:Workbook>";
    return l;
}

class Exportacao : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FPasta.isValid()); }
    void TearDown() override { QLocale::setDefault(FLocaleOriginal); }

    QTemporaryDir FPasta;
    QLocale FLocaleOriginal;
};

TEST_F(Exportacao, WritesTheSpreadsheetBytesWhateverTheRegionalNumberFormat)
{
    const QLocale locais[] = {QLocale(QLocale::German, QLocale::Germany),
                              QLocale(QLocale::Portuguese, QLocale::Brazil)};
    for (const QLocale& local : locais) {
        QLocale::setDefault(local);
        TClientDataSet d;
        MontarDados(d);
        d.IrPara(1);
        const QString caminho = FPasta.filePath(local.name() + ".xls");
        TPromptsRoteiro prompts;
        prompts.ResponderArquivo(caminho);

        ExportarExcel(d);

        EXPECT_EQ(prompts.UltimoDialogoArquivo,
                  QStringList({"Exportar Consulta", QDir::currentPath(), "Planilha Excel|*.xls",
                               "xls"}));
        const QByteArray esperado = Utf16ComBom(LinhasEsperadas().join("\r\n") + "\r\n");
        const QByteArray escrito = Ler(caminho);
        EXPECT_EQ(escrito, esperado) << local.name().toStdString() << "\n"
                                     << QString::fromUtf16(
                                            reinterpret_cast<const char16_t*>(escrito.constData() + 2),
                                            (escrito.size() - 2) / 2)
                                            .toStdString();
        // The escaped name reads back as the text it was, minus what XML cannot hold.
        QXmlStreamReader xml(escrito);
        QStringList textos;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement
                && xml.name() == QLatin1String("Data"))
                textos << xml.readElementText();
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_TRUE(textos.contains("Caixa & <Tampa> fim")) << textos.join('|').toStdString();
        EXPECT_TRUE(textos.contains("Produto <P&D>"));

        ASSERT_EQ(prompts.Mensagens().size(), 1u);
        const auto& m = prompts.Mensagens()[0];
        EXPECT_EQ(m.Tipo, "informacao");
        EXPECT_EQ(m.Texto, "Exportação realizada com sucesso!");
        EXPECT_EQ(m.Titulo, "Sucesso");
        EXPECT_EQ(m.Icone, TIcone::Informacao);
        EXPECT_EQ(d.RegistroAtual(), 1) << "export moved the operator's current row";
    }
}

// Field names are unique without regard to case, so each name is tried in a
// set of its own.
TEST_F(Exportacao, OnlyTheScreenColumnsNamedExactlySoAreLeftOut)
{
    const std::pair<const char*, bool> casos[] = {
        {"Ativo", false}, {"Excluir", false}, {"Remover", false},
        {"ativo", true},  {"EXCLUIR", true},  {"Removido", true},
    };
    for (const auto& [nome, exportado] : casos) {
        TClientDataSet d;
        d.AdicionarCampo("cdProduto", TTipoCampo::Inteiro);
        d.AdicionarCampo(nome, TTipoCampo::Inteiro);
        d.CriarDataSet();
        d.Adicionar({{"cdProduto", 1}, {nome, 2}});
        const QString caminho = FPasta.filePath(QString(nome) + ".xls");
        TPromptsRoteiro prompts;
        prompts.ResponderArquivo(caminho);

        ExportarExcel(d);

        const QByteArray escrito = Ler(caminho);
        const QString texto = QString::fromUtf16(
            reinterpret_cast<const char16_t*>(escrito.constData() + 2), (escrito.size() - 2) / 2);
        EXPECT_EQ(texto.contains(Titulo(nome)), exportado) << nome;
        EXPECT_EQ(texto.contains(Celula(kNumero, "2")), exportado) << nome;
        EXPECT_TRUE(texto.contains(Titulo("cdProduto"))) << nome;
    }
}

TEST_F(Exportacao, CancellingTheDialogWritesNothingAndSaysNothing)
{
    TClientDataSet d;
    MontarDados(d);
    TPromptsRoteiro prompts;  // no file scripted: the dialog is cancelled

    ExportarExcel(d);

    EXPECT_EQ(prompts.UltimoDialogoArquivo.value(0), "Exportar Consulta");
    EXPECT_TRUE(prompts.Mensagens().empty());
    EXPECT_TRUE(QDir(FPasta.path()).isEmpty());
}

TEST_F(Exportacao, AFileThatCannotBeWrittenRaisesAndShowsNoSuccess)
{
    TClientDataSet d;
    MontarDados(d);
    const QString caminho = FPasta.filePath("naoExiste/planilha.xls");
    TPromptsRoteiro prompts;
    prompts.ResponderArquivo(caminho);

    try {
        ExportarExcel(d);
        ADD_FAILURE() << "no error raised";
    } catch (const EErro& e) {
        EXPECT_TRUE(e.Mensagem().contains(QDir::toNativeSeparators(caminho)))
            << e.what();
    }
    EXPECT_TRUE(prompts.Mensagens().empty());
    EXPECT_FALSE(QFile::exists(caminho));
}

// Clicking column titles: each click puts its column first and keeps the
// earlier ones behind it.
TEST(OrdenarPorColuna, ClickedColumnBecomesTheFirstKey)
{
    struct Caso {
        std::vector<const char*> Cliques;
        const char* Lista;
    } casos[] = {
        {{"A"}, " A "},
        {{"A", "B"}, " B ; A "},
        {{"A", "B", "A"}, " A ; B "},
        {{"A", "B", "A", "A"}, " A ; B "},
        {{"A", "B", "Cod", "B"}, " B ; Cod ; A "},
        {{"Cod", "Codigo"}, " Codigo ; Cod "},
        {{"Codigo", "Cod", "Codigo"}, " Codigo ; Cod "},
        {{"Cod", "Codigo", "Cod"}, " Cod ; Codigo "},
    };
    for (const Caso& c : casos) {
        TClientDataSet d;
        for (const char* campo : {"A", "B", "Cod", "Codigo"})
            d.AdicionarCampo(campo, TTipoCampo::Inteiro);
        d.CriarDataSet();
        QString cliques;
        for (const char* campo : c.Cliques) {
            OrdenarPorColuna(d, campo);
            cliques += QString(campo) + ' ';
        }
        EXPECT_EQ(d.IndexFieldNames(), QString(c.Lista)) << cliques.toStdString();
    }
}

TEST(OrdenarPorColuna, RowsFollowTheClickedKeys)
{
    TClientDataSet d;
    d.AdicionarCampo("A", TTipoCampo::Inteiro);
    d.AdicionarCampo("B", TTipoCampo::Inteiro);
    d.CriarDataSet();
    const std::pair<int, int> linhas[] = {{2, 1}, {1, 2}, {2, 0}, {1, 1}};
    for (const auto& [a, b] : linhas)
        d.Adicionar({{"A", a}, {"B", b}});
    auto ordem = [&] {
        QStringList r;
        for (int i = 0; i < d.QuantidadeRegistros(); ++i)
            r << QString("%1%2").arg(d.Linha(i).AsInteger("A")).arg(d.Linha(i).AsInteger("B"));
        return r.join(' ');
    };

    OrdenarPorColuna(d, "A");
    EXPECT_EQ(ordem(), "12 11 21 20");
    OrdenarPorColuna(d, "B");
    EXPECT_EQ(ordem(), "20 11 21 12");
    OrdenarPorColuna(d, "A");
    EXPECT_EQ(ordem(), "11 12 20 21");
    EXPECT_THROW(OrdenarPorColuna(d, "C"), EErro);
}

}  // namespace
