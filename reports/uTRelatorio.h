#pragma once
#include "reports/uTModeloHtml.h"
#include "reports/uTParametrosRelatorio.h"
#include "ui/shell/uMotorRelatorio.h"

#include <QMap>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;
class TClientDataSet;
class TProjetoRelatorio;
struct TDefinicaoRelatorio;

enum class TDestinoRelatorio { Visualizar, Impressora, Pdf };


// One run of a report of the project: select it, set its parameters, connect
// the windows' data sets by name, then send it to the preview, the printer
// or a PDF file. The data sets are read as they stand (rows in view, in view
// order; their current row is not moved). Every failure (no project, unknown
// report, connection, field or parameter) raises EErro before anything is
// shown or written.
//
// A window prints in one call:
//   TRelatorio::Executar(projeto, "SobrasConferencia",
//                        {{"dscSobrasConferencia", &cdsProdutos}},
//                        TParametrosRelatorio::DaEstacao(usuario->Codigo(), usuario->Nome()),
//                        TDestinoRelatorio::Visualizar, QString(), this);
class TRelatorio {
public:
    // pProjeto null: no project was found at start, and every run fails with
    // TProjetoRelatorio::MensagemSemArquivo.
    explicit TRelatorio(const TProjetoRelatorio* pProjeto);

    static void Executar(const TProjetoRelatorio* pProjeto, const QString& pRelatorio,
                         const TConexoesRelatorio& pConexoes, const TParametrosRelatorio& pParametros,
                         TDestinoRelatorio pDestino, const QString& pArquivoPdf = QString(),
                         QWidget* pPai = nullptr);

    void SelecionarRelatorio(const QString& pNome);
    void DefinirParametro(const QString& pNome, const QString& pValor);
    void DefinirParametros(const TParametrosRelatorio& pParametros);
    void Conectar(const QString& pConexao, const TClientDataSet* pDados);

    void Executar(TDestinoRelatorio pDestino, const QString& pArquivoPdf = QString(), QWidget* pPai = nullptr) const;
    // The preview window, maximised, at 100 %; it can print from there.
    void Visualizar(QWidget* pPai = nullptr) const;
    // Straight to the default printer, without a setup dialog.
    void Imprimir(QWidget* pPai = nullptr) const;
    // A PDF file, written whole or not at all.
    void GerarPdf(const QString& pArquivo) const;

    // The selected report's body, filled.
    QString Html() const;
    // Lays the report out on the device's pages and paints them, with the
    // footer on every page; pPagina hears of each page (number, total)
    // before it is painted. Returns the number of pages.
    int Pintar(QPagedPaintDevice& pDispositivo,
               const std::function<void(int, int)>& pPagina = std::function<void(int, int)>()) const;

private:
    const TDefinicaoRelatorio& Definicao() const;
    TDadosModelo Dados() const;
    void ConfigurarPagina(QPagedPaintDevice& pDispositivo) const;

    const TProjetoRelatorio* FProjeto;
    const TDefinicaoRelatorio* FDefinicao = nullptr;
    TDadosModelo FDados;
};
