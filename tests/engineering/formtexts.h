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

namespace readertest {

// English texts for Chinese source texts, as a translation file would give them.
class EnglishTexts : public QTranslator
{
public:
    explicit EnglishTexts(QHash<QString, QString> texts) : m_texts(std::move(texts)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char * = nullptr, int = -1) const override
    {
        return m_texts.value(QString::fromUtf8(source));
    }

private:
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
