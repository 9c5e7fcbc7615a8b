#include "infra/uFuncoes.h"

#include "infra/uConfiguracaoEstacao.h"
#include "infra/uErro.h"
#include "infra/uMascaraEdicao.h"

#include <QStringList>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#include <vector>
#endif

#ifndef CONFERENCIA_VERSAO
#error "CONFERENCIA_VERSAO must be set by the build (four numbers joined by \".\")"
#endif

namespace {

// Removes leading and trailing characters up to U+0020 (blanks and control
// characters), as the stored texts of the warehouse system are trimmed.
QString Aparar(const QString& pTexto)
{
    int inicio = 0;
    int fim = pTexto.size();
    while (inicio < fim && pTexto.at(inicio).unicode() <= u' ')
        ++inicio;
    while (fim > inicio && pTexto.at(fim - 1).unicode() <= u' ')
        --fim;
    return pTexto.mid(inicio, fim - inicio);
}

bool EmBranco(const QString& pTexto) { return Aparar(pTexto).isEmpty(); }

// Version components are shown through two digits: x + 100 keeps x for 0 to 99
// and only the last two digits above (145 gives 45).
int ComponenteVersao(const QString& pTexto)
{
    return QString::number(pTexto.toInt() + 100).mid(1, 2).toInt();
}

// A letter of an address is stored as two digits: 01 = A ... 26 = Z; 99 marks
// a position without a letter and is shown as it stands.
QString LetraDoCodigo(const QString& pDoisDigitos)
{
    bool ok = false;
    const int n = pDoisDigitos.toInt(&ok, 10);
    // toInt would let blanks around the digits through; they make no number here.
    if (!ok || pDoisDigitos != Aparar(pDoisDigitos))
        throw EErro(QStringLiteral("'%1' is not a valid integer value").arg(pDoisDigitos));
    if (n == 99)
        return QStringLiteral("99");
    return QString(QChar(char16_t(64 + n)));
}

// Walks the pattern over the code: a capital letter reads a two-digit letter,
// anything else copies one character. A code shorter than the pattern simply
// stops contributing; the mask then shows blanks for what is missing.
QString TextoPeloPadrao(const QString& pCodigo, const QString& pPadrao)
{
    QString texto;
    int p = 0;
    for (const QChar c : pPadrao) {
        if (c >= u'A' && c <= u'Z') {
            if (p + 1 < pCodigo.size())
                texto += LetraDoCodigo(pCodigo.mid(p, 2));
            p += 2;
        } else {
            if (p < pCodigo.size())
                texto += pCodigo.at(p);
            p += 1;
        }
    }
    return texto;
}

}  // namespace

QString ObterVersao()
{
    const QStringList partes = QStringLiteral(CONFERENCIA_VERSAO).split(u'.');
    QStringList versao;
    for (int i = 0; i < 4; ++i)
        versao << QString::number(ComponenteVersao(partes.value(i)));
    return versao.join(u'.');
}

QString ObterNomeComputador()
{
#ifdef Q_OS_WIN
    // The NetBIOS name of the running system, as the active computer name.
    DWORD tamanho = 0;
    GetComputerNameExW(ComputerNameNetBIOS, nullptr, &tamanho);
    if (tamanho == 0)
        return QString();
    std::vector<wchar_t> nome(tamanho);
    if (!GetComputerNameExW(ComputerNameNetBIOS, nome.data(), &tamanho))
        return QString();
    return QString::fromWCharArray(nome.data(), int(tamanho));
#else
    return QSysInfo::machineHostName();
#endif
}

QString FormatarEnderecoMascara(const QString& pEndereco, const QString& pMascara)
{
    if (EmBranco(pEndereco) || EmBranco(pMascara))
        return pEndereco;
    // The dots are only shown by the mask; the stored code has none.
    // A mask without ";" has no pattern at all.
    const int fimPadrao = pMascara.indexOf(u';');
    const QString padrao = fimPadrao < 0 ? QString() : pMascara.left(fimPadrao).remove(u'.');
    return FormatarTextoMascara(pMascara, TextoPeloPadrao(pEndereco, padrao));
}

QString EmbaralharTexto(const QString& pTexto)
{
    return EmbaralharTexto(pTexto, ConfiguracaoEstacao::ChaveEmbaralhamento());
}

QString EmbaralharTexto(const QString& pTexto, const QString& pChave)
{
    // One exclusive-or pass per key character; the passes commute, so a single
    // pass with all key characters combined gives the same text.
    char16_t combinada = 0;
    for (const QChar c : pChave)
        combinada ^= c.unicode();

    QString resultado = pTexto;
    for (QChar& c : resultado)
        c = QChar(char16_t(c.unicode() ^ combinada));
    return resultado;
}

QString SomenteLetrasNumeros(const QString& pTexto)
{
    QString resultado;
    for (const QChar c : pTexto) {
        const char16_t u = c.unicode();
        if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9'))
            resultado += c;
    }
    return resultado;
}

QString RemoverEspacos(const QString& pTexto)
{
    return Aparar(QString(pTexto).remove(u' '));
}

void ValidarTeclaNumerica(QChar& pTecla)
{
    const bool digito = pTecla >= u'0' && pTecla <= u'9';
    const bool retrocesso = pTecla == u'\b';
    if (!digito && !retrocesso)
        pTecla = QChar(0);
}
