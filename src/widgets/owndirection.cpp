#include "widgets/owndirection.h"

#include <QStyle>

#include <algorithm>

Qt::LayoutDirection ownDirection(const QString &text, Qt::LayoutDirection otherwise)
{
    int isolates = 0;
    bool digits = false;
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            ++isolates;
            break;
        case QChar::DirPDI:
            isolates = std::max(isolates - 1, 0);
            break;
        case QChar::DirL:
            if (isolates == 0)
                return Qt::LeftToRight;
            break;
        case QChar::DirR:
        case QChar::DirAL:
            if (isolates == 0)
                return Qt::RightToLeft;
            break;
        case QChar::DirEN:
        case QChar::DirAN:
            digits = true;
            break;
        default:
            break;
        }
    }
    return digits ? Qt::LeftToRight : otherwise;
}

QString embeddedInOwnDirection(const QString &text, Qt::LayoutDirection direction)
{
    constexpr QChar kLeftToRightEmbedding(0x202A);
    constexpr QChar kRightToLeftEmbedding(0x202B);
    constexpr QChar kPopDirectionalFormatting(0x202C);
    const Qt::LayoutDirection own = ownDirection(text, direction);
    if (own == direction)
        return text;
    return (own == Qt::LeftToRight ? kLeftToRightEmbedding : kRightToLeftEmbedding) + text + kPopDirectionalFormatting;
}

void OwnDirectionDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const Qt::LayoutDirection own = ownDirection(option->text, option->direction);
    if (own == option->direction)
        return;
    // The side first, in the view's direction (an absolute alignment from then on), then the text's own.
    option->displayAlignment = QStyle::visualAlignment(option->direction, option->displayAlignment);
    option->direction = own;
}
