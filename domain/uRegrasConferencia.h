#pragma once
#include "domain/uTSaidaVolume.h"

#include <QString>
#include <QtGlobal>
#include <vector>

class TClientDataSet;
class TLinha;

// The decisions of the checking screen's scans and finish, as plain
// functions over the rows of its lists (the products of
// TSaidaVolume::ListarConferenciaProdutos, the lots of
// ListarConferenciaLotes): the window reads its fields, calls one of these
// and shows the result. Nothing here reads the database or a widget.

// ------------------------------------------------------------------ opening a volume

// What the status a volume was read with asks before the check can begin.
enum class TExigenciaAbertura {
    Nenhuma,               // a status the station does not know: opened as it is
    Recusada,              // processed, on its way, delivered or cancelled: never checked
    SomenteCaixaFechada,   // only the label printed: a closed case opens, anything else was never started
    SeparacaoEmAndamento,  // still being picked: refused where picking is registered or the order is
                           // cross-docking, else a box
    Caixa,                 // picked: a box
    ConferenciaIniciada,   // being checked: by another user, restarting it asks
    Reconferencia,         // checked: a re-check asks, by another user, then a box
};

// Which check the opened volume goes on with.
enum class TCicloAbertura {
    Nenhum,         // the screen keeps the mode it had
    Conferencia,    // a first check
    Reconferencia,  // a re-check
};

struct TAberturaVolume {
    TExigenciaAbertura Exigencia = TExigenciaAbertura::Nenhuma;
    TCicloAbertura Ciclo = TCicloAbertura::Nenhum;
    bool Iniciar = false;  // the check (or re-check) starts now; false: one already open goes on
};

TAberturaVolume AberturaVolume(int pStatus);

// Whether cancelling the open check cancels a re-check (the volume goes back
// to checked, with the box it had) rather than a first check (back to picked):
// anything but a first check in progress, by the status stored and the
// check the screen opened.
bool CancelaReconferencia(int pStatus, bool pReconferencia);

// ------------------------------------------------------------------ a product scan

// The quantity typed after F3 (or a closed case's): a whole number above
// zero, for a quantity of 0 or less would look accepted and count nothing.
// Throws EErro with the operator's message otherwise.
qint64 QuantidadeInformada(const QString& pTexto);

// The units one scan counts. A closed case counts what the quantity field
// holds (its requested units); otherwise one scan counts one package of the
// size the volume was picked in (pEmbalagem, the product row's), or, picked
// by the unit, the units the scanned code stands for (pQtdEAN); an empty
// field is one package. In 64 bits, so that no product of two large numbers
// passes the over-count test.
qint64 UnidadesDaLeitura(bool pCaixaFechada, const QString& pQuantidade, int pEmbalagem, int pQtdEAN);

// Whether pUnidades more of pProduto exceed what the volume requests of it,
// summed over all its product rows (a product picked from two addresses is
// complete when both are), whatever the list shows.
bool AcimaDoSolicitado(const TClientDataSet& pProdutos, qint64 pProduto, qint64 pUnidades);

// A scan's units spread over pProduto's lots: each lot with room takes what
// fits, in the list's order, until none is left. Every lot row of the list
// is read, whatever the product the list's detail link follows. Sobra is
// what no lot had room for: the scan is then refused whole.
struct TDistribuicaoLotes {
    std::vector<TContagemLote> Contagens;
    qint64 Sobra = 0;
};
TDistribuicaoLotes DistribuirNosLotes(const TClientDataSet& pLotes, qint64 pProduto, qint64 pUnidades);

// ------------------------------------------------------------------ finishing

// A product row with units still to check.
bool ProdutoPendente(const TLinha& pProduto);

// What a finish decides on, read from the rows the product list shows, in
// its order: read it before the screen narrows the list to the pending rows.
struct TPendenciasVolume {
    std::vector<qint64> Produtos;  // the product of each pending row, in the list's order
    bool AlgumConferido = false;   // some row, pending or not, has units checked
};
TPendenciasVolume PendenciasDoVolume(const TClientDataSet& pProdutos);

// Finishing short needs the right to (fnFinalizarComPendencias) on a
// re-check, or when the efficiency is below the warehouse's minimum.
bool PendenciaExigePermissao(bool pReconferencia, int pEficiencia, double pEficienciaMinima);
