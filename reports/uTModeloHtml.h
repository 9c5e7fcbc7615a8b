#pragma once
#include <QHash>
#include <QMap>
#include <QString>
#include <memory>
#include <vector>

class TClientDataSet;

// What a layout reads while it is filled: the data sets by connection name
// and the text parameters by name (keys in lower case: names are compared
// without regard to case), and the values the engine supplies itself
// (Sistema.Pagina, ...).
struct TDadosModelo {
    QHash<QString, const TClientDataSet*> Conexoes;
    QMap<QString, QString> Parametros;
    QMap<QString, QString> Sistema;
};

// A layout of the report project: HTML with tags in double braces, filled
// with values, never run. The tags (reports/README.md has the whole format):
//   {{Param.Usuario}}  {{Sistema.DataHora}}          texts
//   {{dscX.campo}}  {{campo}}  {{campo|dd/MM/yy}}      fields, with a format
//   {{soma dscX.campo|#,##0}}  {{contar dscX}}        aggregates over the rows in view
//   {{#repetir dscX}} ... {{/repetir}}                 once per row in view, in view order
//   {{#repetir dscX campo = dscY.campo}} ... {{/repetir}}   only the rows that match
//   {{#se dscX}} ... {{/se}}  {{#senao dscX}} ... {{/senao}} when there are rows / none
// Every value is HTML-escaped.
class TModeloHtml {
public:
    // Parses pTexto; a malformed tag raises EErro naming its line, counted
    // from pPrimeiraLinha. pRodape: the page values Sistema.Pagina and
    // Sistema.Paginas are known only to a page footer.
    TModeloHtml(const QString& pTexto, int pPrimeiraLinha, bool pRodape);
    ~TModeloHtml();
    TModeloHtml(TModeloHtml&&) noexcept;
    TModeloHtml& operator=(TModeloHtml&&) noexcept;

    // Raises EErro, before anything is filled, for a connection that is not
    // given, a field its data set does not have, a parameter not set, or a
    // format that does not fit the value.
    void Validar(const TDadosModelo& pDados) const;
    // The filled HTML; call Validar first.
    QString Preencher(const TDadosModelo& pDados) const;

    struct TNo;

private:
    std::vector<TNo> FNos;
};
