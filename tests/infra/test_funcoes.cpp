#include "infra/uAplicacao.h"
#include "infra/uErro.h"
#include "infra/uFuncoes.h"
#include "infra/uSomErro.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// ---------------------------------------------------------------- addresses

struct TCasoEndereco {
    const char* Descricao;
    const char* Codigo;
    const char* Mascara;
    const char* Esperado;
};

// Names the case in test listings (instead of its bytes).
void PrintTo(const TCasoEndereco& pCaso, std::ostream* pSaida) { *pSaida << pCaso.Descricao; }

class FormatarEnderecoMascaraTeste : public ::testing::TestWithParam<TCasoEndereco> {};

TEST_P(FormatarEnderecoMascaraTeste, Formata)
{
    const TCasoEndereco& caso = GetParam();
    EXPECT_EQ(FormatarEnderecoMascara(QString::fromUtf8(caso.Codigo), QString::fromUtf8(caso.Mascara)),
              QString::fromUtf8(caso.Esperado))
        << caso.Descricao;
}

const TCasoEndereco cEnderecos[] = {
    {"letters coded as two digits", "01020304", "LL.00.00;0;_", "AB.03.04"},
    {"last letter", "26", "L;0;_", "Z"},
    {"99 kept at a letter position", "0199", "00.L;0;_", "01.99"},
    {"lower-case positions copy one character", "ab12", "ll.00;0;_", "ab.12"},
    {"empty mask", "01020304", "", "01020304"},
    {"blank mask", "01020304", "   ", "01020304"},
    {"empty code", "", "LL.00.00;0;_", ""},
    {"blank code", "  ", "LL.00.00;0;_", "  "},
    {"mask without fields has no pattern", "01020304", "LL.00.00", "__.__.__"},
    {"literals expected in the code", "01020304", "LL.00.00;1;_", "AB.__.__"},
    // Codes shorter than the pattern: the missing part shows as blanks.
    {"two digit positions missing", "010203", "LL.00.00;0;_", "AB.03.__"},
    {"letters only", "0102", "LL.00.00;0;_", "AB.__.__"},
    {"one digit left at a letter position", "010", "LL.00.00;0;_", "A_.__.__"},
    {"odd digit after the letters", "01020", "LL.00.00;0;_", "AB.0_.__"},
    {"code longer than the pattern", "0102030405", "LL.00.00;0;_", "AB.03.04"},
};

INSTANTIATE_TEST_SUITE_P(Casos, FormatarEnderecoMascaraTeste, ::testing::ValuesIn(cEnderecos));

TEST(FormatarEnderecoMascara, LetraQueNaoENumeroLevantaErroDeConversao)
{
    const struct {
        const char* Codigo;
        const char* Mensagem;
    } casos[] = {
        {"x1020304", "'x1' is not a valid integer value"},
        {"0A020304", "'0A' is not a valid integer value"},
        {"01 10304", "' 1' is not a valid integer value"},
    };
    for (const auto& caso : casos) {
        try {
            FormatarEnderecoMascara(QString::fromUtf8(caso.Codigo), QStringLiteral("LL.00.00;0;_"));
            ADD_FAILURE() << "no error for " << caso.Codigo;
        } catch (const EErro& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(caso.Mensagem));
        }
    }
}

// ---------------------------------------------------------------- scrambler

TEST(EmbaralharTexto, ChavePadraoDaValorConhecidoESeDesfaz)
{
    QTemporaryDir pasta;  // no station file: the built-in key
    ASSERT_TRUE(pasta.isValid());
    Aplicacao::DefinirPasta(pasta.path());

    EXPECT_EQ(EmbaralharTexto(QStringLiteral("846")), QStringLiteral("($&"));
    EXPECT_EQ(EmbaralharTexto(QStringLiteral("($&")), QStringLiteral("846"));

    Aplicacao::DefinirPasta(QString());
}

TEST(EmbaralharTexto, CadaCaractereDaChaveEUmaPassagem)
{
    // Two equal key characters cancel each other out.
    EXPECT_EQ(EmbaralharTexto(QStringLiteral("abc"), QStringLiteral("QQ")), QStringLiteral("abc"));
    EXPECT_EQ(EmbaralharTexto(QStringLiteral("abc"), QStringLiteral("\x01")), QStringLiteral("`cb"));
    EXPECT_EQ(EmbaralharTexto(QStringLiteral("abc"), QString()), QStringLiteral("abc"));
}

TEST(EmbaralharTexto, IdaEVoltaComTextoEChaveNaoAscii)
{
    const QString chave = QStringLiteral("Chave-çã€\u4e2d");
    for (const QString& texto : {QStringLiteral("Senha123"), QStringLiteral("Ação ç €"), QString()}) {
        const QString embaralhado = EmbaralharTexto(texto, chave);
        EXPECT_EQ(embaralhado.size(), texto.size());
        if (!texto.isEmpty()) {
            EXPECT_NE(embaralhado, texto);
        }
        EXPECT_EQ(EmbaralharTexto(embaralhado, chave), texto);
    }
}

// ---------------------------------------------------------------- filters

TEST(FiltrosDeTexto, SomenteLetrasNumeros)
{
    EXPECT_EQ(SomenteLetrasNumeros(QStringLiteral("Lacre-Nº 12.345/çã ABz")), QStringLiteral("LacreN12345ABz"));
    EXPECT_EQ(SomenteLetrasNumeros(QStringLiteral("é ñ ü !?")), QString());
}

TEST(FiltrosDeTexto, RemoverEspacos)
{
    EXPECT_EQ(RemoverEspacos(QStringLiteral(" 7891 234567890 ")), QStringLiteral("7891234567890"));
    EXPECT_EQ(RemoverEspacos(QStringLiteral("\t789 1\r\n")), QStringLiteral("7891"));
    EXPECT_EQ(RemoverEspacos(QStringLiteral("   ")), QString());
}

TEST(ValidarTeclaNumerica, DeixaPassarSoDigitosERetrocesso)
{
    const struct {
        char16_t Tecla;
        bool Aceita;
    } casos[] = {
        {u'0', true}, {u'5', true}, {u'9', true}, {u'\b', true},
        {u'-', false}, {u',', false}, {u'.', false}, {u'a', false}, {u'Z', false},
        {u' ', false}, {u'\r', false}, {u'\u0661', false},  // Arabic-Indic one
    };
    for (const auto& caso : casos) {
        QChar tecla(caso.Tecla);
        ValidarTeclaNumerica(tecla);
        EXPECT_EQ(tecla, caso.Aceita ? QChar(caso.Tecla) : QChar(0)) << int(caso.Tecla);
    }
}

TEST(ObterVersao, QuatroNumerosSeparadosPorPonto)
{
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,2}\\.\\d{1,2}\\.\\d{1,2}\\.\\d{1,2}$"))
                    .match(ObterVersao())
                    .hasMatch())
        << ObterVersao().toStdString();
}

// ---------------------------------------------------------------- error sound

QByteArray Wav(quint16 pFormato, quint16 pCanais, quint32 pTaxa, quint16 pBits,
               const QByteArray& pAmostras, const QByteArray& pAntesDosDados = QByteArray())
{
    auto u16 = [](quint16 v) { QByteArray b(2, 0); qToLittleEndian(v, b.data()); return b; };
    auto u32 = [](quint32 v) { QByteArray b(4, 0); qToLittleEndian(v, b.data()); return b; };
    const quint16 bloco = quint16(pCanais * pBits / 8);
    QByteArray corpo = "WAVE";
    corpo += "fmt " + u32(16) + u16(pFormato) + u16(pCanais) + u32(pTaxa) + u32(pTaxa * bloco)
        + u16(bloco) + u16(pBits);
    corpo += pAntesDosDados;
    corpo += "data" + u32(quint32(pAmostras.size())) + pAmostras;
    return "RIFF" + u32(quint32(corpo.size())) + corpo;
}

TEST(LerWavPcm, LeFormatoEAmostras)
{
    const QByteArray amostras("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
    // An odd-sized chunk before the data is skipped with its padding byte.
    const QByteArray lista = QByteArrayLiteral("LIST\x03\x00\x00\x00" "abc" "\x00");
    const auto som = LerWavPcm(Wav(1, 2, 44100, 16, amostras, lista));
    ASSERT_TRUE(som.has_value());
    EXPECT_EQ(som->Canais, 2);
    EXPECT_EQ(som->Taxa, 44100);
    EXPECT_EQ(som->BitsPorAmostra, 16);
    EXPECT_EQ(som->Amostras, amostras);
}

TEST(LerWavPcm, DadosCortadosFicamComQuadrosInteiros)
{
    // The data chunk claims more than the file holds, and ends mid-frame.
    QByteArray arquivo = Wav(1, 2, 8000, 16, QByteArray(10, 'x'));
    arquivo.chop(1);
    const auto som = LerWavPcm(arquivo);
    ASSERT_TRUE(som.has_value());
    EXPECT_EQ(som->Amostras.size(), 8);
}

TEST(LerWavPcm, RecusaOQueNaoSabeTocar)
{
    const QByteArray amostras(16, '\x80');
    QByteArray semDados = Wav(1, 1, 8000, 8, amostras);
    semDados.truncate(semDados.indexOf("data"));
    QByteArray fmtCortado = Wav(1, 1, 8000, 8, amostras).left(30);
    QByteArray blocoErrado = Wav(1, 2, 8000, 16, amostras);
    blocoErrado[32] = 3;  // block align of 3 bytes for 2 x 16 bits

    const struct {
        const char* Descricao;
        QByteArray Arquivo;
    } casos[] = {
        {"empty", QByteArray()},
        {"garbage", QByteArray("not a wave file at all, just text")},
        {"RIFF without WAVE", QByteArrayLiteral("RIFF\x04\x00\x00\x00" "AVI ")},
        {"float samples", Wav(3, 1, 8000, 32, amostras)},
        {"24-bit samples", Wav(1, 1, 8000, 24, amostras)},
        {"no channels", Wav(1, 0, 8000, 8, amostras)},
        {"no data chunk", semDados},
        {"fmt chunk cut short", fmtCortado},
        {"block align disagrees", blocoErrado},
        {"no samples", Wav(1, 1, 8000, 8, QByteArray())},
        {"huge chunk size", QByteArrayLiteral("RIFF\xff\xff\xff\xff" "WAVEfmt \xff\xff\xff\xff")},
    };
    for (const auto& caso : casos)
        EXPECT_FALSE(LerWavPcm(caso.Arquivo).has_value()) << caso.Descricao;
}

class TocarSomErroTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FPasta.isValid());
        Aplicacao::DefinirPasta(FPasta.path());
        DefinirBipeSistema([this] { ++FBipes; });
    }

    void TearDown() override
    {
        DefinirBipeSistema(nullptr);
        Aplicacao::DefinirPasta(QString());
    }

    void GravarErroWav(const QByteArray& pConteudo)
    {
        QFile arquivo(FPasta.filePath(QStringLiteral("erro.wav")));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(pConteudo);
    }

    QTemporaryDir FPasta;
    int FBipes = 0;
};

TEST_F(TocarSomErroTeste, SemArquivoTocaOBipe)
{
    TocarSomErro();
    EXPECT_EQ(FBipes, 1);
}

TEST_F(TocarSomErroTeste, ArquivoDanificadoTocaOBipe)
{
    GravarErroWav(QByteArrayLiteral("RIFF\x10\x00\x00\x00" "WAVEfmt \xff\xff"));
    TocarSomErro();
    EXPECT_EQ(FBipes, 1);
}

TEST_F(TocarSomErroTeste, SomValidoNaoPrendeQuemChama)
{
    // Three seconds of silence: played on its own thread where there is a
    // sound device, else the beep; either way the caller goes on at once.
    GravarErroWav(Wav(1, 1, 8000, 8, QByteArray(3 * 8000, '\x80')));
    QElapsedTimer relogio;
    relogio.start();
    TocarSomErro();
    EXPECT_LT(relogio.elapsed(), 1000);
    EXPECT_LE(FBipes, 1);
}

TEST_F(TocarSomErroTeste, PastaComONomeDoArquivoTocaOBipe)
{
    ASSERT_TRUE(QDir(FPasta.path()).mkdir(QStringLiteral("erro.wav")));
    TocarSomErro();
    EXPECT_EQ(FBipes, 1);
}

}  // namespace
