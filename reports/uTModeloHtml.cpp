#include "reports/uTModeloHtml.h"

#include "infra/uClientDataSet.h"
#include "infra/uErro.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

struct TModeloHtml::TNo {
    enum class TTipo { Texto, Campo, Parametro, Sistema, Soma, Contar, Repetir, Se, Senao };
    TTipo Tipo = TTipo::Texto;
    QString Texto;    // literal HTML; for tags, the tag as written (for messages)
    QString Conexao;  // as written; looked up without regard to case
    QString Nome;     // field, parameter or system value
    QString Formato;
    // The link of a block: only the rows whose CampoDetalhe equals
    // CampoMestre of ConexaoMestre's row.
    QString CampoDetalhe, ConexaoMestre, CampoMestre;
    std::vector<TNo> Filhos;
    int Linha = 0;
};

namespace {

using TNo = TModeloHtml::TNo;
using TTipo = TModeloHtml::TNo::TTipo;

const QString kIdentificador = QStringLiteral("[A-Za-z_][A-Za-z0-9_]*");

QRegularExpression Expressao(const QString& pPadrao)
{
    return QRegularExpression(QStringLiteral("^") + QString(pPadrao).replace(QStringLiteral("ID"), kIdentificador)
                              + QStringLiteral("$"));
}

bool EhNumero(TTipoCampo pTipo)
{
    return pTipo == TTipoCampo::Inteiro || pTipo == TTipoCampo::Inteiro64 || pTipo == TTipoCampo::Real
           || pTipo == TTipoCampo::Moeda;
}

bool EhData(TTipoCampo pTipo)
{
    return pTipo == TTipoCampo::Data || pTipo == TTipoCampo::Hora || pTipo == TTipoCampo::DataHora;
}

// Number formats: "0", "0.00", "#,##0", "#,##0.00" (the separators as the
// workstation writes them).
bool FormatoNumerico(const QString& pFormato)
{
    static const QRegularExpression padrao(QStringLiteral("^(#,##)?0(\\.0+)?$"));
    return padrao.match(pFormato).hasMatch();
}

QString FormatarNumero(double pValor, const QString& pFormato)
{
    const int ponto = pFormato.indexOf(QLatin1Char('.'));
    const int casas = ponto < 0 ? 0 : int(pFormato.size()) - ponto - 1;
    QLocale local;
    local.setNumberOptions(pFormato.startsWith(QLatin1Char('#'))
                               ? local.numberOptions() & ~QLocale::NumberOptions(QLocale::OmitGroupSeparator)
                               : local.numberOptions() | QLocale::OmitGroupSeparator);
    return local.toString(pValor, 'f', casas);
}

// A number as the grids show one of its type, for aggregates without a format.
QString TextoNumero(double pValor, TTipoCampo pTipo)
{
    if (pTipo == TTipoCampo::Inteiro || pTipo == TTipoCampo::Inteiro64)
        return QString::number(qint64(std::llround(pValor)));
    if (pTipo == TTipoCampo::Moeda)
        return FormatarNumero(pValor, QStringLiteral("0.00"));
    QLocale local;
    local.setNumberOptions(local.numberOptions() | QLocale::OmitGroupSeparator);
    return local.toString(pValor, 'g', 15);
}

QString FormatarValor(const QVariant& pValor, TTipoCampo pTipo, const QString& pFormato)
{
    if (pValor.isNull())
        return QString();
    const QLocale local;
    switch (pTipo) {
    case TTipoCampo::Data: return local.toString(pValor.toDate(), pFormato);
    case TTipoCampo::Hora: return local.toString(pValor.toTime(), pFormato);
    case TTipoCampo::DataHora: return local.toString(pValor.toDateTime(), pFormato);
    default: return FormatarNumero(pValor.toDouble(), pFormato);
    }
}

bool Iguais(const QVariant& a, const QVariant& b)
{
    return !a.isNull() && !b.isNull() && a.toString() == b.toString();
}

// ------------------------------------------------------------------ parser

class TLeitor {
public:
    TLeitor(const QString& pTexto, int pPrimeiraLinha, bool pRodape)
        : FTexto(pTexto), FPrimeiraLinha(pPrimeiraLinha), FRodape(pRodape)
    {
    }

    std::vector<TNo> Ler()
    {
        std::vector<TNo> raiz;
        Ler(raiz, nullptr);
        return raiz;
    }

private:
    [[noreturn]] void Falhar(int pLinha, const QString& pMensagem) const
    {
        throw EErro(QStringLiteral("linha %1: %2").arg(pLinha).arg(pMensagem));
    }

    int LinhaEm(int pPosicao) const
    {
        return FPrimeiraLinha + int(QStringView(FTexto).left(pPosicao).count(QLatin1Char('\n')));
    }

    // Reads nodes into pNos up to the tag that closes pBloco (true) or the
    // end of the text (false).
    bool Ler(std::vector<TNo>& pNos, const TNo* pBloco)
    {
        while (FPosicao < FTexto.size()) {
            const int abre = int(FTexto.indexOf(QLatin1String("{{"), FPosicao));
            if (abre < 0) {
                Literal(pNos, FTexto.mid(FPosicao));
                FPosicao = int(FTexto.size());
                break;
            }
            Literal(pNos, FTexto.mid(FPosicao, abre - FPosicao));
            const int linha = LinhaEm(abre);
            const int fecha = int(FTexto.indexOf(QLatin1String("}}"), abre + 2));
            if (fecha < 0)
                Falhar(linha, QStringLiteral("\"{{\" sem \"}}\"."));
            const QString tag = FTexto.mid(abre + 2, fecha - abre - 2).trimmed();
            FPosicao = fecha + 2;
            if (tag.startsWith(QLatin1Char('/'))) {
                if (!pBloco || tag.mid(1).trimmed().compare(NomeBloco(pBloco->Tipo), Qt::CaseInsensitive) != 0)
                    Falhar(linha, QStringLiteral("{{%1}} sem o bloco que ele fecha.").arg(tag));
                return true;
            }
            TNo no = Tag(tag, linha);
            if (no.Tipo == TTipo::Repetir || no.Tipo == TTipo::Se || no.Tipo == TTipo::Senao) {
                FBlocos.push_back(&no);
                if (!Ler(no.Filhos, &no))
                    Falhar(no.Linha, QStringLiteral("{{%1}} sem {{/%2}}.").arg(no.Texto, NomeBloco(no.Tipo)));
                FBlocos.pop_back();
            }
            pNos.push_back(std::move(no));
        }
        return false;
    }

    static QString NomeBloco(TTipo pTipo)
    {
        return pTipo == TTipo::Repetir ? QStringLiteral("repetir")
               : pTipo == TTipo::Se    ? QStringLiteral("se")
                                       : QStringLiteral("senao");
    }

    static void Literal(std::vector<TNo>& pNos, const QString& pTexto)
    {
        if (pTexto.isEmpty())
            return;
        TNo no;
        no.Texto = pTexto;
        pNos.push_back(std::move(no));
    }

    TNo Tag(const QString& pTag, int pLinha)
    {
        static const QRegularExpression bloco = Expressao(
            QStringLiteral("#(repetir|se|senao)\\s+(ID)(?:\\s+(ID)\\s*=\\s*(ID)\\.(ID))?"));
        static const QRegularExpression soma = Expressao(QStringLiteral("soma\\s+(ID)\\.(ID)"));
        static const QRegularExpression contar = Expressao(QStringLiteral("contar\\s+(ID)"));
        static const QRegularExpression qualificado = Expressao(QStringLiteral("(ID)\\.(ID)"));
        static const QRegularExpression simples = Expressao(QStringLiteral("(ID)"));

        TNo no;
        no.Linha = pLinha;
        no.Texto = pTag;
        QRegularExpressionMatch m = bloco.match(pTag);
        if (m.hasMatch()) {
            const QString tipo = m.captured(1);
            no.Tipo = tipo == QLatin1String("repetir") ? TTipo::Repetir
                      : tipo == QLatin1String("se")    ? TTipo::Se
                                                       : TTipo::Senao;
            no.Conexao = m.captured(2);
            if (m.lastCapturedIndex() >= 5) {
                no.CampoDetalhe = m.captured(3);
                no.ConexaoMestre = m.captured(4);
                no.CampoMestre = m.captured(5);
            }
            return no;
        }

        const int barra = int(pTag.indexOf(QLatin1Char('|')));
        const QString valor = (barra < 0 ? pTag : pTag.left(barra)).trimmed();
        no.Formato = barra < 0 ? QString() : pTag.mid(barra + 1).trimmed();
        if (barra >= 0 && no.Formato.isEmpty())
            Falhar(pLinha, QStringLiteral("{{%1}}: formato vazio.").arg(pTag));

        if ((m = soma.match(valor)).hasMatch()) {
            no.Tipo = TTipo::Soma;
            no.Conexao = m.captured(1);
            no.Nome = m.captured(2);
        } else if ((m = contar.match(valor)).hasMatch()) {
            no.Tipo = TTipo::Contar;
            no.Conexao = m.captured(1);
        } else if ((m = qualificado.match(valor)).hasMatch()) {
            const QString prefixo = m.captured(1);
            no.Nome = m.captured(2);
            if (prefixo.compare(QLatin1String("Param"), Qt::CaseInsensitive) == 0)
                no.Tipo = TTipo::Parametro;
            else if (prefixo.compare(QLatin1String("Sistema"), Qt::CaseInsensitive) == 0)
                no.Tipo = TTipo::Sistema;
            else {
                no.Tipo = TTipo::Campo;
                no.Conexao = prefixo;
            }
        } else if ((m = simples.match(valor)).hasMatch()) {
            no.Tipo = TTipo::Campo;
            no.Nome = m.captured(1);
            no.Conexao = ConexaoDoBloco();
            if (no.Conexao.isEmpty())
                Falhar(pLinha, QStringLiteral("{{%1}}: campo sem conexão fora de um {{#repetir}}.").arg(pTag));
        } else {
            Falhar(pLinha, QStringLiteral("{{%1}} não é uma marcação conhecida.").arg(pTag));
        }

        if (no.Tipo == TTipo::Sistema) {
            static const QStringList corpo = {QStringLiteral("DataHora"), QStringLiteral("Titulo")};
            static const QStringList pagina = {QStringLiteral("Pagina"), QStringLiteral("Paginas")};
            if (pagina.contains(no.Nome, Qt::CaseInsensitive) && !FRodape)
                Falhar(pLinha, QStringLiteral("{{%1}} só pode ser usado no rodapé.").arg(pTag));
            if (!corpo.contains(no.Nome, Qt::CaseInsensitive) && !pagina.contains(no.Nome, Qt::CaseInsensitive))
                Falhar(pLinha, QStringLiteral("{{%1}}: valor do sistema desconhecido.").arg(pTag));
        }
        if ((no.Tipo == TTipo::Sistema || no.Tipo == TTipo::Parametro) && !no.Formato.isEmpty())
            Falhar(pLinha, QStringLiteral("{{%1}}: textos não têm formato.").arg(pTag));
        if ((no.Tipo == TTipo::Soma || no.Tipo == TTipo::Contar) && !no.Formato.isEmpty()
            && !FormatoNumerico(no.Formato))
            Falhar(pLinha, QStringLiteral("{{%1}}: formato de número inválido.").arg(pTag));
        return no;
    }

    QString ConexaoDoBloco() const
    {
        for (auto i = FBlocos.rbegin(); i != FBlocos.rend(); ++i)
            if ((*i)->Tipo == TTipo::Repetir)
                return (*i)->Conexao;
        return QString();
    }

    const QString& FTexto;
    int FPrimeiraLinha;
    bool FRodape;
    int FPosicao = 0;
    std::vector<const TNo*> FBlocos;
};

// --------------------------------------------------------------- filling

class TPreenchimento {
public:
    explicit TPreenchimento(const TDadosModelo& pDados) : FDados(pDados) {}

    void Validar(const std::vector<TNo>& pNos) const
    {
        for (const TNo& no : pNos)
            Validar(no);
    }

    void Preencher(const std::vector<TNo>& pNos, QString& pSaida)
    {
        for (const TNo& no : pNos)
            Preencher(no, pSaida);
    }

private:
    [[noreturn]] static void Falhar(const TNo& pNo, const QString& pMensagem)
    {
        throw EErro(QStringLiteral("linha %1, {{%2}}: %3").arg(pNo.Linha).arg(pNo.Texto, pMensagem));
    }

    const TClientDataSet& Conexao(const TNo& pNo, const QString& pNome) const
    {
        const TClientDataSet* dados = FDados.Conexoes.value(pNome.toLower());
        if (!dados)
            Falhar(pNo, QStringLiteral("a conexão %1 não foi informada.").arg(pNome));
        return *dados;
    }

    int Campo(const TNo& pNo, const TClientDataSet& pDados, const QString& pConexao, const QString& pCampo) const
    {
        const int c = pDados.IndiceCampo(pCampo);
        if (c < 0)
            Falhar(pNo, QStringLiteral("a conexão %1 não tem o campo %2.").arg(pConexao, pCampo));
        return c;
    }

    void Validar(const TNo& pNo) const
    {
        switch (pNo.Tipo) {
        case TTipo::Texto:
        case TTipo::Sistema:
            return;
        case TTipo::Parametro:
            if (!FDados.Parametros.contains(pNo.Nome.toLower()))
                Falhar(pNo, QStringLiteral("o parâmetro %1 não foi informado.").arg(pNo.Nome));
            return;
        case TTipo::Contar:
            Conexao(pNo, pNo.Conexao);
            return;
        case TTipo::Campo:
        case TTipo::Soma: {
            const TClientDataSet& dados = Conexao(pNo, pNo.Conexao);
            const TTipoCampo tipo = dados.Campo(Campo(pNo, dados, pNo.Conexao, pNo.Nome)).Tipo;
            if (pNo.Tipo == TTipo::Soma && !EhNumero(tipo))
                Falhar(pNo, QStringLiteral("o campo %1 não é numérico.").arg(pNo.Nome));
            if (!pNo.Formato.isEmpty() && !EhData(tipo) && !(EhNumero(tipo) && FormatoNumerico(pNo.Formato)))
                Falhar(pNo, QStringLiteral("o formato %1 não serve para o campo %2.").arg(pNo.Formato, pNo.Nome));
            return;
        }
        case TTipo::Repetir:
        case TTipo::Se:
        case TTipo::Senao: {
            const TClientDataSet& dados = Conexao(pNo, pNo.Conexao);
            if (!pNo.ConexaoMestre.isEmpty()) {
                Campo(pNo, dados, pNo.Conexao, pNo.CampoDetalhe);
                Campo(pNo, Conexao(pNo, pNo.ConexaoMestre), pNo.ConexaoMestre, pNo.CampoMestre);
            }
            Validar(pNo.Filhos);
            return;
        }
        }
    }

    // A connection already validated.
    const TClientDataSet& Dados(const QString& pConexao) const { return *FDados.Conexoes.value(pConexao.toLower()); }

    // The row a field of pConexao reads: the row of the enclosing block over
    // it, else the first row in view (-1: none).
    int LinhaDe(const QString& pConexao) const
    {
        const auto atual = FLinhas.constFind(pConexao.toLower());
        if (atual != FLinhas.constEnd())
            return *atual;
        return Dados(pConexao).QuantidadeRegistros() > 0 ? 0 : -1;
    }

    QVariant ValorMestre(const TNo& pBloco) const
    {
        return Dados(pBloco.ConexaoMestre).Linha(LinhaDe(pBloco.ConexaoMestre)).Valor(pBloco.CampoMestre);
    }

    // The rows in view a block goes over, in view order.
    std::vector<int> Linhas(const TNo& pBloco) const
    {
        const TClientDataSet& dados = Dados(pBloco.Conexao);
        std::vector<int> linhas;
        const QVariant mestre = pBloco.ConexaoMestre.isEmpty() ? QVariant() : ValorMestre(pBloco);
        for (int i = 0; i < dados.QuantidadeRegistros(); ++i)
            if (pBloco.ConexaoMestre.isEmpty() || Iguais(dados.Linha(i).Valor(pBloco.CampoDetalhe), mestre))
                linhas.push_back(i);
        return linhas;
    }

    QString TextoCampo(const TNo& pNo) const
    {
        const TClientDataSet& dados = Dados(pNo.Conexao);
        const TLinha linha = dados.Linha(LinhaDe(pNo.Conexao));
        const int c = dados.IndiceCampo(pNo.Nome);
        if (pNo.Formato.isEmpty())
            return linha.Texto(c);
        return FormatarValor(linha.Valor(c), dados.Campo(c).Tipo, pNo.Formato);
    }

    QString TextoSoma(const TNo& pNo) const
    {
        const TClientDataSet& dados = Dados(pNo.Conexao);
        const double soma = dados.Soma(pNo.Nome);
        return pNo.Formato.isEmpty() ? TextoNumero(soma, dados.Campo(dados.IndiceCampo(pNo.Nome)).Tipo)
                                     : FormatarNumero(soma, pNo.Formato);
    }

    QString TextoContar(const TNo& pNo) const
    {
        const int n = Dados(pNo.Conexao).QuantidadeRegistros();
        return pNo.Formato.isEmpty() ? QString::number(n) : FormatarNumero(n, pNo.Formato);
    }

    QString TextoSistema(const TNo& pNo) const
    {
        for (auto i = FDados.Sistema.constBegin(); i != FDados.Sistema.constEnd(); ++i)
            if (i.key().compare(pNo.Nome, Qt::CaseInsensitive) == 0)
                return i.value();
        return QString();
    }

    void Preencher(const TNo& pNo, QString& pSaida)
    {
        switch (pNo.Tipo) {
        case TTipo::Texto: pSaida += pNo.Texto; return;
        case TTipo::Parametro: pSaida += FDados.Parametros.value(pNo.Nome.toLower()).toHtmlEscaped(); return;
        case TTipo::Sistema: pSaida += TextoSistema(pNo).toHtmlEscaped(); return;
        case TTipo::Campo: pSaida += TextoCampo(pNo).toHtmlEscaped(); return;
        case TTipo::Soma: pSaida += TextoSoma(pNo).toHtmlEscaped(); return;
        case TTipo::Contar: pSaida += TextoContar(pNo).toHtmlEscaped(); return;
        case TTipo::Se:
        case TTipo::Senao:
            if (Linhas(pNo).empty() == (pNo.Tipo == TTipo::Senao))
                Preencher(pNo.Filhos, pSaida);
            return;
        case TTipo::Repetir: {
            // A block inside another over the same connection hands the
            // outer one its row back.
            const QString chave = pNo.Conexao.toLower();
            const auto anterior = FLinhas.constFind(chave);
            const int salva = anterior == FLinhas.constEnd() ? -2 : *anterior;
            for (int linha : Linhas(pNo)) {
                FLinhas.insert(chave, linha);
                Preencher(pNo.Filhos, pSaida);
            }
            if (salva == -2)
                FLinhas.remove(chave);
            else
                FLinhas.insert(chave, salva);
            return;
        }
        }
    }

    const TDadosModelo& FDados;
    QHash<QString, int> FLinhas;  // the current row of each connection a block goes over
};

}  // namespace

TModeloHtml::TModeloHtml(const QString& pTexto, int pPrimeiraLinha, bool pRodape)
    : FNos(TLeitor(pTexto, pPrimeiraLinha, pRodape).Ler())
{
}

TModeloHtml::~TModeloHtml() = default;
TModeloHtml::TModeloHtml(TModeloHtml&&) noexcept = default;
TModeloHtml& TModeloHtml::operator=(TModeloHtml&&) noexcept = default;

void TModeloHtml::Validar(const TDadosModelo& pDados) const { TPreenchimento(pDados).Validar(FNos); }

QString TModeloHtml::Preencher(const TDadosModelo& pDados) const
{
    TPreenchimento preenchimento(pDados);
    preenchimento.Validar(FNos);
    QString html;
    preenchimento.Preencher(FNos, html);
    return html;
}
