#pragma once

#include "core/generalfunctions.h"

#include <QString>
#include <QStyledItemDelegate>

// Values and names laid out in the direction of their own characters, as a label lays out a plain text: on a
// right-to-left screen an ID ("2025-1103-LAB-0042"), a value with its unit (">100.00ng/mL") or a date reads as
// it is written, wrapped or not, where a paragraph of the screen's direction would draw its neutral characters to
// the other side ("100.00ng/mL<", "-2025-1103"). User-interface thread only.

// `text` as it is drawn in a paragraph of `direction` (a button's caption): embedded in its own direction
// (ownDirection, a text of neither letter nor digit following `direction`) where that is not `direction`, so it reads
// as written while the paragraph keeps its side. Unchanged where the two agree.
QString embeddedInOwnDirection(const QString &text, Qt::LayoutDirection direction);

// A view's cells, each text laid out in its own direction (ownDirection) and placed on the side its alignment takes
// in the view's direction, so a column keeps one side for its words and its values alike.
class OwnDirectionDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
