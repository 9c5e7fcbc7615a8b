#include "reports/uRelatorios.h"

#include "reports/uFrmRelatorioProdutividadeSaidaIndividual.h"
#include "reports/uFrmRelatorioSobrasConferencia.h"
#include "reports/uTProjetoRelatorio.h"
#include "reports/uTRelatorio.h"
#include "ui/main/uFabricaJanelas.h"
#include "ui/shell/uMotorRelatorio.h"

#include <memory>

namespace Relatorios {

namespace {

// The project is read at its first use and kept; the main window has already
// said at start when it found none.
const TProjetoRelatorio* Projeto(const QString& pArquivo)
{
    static QString arquivo;
    static std::unique_ptr<TProjetoRelatorio> projeto;
    if (pArquivo.isEmpty())
        return nullptr;
    if (!projeto || arquivo != pArquivo) {
        projeto = TProjetoRelatorio::Abrir(pArquivo);
        arquivo = pArquivo;
    }
    return projeto.get();
}

void Executar(const TPedidoRelatorio& pPedido)
{
    const TDestinoRelatorio destino = pPedido.PDF         ? TDestinoRelatorio::Pdf
                                      : pPedido.Visualizar ? TDestinoRelatorio::Visualizar
                                                           : TDestinoRelatorio::Impressora;
    TRelatorio::Executar(Projeto(pPedido.Projeto), pPedido.Relatorio, pPedido.Conexoes,
                         {pPedido.Modulo, pPedido.Versao, pPedido.Usuario}, destino, pPedido.Arquivo, pPedido.Janela);
}

}  // namespace

void Instalar()
{
    DefinirMotorRelatorio(&Executar);
    RegistrarJanela(QStringLiteral("TfrmRelatorioSobrasConferencia"), [](QWidget* p) -> TfrmPadrao* {
        return frmRelatorioSobrasConferencia ? frmRelatorioSobrasConferencia : new TfrmRelatorioSobrasConferencia(p);
    });
    RegistrarJanela(QStringLiteral("TfrmRelatorioProdutividadeSaidaIndividual"), [](QWidget* p) -> TfrmPadrao* {
        return frmRelatorioProdutividadeSaidaIndividual ? frmRelatorioProdutividadeSaidaIndividual
                                                        : new TfrmRelatorioProdutividadeSaidaIndividual(p);
    });
}

}  // namespace Relatorios
