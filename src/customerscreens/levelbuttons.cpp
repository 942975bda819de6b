/*
 * Lays out a row of numbered check buttons and translates between buttons and stored levels.
 * Levels count from 1 and list positions from 0, so indexOf and buttonOfLevel each shift by one.
 * The lookup relies on the caller passing the buttons in level order and naming them with their
 * number. Captions are placed apart from the row and mirrored by hand, since no layout holds them.
 */
#include "customerscreens/levelbuttons.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

namespace levelbuttons {

namespace {
const QLatin1String kNamePrefix("pushButton");
}

QButtonGroup *arrange(QWidget *form, const QRect &geometry, const QList<QPushButton *> &buttons)
{
    auto *row = new QWidget(form);
    row->setObjectName(QStringLiteral("layoutWidget"));
    row->setGeometry(geometry);
    auto *layout = new QHBoxLayout(row);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *group = new QButtonGroup(form);
    group->setExclusive(true);
    for (QPushButton *button : buttons) {
        button->setParent(row);
        button->setFixedSize(40, 40);
        button->setStyleSheet(
            QStringLiteral("QPushButton{outline:none;border:none;border-image:url(:/res/notselected.png);}"
                           "QPushButton:checked{border-image:url(:/res/selected.png);}"));
        button->setFocusPolicy(Qt::NoFocus);
        button->setCheckable(true);
        // Unchecked before it joins the group: an exclusive group does not let its checked button
        // be unchecked directly.
        button->setChecked(false);
        layout->addWidget(button);
        group->addButton(button);
    }
    return group;
}

void placeCaption(QLabel *caption, const QRect &row, const QRect &geometry, Qt::Alignment side)
{
    const Qt::LayoutDirection direction = caption->layoutDirection();
    QRect place = geometry;
    // Keeps the distance to the opposite edge. With a row from 100 to 499 and a place from 120 to
    // 169, the new left is 100 + 499 - 169 = 430, so the place ends at 479, again 20 from the
    // edge.
    if (direction == Qt::RightToLeft)
        place.moveLeft(row.left() + row.right() - geometry.right());
    caption->setGeometry(place);
    // Absolute: a plain label would turn its alignment about by the direction of its own text, not the screen's.
    caption->setAlignment(QStyle::visualAlignment(direction, side & Qt::AlignHorizontal_Mask) | Qt::AlignAbsolute |
                          Qt::AlignVCenter);
}

int indexOf(const QObject *button)
{
    const QString name = button ? button->objectName() : QString();
    if (!name.startsWith(kNamePrefix))
        return -1;
    // A name with no number after the prefix, such as "pushButton_ok", fails the conversion and
    // gives -1.
    bool ok = false;
    const int number = name.mid(kNamePrefix.size()).toInt(&ok);
    return ok ? number - 1 : -1;
}

QPushButton *buttonOfLevel(const QList<QPushButton *> &buttons, int *level)
{
    // Writes the correction back to the caller: with five buttons, 0 becomes 1 and selects the
    // first, while 6 stays 6 and selects none.
    if (*level < 1)
        *level = 1;
    return *level <= buttons.size() ? buttons.at(*level - 1) : nullptr;
}

} // namespace levelbuttons
