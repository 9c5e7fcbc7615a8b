#pragma once
#include <QStyledItemDelegate>

// Paints a grid's cells with the colours the model gives them (background,
// text, font) also on the selected row, which shows instead by a black frame
// around the whole row: a row's colour tells the operator its state, and the
// selection must never hide it.
class TDelegadoCorLinha : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* pPintor, const QStyleOptionViewItem& pOpcao, const QModelIndex& pIndice) const override;

    static constexpr int kEspessuraMoldura = 2;
};
