/*
 * Paints each cell as if it were not selected or focused, so the model's colours show. For a
 * selected row it then draws a black frame kEspessuraMoldura pixels thick. Every cell gets its top
 * and bottom edges. Only the cell in the first visual column gets a left edge, and only the one in
 * the last visual column gets a right edge.
 */
#include "ui/checking/uDelegadoCorLinha.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>

namespace {

// The first and last columns as the grid shows them, where the frame closes.
std::pair<int, int> ColunasDasPontas(const QStyleOptionViewItem& pOpcao, const QModelIndex& pIndice)
{
    if (const auto* grade = qobject_cast<const QTableView*>(pOpcao.widget)) {
        const QHeaderView* cabecalho = grade->horizontalHeader();
        // The header maps visual positions to logical columns, so a moved column still closes the
        // frame at the screen's edges.
        return {cabecalho->logicalIndex(0), cabecalho->logicalIndex(cabecalho->count() - 1)};
    }
    return {0, pIndice.model()->columnCount(pIndice.parent()) - 1};
}

}  // namespace

void TDelegadoCorLinha::paint(QPainter* pPintor, const QStyleOptionViewItem& pOpcao, const QModelIndex& pIndice) const
{
    QStyleOptionViewItem opcao(pOpcao);
    const bool selecionada = opcao.state & QStyle::State_Selected;
    // Removing the focus state as well keeps the base class from drawing its focus rectangle over
    // the colours.
    opcao.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QStyledItemDelegate::paint(pPintor, opcao, pIndice);
    if (!selecionada)
        return;
    const QRect r = pOpcao.rect;
    const int e = kEspessuraMoldura;
    const auto [primeira, ultima] = ColunasDasPontas(pOpcao, pIndice);
    pPintor->save();
    pPintor->fillRect(QRect(r.left(), r.top(), r.width(), e), Qt::black);
    // QRect::bottom() is top + height - 1, so this strip covers the cell's last e pixel rows: with
    // top 0, height 20 and e 2, bottom is 19 and the strip starts at 18.
    pPintor->fillRect(QRect(r.left(), r.bottom() - e + 1, r.width(), e), Qt::black);
    if (pIndice.column() == primeira)
        pPintor->fillRect(QRect(r.left(), r.top(), e, r.height()), Qt::black);
    if (pIndice.column() == ultima)
        pPintor->fillRect(QRect(r.right() - e + 1, r.top(), e, r.height()), Qt::black);
    pPintor->restore();
}
