#pragma once

#include "../engineering/formtexts.h"

#include <QList>
#include <QSignalSpy>
#include <QSize>
#include <QString>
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

// How many of the posts a spy on a worker's PostMessage recorded carry message `msg`.
inline int postsOf(const QSignalSpy &posts, int msg)
{
    return int(std::count_if(posts.cbegin(), posts.cend(),
                             [msg](const QList<QVariant> &post) { return post.at(0).toInt() == msg; }));
}

} // namespace readertest
