#pragma once

#include "../engineering/formtexts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QList>
#include <QRect>
#include <QSignalSpy>
#include <QSize>
#include <QString>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace readertest {

// The texts of a page's form that do not fit, the form at its own 800 x 480 (the window's stack cuts a pixel
// off each edge of every page), joined with " | "; empty when all fit.
inline QString cutTexts(QWidget &page)
{
    const QSize shown = page.size();
    page.resize(800, 480);
    const QStringList cut = textsThatDoNotFit(page);
    page.resize(shown);
    return cut.join(QLatin1String(" | "));
}

// How the form widget `name` under `form` differs from `geometry` (in the form's coordinates) and `text` (a
// label's or button's text, a text edit's placeholder); empty when it does not.
inline QString formWidgetMismatch(const QWidget &form, const QString &name, const QRect &geometry, const QString &text)
{
    const auto *widget = form.findChild<QWidget *>(name);
    if (!widget)
        return QStringLiteral("no widget ") + name;
    QString shown;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        shown = label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        shown = button->text();
    else if (const auto *edit = qobject_cast<const QTextEdit *>(widget))
        shown = edit->placeholderText();
    const QRect place(widget->mapTo(&form, QPoint(0, 0)), widget->size());
    QStringList differences;
    if (place != geometry) {
        differences
            << QStringLiteral("at %1,%2 %3x%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
    }
    if (shown != text)
        differences << QStringLiteral("text \"%1\"").arg(shown);
    return differences.join(QLatin1String(", "));
}

// How many of the posts a spy on a worker's PostMessage recorded carry message `msg`.
inline int postsOf(const QSignalSpy &posts, int msg)
{
    return int(std::count_if(posts.cbegin(), posts.cend(),
                             [msg](const QList<QVariant> &post) { return post.at(0).toInt() == msg; }));
}

} // namespace readertest
