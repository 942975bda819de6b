#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace readertest {

// Acts on the first modal dialog of class T (named `objectName`, when one is given) that the code under test
// shows, from inside the dialog's own event loop, and makes sure that loop ends: once `act` has run (and, when
// given, `until` held or `waitMs` passed and `finish` ran), a dialog still shown is rejected. So a test whose
// expectation fails on the dialog still returns from exec() instead of hanging until the test runner's time-out.
//
// The steps must neither wait nor assert (no QTRY_*, QVERIFY, QCOMPARE: they return early and would skip the
// rest): they record what they see, and the test asserts after exec() returned, on the records and on seen(),
// settled() and closedItself().
//
// The dialog is caught by its show event, so one that ends before a poll could see it counts too; `act` is
// queued to its event loop. Watches from construction until one dialog is caught, or until destroyed.
// User-interface thread only.
template <typename T = QDialog> class ModalWatcher : public QObject
{
public:
    using Step = std::function<void(T &)>;
    using Condition = std::function<bool(T &)>;
    static constexpr int kDefaultWaitMs = 20000;

    explicit ModalWatcher(Step act, QString objectName = QString())
        : ModalWatcher(std::move(act), Condition(), Step(), std::move(objectName))
    {
    }
    // `act` runs once the dialog is up; then `until` is polled, and `finish` (when given) runs on the dialog
    // when it held or `waitMs` passed, whichever comes first.
    ModalWatcher(Step act, Condition until, Step finish, QString objectName = QString(), int waitMs = kDefaultWaitMs)
        : m_act(std::move(act)), m_until(std::move(until)), m_finish(std::move(finish)),
          m_objectName(std::move(objectName)), m_waitMs(waitMs)
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
        qApp->installEventFilter(this);
    }
    ~ModalWatcher() override { qApp->removeEventFilter(this); }
    ModalWatcher(const ModalWatcher &) = delete;
    ModalWatcher &operator=(const ModalWatcher &) = delete;

    // A dialog of the kind was shown modally.
    bool seen() const { return m_seen; }
    // `until` held before the deadline (true when there was none and the steps ran).
    bool settled() const { return m_settled; }
    // The dialog had ended (hidden or destroyed) before the watcher would have rejected it; also when it ended
    // while `until` was awaited and exec() returned before the next poll.
    bool closedItself() const { return m_closedItself || (m_seen && !m_done && !shown()); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_seen || event->type() != QEvent::Show)
            return false;
        auto *dialog = qobject_cast<T *>(watched);
        if (!dialog || !dialog->isModal() || (!m_objectName.isEmpty() && dialog->objectName() != m_objectName))
            return false;
        m_seen = true;
        m_dialog = dialog;
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { start(); });
        return false;
    }

private:
    bool shown() const { return m_dialog && m_dialog->isVisible(); }

    void start()
    {
        if (!shown())
            return finishClosed();
        if (m_act)
            m_act(*m_dialog);
        if (!m_until) {
            m_settled = true;
            return end();
        }
        m_deadline.start();
        m_poll.start();
    }

    void poll()
    {
        if (!shown())
            return finishClosed();
        m_settled = m_until(*m_dialog);
        if (!m_settled && !m_deadline.hasExpired(m_waitMs))
            return;
        if (m_finish)
            m_finish(*m_dialog);
        end();
    }

    void finishClosed()
    {
        m_poll.stop();
        m_closedItself = true;
        m_done = true;
    }

    void end()
    {
        if (!shown())
            return finishClosed();
        m_poll.stop();
        m_done = true;
        if (auto *dialog = qobject_cast<QDialog *>(m_dialog.data()))
            dialog->reject();
        else
            m_dialog->close();
    }

    Step m_act;
    Condition m_until;
    Step m_finish;
    QString m_objectName;
    int m_waitMs;
    QTimer m_poll;
    QElapsedTimer m_deadline;
    QPointer<T> m_dialog;
    bool m_seen = false;
    bool m_settled = false;
    bool m_closedItself = false;
    bool m_done = false;
};

} // namespace readertest
