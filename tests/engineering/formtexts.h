#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <mutex>

namespace readertest {

// English texts for Chinese source texts, as a translation file would give them. The window's workers translate
// too: the texts are read and let go under a lock of their own, which ThreadSanitizer sees (it does not see the lock
// inside Qt's library that keeps a translator in use from being removed), and taken out of the application before
// they go.
class EnglishTexts : public QTranslator
{
public:
    explicit EnglishTexts(QHash<QString, QString> texts) : m_texts(std::move(texts)) {}
    ~EnglishTexts() override
    {
        QCoreApplication::removeTranslator(this);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_texts.clear();
    }
    EnglishTexts(const EnglishTexts &) = delete;
    EnglishTexts &operator=(const EnglishTexts &) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char * = nullptr, int = -1) const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_texts.value(QString::fromUtf8(source));
    }

private:
    mutable std::mutex m_mutex;
    QHash<QString, QString> m_texts;
};

// Installs the translator for its lifetime when `active`.
class ScopedTranslator
{
public:
    ScopedTranslator(QTranslator &translator, bool active) : m_translator(active ? &translator : nullptr)
    {
        if (m_translator)
            QCoreApplication::installTranslator(m_translator);
    }
    ~ScopedTranslator()
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator);
    }
    ScopedTranslator(const ScopedTranslator &) = delete;
    ScopedTranslator &operator=(const ScopedTranslator &) = delete;

private:
    QTranslator *m_translator;
};

// The visible labels, buttons and group titles of `form` whose text is wider than their room inside the
// form's visible area (a check box's indicator and a button's padding taken off).
inline QStringList textsThatDoNotFit(const QWidget &form)
{
    QStringList cut;
    auto check = [&](const QWidget *widget, const QString &text, int room) {
        if (!widget->isVisibleTo(&form))
            return;
        // What of the widget its parents let show; a widget wholly out of view is not looked at.
        const QRect place(widget->mapTo(&form, QPoint(0, 0)), widget->size());
        QRect shown = place;
        for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
            shown &= QRect(parent->mapTo(&form, QPoint(0, 0)), parent->size());
            if (parent == &form)
                break;
        }
        if (shown.isEmpty())
            return;
        // A caption of several lines needs room for its widest line.
        int widest = 0;
        for (const QString &line : text.split(QLatin1Char('\n')))
            widest = std::max(widest, widget->fontMetrics().horizontalAdvance(line));
        if (widest > room || shown != place)
            cut << text;
    };
    for (const QLabel *label : form.findChildren<QLabel *>()) {
        if (!label->wordWrap())
            check(label, label->text(), label->width());
    }
    // The shared check-box style's indicator is a 44-pixel touch target; a button keeps some padding.
    for (const QAbstractButton *button : form.findChildren<QAbstractButton *>())
        check(button, button->text(), button->width() - (qobject_cast<const QCheckBox *>(button) ? 44 : 16));
    for (const QGroupBox *group : form.findChildren<QGroupBox *>())
        check(group, group->title(), group->width() - 20);
    return cut;
}

} // namespace readertest
