#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class KtLineEdit;

// The cells of a pick list that opens under a field (a combo box's list beside the line edit that shows its
// choice): each text drawn where the field draws it, across the field's text area as it lies over the list and at
// the end the field puts a text of its direction (Qt aligns a field's text by the text's own direction, whatever
// the screen's), and in the font the field draws it in (widgets::fontHolding), so a value stays in its place as the
// list opens. The cell's ground is the view's own.
// User-interface thread only.
class PickListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    PickListDelegate(KtLineEdit &field, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QPointer<KtLineEdit> m_field;
};
