/*
 * An event filter on the label starts the movie on a Show event and stops it on a Hide event; the
 * label is the Qt parent of both filter and movie, so they go with it.
 */
#include "widgets/busyanimation.h"

#include <QEvent>
#include <QLabel>
#include <QMovie>

namespace {

class RunWhileShown : public QObject
{
public:
    RunWhileShown(QLabel *label, QMovie *movie) : QObject(label), m_movie(movie) { label->installEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            m_movie->start();
        else if (event->type() == QEvent::Hide)
            m_movie->stop();
        return false;
    }

private:
    QMovie *m_movie;
};

} // namespace

QMovie *playWhileShown(QLabel *label, const QString &fileName)
{
    auto *movie = new QMovie(fileName, QByteArray(), label);
    label->setMovie(movie);
    new RunWhileShown(label, movie);
    // A label already on screen may send no further Show event, so its movie starts here.
    if (label->isVisible())
        movie->start();
    return movie;
}
