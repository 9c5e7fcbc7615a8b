#include "infra/uMascaraEdicao.h"

#include <vector>

// The masks are data written for the classic edit-mask fields, quirks included
// (where the trailing fields start, which backslash escapes, "!" anywhere in
// the text), so the rules below follow that formatter character by character.

namespace {

// What one character of the mask text does.
enum class TPapel {
    Literal,    // shown as it stands
    Posicao,    // takes one character of the value
    Diretiva,   // "!", ">", "<", "\": shapes the result, shows nothing
    Separador,  // a ";" opening one of the two trailing fields
    Campo,      // the one-character save or blank field
};

enum class TCaixa { Manter, Maiuscula, Minuscula };

const QChar cSeparador(u';');
const QChar cEscape(u'\\');
const QChar cBrancoPadrao(u'_');
const QChar cSemLiterais(u'0');

// A backslash escapes the next character unless it is itself escaped ("\\").
bool Escapado(const QString& pMascara, int i)
{
    return i >= 1 && pMascara.at(i - 1) == cEscape && !(i >= 2 && pMascara.at(i - 2) == cEscape);
}

TPapel PapelDe(const QString& pMascara, int i)
{
    const int n = pMascara.size();
    const QChar c = pMascara.at(i);
    // The trailing fields are only looked for among the last four characters,
    // so a ";" further left is an ordinary literal.
    const bool naCauda = n >= 4 && i >= n - 4;

    if (Escapado(pMascara, i))
        return TPapel::Literal;
    if (naCauda && c == cSeparador)
        return TPapel::Separador;
    if (naCauda && i >= 1 && pMascara.at(i - 1) == cSeparador
        && !(i >= 2 && pMascara.at(i - 2) == cEscape))
        return TPapel::Campo;

    switch (c.unicode()) {
    case u'!':
    case u'>':
    case u'<':
    case u'\\':
        return TPapel::Diretiva;
    case u'L':
    case u'l':
    case u'A':
    case u'a':
    case u'C':
    case u'c':
    case u'0':
    case u'9':
    case u'#':
        return TPapel::Posicao;
    default:
        // ":" and "/" stand for the regional time and date separators, which
        // are ":" and "/" themselves at the stations, so they are plain literals.
        return TPapel::Literal;
    }
}

QChar AplicarCaixa(QChar pCaractere, TCaixa pCaixa)
{
    switch (pCaixa) {
    case TCaixa::Maiuscula:
        return pCaractere.toUpper();
    case TCaixa::Minuscula:
        return pCaractere.toLower();
    case TCaixa::Manter:
        break;
    }
    return pCaractere;
}

class TMascaraEdicao {
public:
    explicit TMascaraEdicao(const QString& pTexto);

    QString Formatar(const QString& pValor) const
    {
        if (!FSalvaLiterais)
            return FInvertida ? InserirLiteraisDoFim(pValor) : InserirLiteraisDoInicio(pValor);
        return AjustarAosLiterais(pValor);
    }

private:
    void LerCampos();
    void LerCaixas();

    QString InserirLiteraisDoInicio(const QString& pValor) const;
    QString InserirLiteraisDoFim(const QString& pValor) const;
    QString AjustarAosLiterais(const QString& pValor) const;
    void AjustarTrecho(QString& pTexto, int pInicio, int pFim, int pTamanho) const;

    QString FTexto;
    std::vector<TPapel> FPapeis;
    std::vector<TCaixa> FCaixas;  // the case in force at each character
    std::vector<int> FExibidos;   // mask index of each character of the result
    bool FInvertida = false;
    bool FSalvaLiterais = true;
    QChar FBranco = cBrancoPadrao;
};

TMascaraEdicao::TMascaraEdicao(const QString& pTexto) : FTexto(pTexto)
{
    for (int i = 0; i < FTexto.size(); ++i) {
        FPapeis.push_back(PapelDe(FTexto, i));
        if (FPapeis.back() == TPapel::Literal || FPapeis.back() == TPapel::Posicao)
            FExibidos.push_back(i);
    }
    // A "!" anywhere, even escaped or in a trailing field, turns the mask round.
    FInvertida = FTexto.contains(u'!');
    LerCampos();
    LerCaixas();
}

void TMascaraEdicao::LerCampos()
{
    const int n = FTexto.size();
    if (n < 4)
        return;

    // The save field follows the first of the (at most two) separators at the
    // tail; with a single separator that one opens it.
    int separador = -1;
    int achados = 0;
    for (int i = n - 1; i >= 0 && i >= n - 5 && achados < 2; --i) {
        if (FPapeis[i] == TPapel::Separador) {
            separador = i;
            ++achados;
        }
    }
    if (separador >= 0 && separador != n - 1)
        FSalvaLiterais = FTexto.at(separador + 1) != cSemLiterais;

    // The blank field counts only when a save field stands before it.
    if (FPapeis[n - 2] == TPapel::Separador
        && (FPapeis[n - 3] == TPapel::Separador || FPapeis[n - 4] == TPapel::Separador))
        FBranco = FTexto.at(n - 1);
}

void TMascaraEdicao::LerCaixas()
{
    TCaixa atual = TCaixa::Manter;
    for (int i = 0; i < FTexto.size(); ++i) {
        FCaixas.push_back(atual);
        const QChar c = FTexto.at(i);
        if (c == u'>')
            atual = (i >= 1 && FTexto.at(i - 1) == u'<') ? TCaixa::Manter : TCaixa::Maiuscula;
        else if (c == u'<')
            atual = TCaixa::Minuscula;
    }
}

// The value lacks the literals: walk the mask forwards, inserting each literal
// and giving each position the next value character, or a blank once the
// value has run out. Characters beyond the last position stay at the end.
QString TMascaraEdicao::InserirLiteraisDoInicio(const QString& pValor) const
{
    QString resultado = pValor;
    int proximo = 0;
    for (int i = 0; i < FTexto.size(); ++i) {
        if (FPapeis[i] == TPapel::Literal) {
            resultado.insert(proximo++, FTexto.at(i));
        } else if (FPapeis[i] == TPapel::Posicao) {
            if (proximo >= resultado.size())
                resultado.append(FBranco);
            else
                resultado[proximo] = AplicarCaixa(resultado.at(proximo), FCaixas[i]);
            ++proximo;
        }
    }
    return resultado;
}

// As above from the end, so the value is right-aligned and the unfilled
// positions become leading blanks.
QString TMascaraEdicao::InserirLiteraisDoFim(const QString& pValor) const
{
    QString resultado = pValor;
    int restantes = resultado.size();  // value characters left of the walk
    for (int i = FTexto.size() - 1; i >= 0; --i) {
        if (FPapeis[i] == TPapel::Literal) {
            resultado.insert(restantes, FTexto.at(i));
        } else if (FPapeis[i] == TPapel::Posicao) {
            if (restantes < 1) {
                resultado.prepend(FBranco);
            } else {
                --restantes;
                resultado[restantes] = AplicarCaixa(resultado.at(restantes), FCaixas[i]);
            }
        }
    }
    return resultado;
}

// Pads (with blanks) or cuts pTexto[pInicio, pFim) to pTamanho characters:
// padding and cutting happen at the end of the stretch, or at its start when
// the mask is turned round.
void TMascaraEdicao::AjustarTrecho(QString& pTexto, int pInicio, int pFim, int pTamanho) const
{
    const int atual = pFim - pInicio;
    if (atual < pTamanho)
        pTexto.insert(FInvertida ? pInicio : pFim, QString(pTamanho - atual, FBranco));
    else if (atual > pTamanho)
        pTexto.remove(FInvertida ? pInicio : pInicio + pTamanho, atual - pTamanho);
}

// The value already holds the literals: each stretch of the value up to the
// next occurrence of the mask's next literal is fitted to the positions before
// that literal. A literal missing from the value is appended, so everything
// after the stretch's room is cut away; the value is meant to hold them all.
QString TMascaraEdicao::AjustarAosLiterais(const QString& pValor) const
{
    QString resultado = pValor;
    int inicio = 0;  // result index just after the last literal placed
    for (int k = 0; k < int(FExibidos.size()); ++k) {
        const int i = FExibidos[k];
        if (FPapeis[i] != TPapel::Literal)
            continue;
        const QChar literal = FTexto.at(i);
        int fim = resultado.indexOf(literal, inicio);
        if (fim < 0) {
            fim = resultado.size();
            resultado.append(literal);
        }
        AjustarTrecho(resultado, inicio, fim, k - inicio);
        inicio = k + 1;
    }
    const int total = int(FExibidos.size());
    AjustarTrecho(resultado, inicio, resultado.size(), total - inicio);

    // Now one result character per displayed mask character.
    for (int k = 0; k < qMin(int(resultado.size()), total); ++k) {
        const int i = FExibidos[k];
        if (FPapeis[i] != TPapel::Posicao || resultado.at(k) == FBranco)
            continue;
        // A space stored in a position is an unfilled position.
        if (resultado.at(k) == u' ')
            resultado[k] = FBranco;
        else
            resultado[k] = AplicarCaixa(resultado.at(k), FCaixas[i]);
    }
    return resultado;
}

}  // namespace

QString FormatarTextoMascara(const QString& pMascara, const QString& pValor)
{
    if (pMascara.isEmpty())
        return pValor;
    return TMascaraEdicao(pMascara).Formatar(pValor);
}
