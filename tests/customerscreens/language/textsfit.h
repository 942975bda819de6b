#pragma once

#include "flowfixture.h"
#include "screengrab.h"
#include "shippedtranslations.h"

#include "app/startup.h"
#include "core/globals.h"
#include "core/languagepacks.h"
#include "widgets/textfit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>

#include <QtTest>

#include <algorithm>
#include <memory>

// The fit check: the shipped languages' texts against the room their labels and buttons give at 800 x 480.
namespace readertest {

// How much of `widget`'s width its parents let show up to `root`. A scroll area's viewport does not count:
// what it hides is a scroll away.
inline int shownWidth(const QWidget &widget, const QWidget &root)
{
    const QRect place(widget.mapTo(&root, QPoint(0, 0)), widget.size());
    QRect shown = place;
    for (const QWidget *parent = widget.parentWidget(); parent && parent != &root; parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(parent->parentWidget()) &&
            parent->objectName() == QLatin1String("qt_scrollarea_viewport"))
            return widget.width();
        shown &= QRect(parent->mapTo(&root, QPoint(0, 0)), parent->size());
    }
    shown &= root.rect();
    return shown.isEmpty() ? widget.width() : shown.width();
}

// The widest line of `text` drawn in `font`, a rich text as laid out without wrapping. A button's "&&" is one
// ampersand.
inline int textWidth(const QString &text, const QFont &font, bool button = false)
{
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(font);
        document.setHtml(text);
        return int(document.idealWidth());
    }
    const QFontMetrics metrics(font);
    int widest = 0;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (button)
            line.replace(QLatin1String("&&"), QLatin1String("&"));
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// The visible labels and buttons under `root` whose text needs more room than their contents rect gives, or
// than their parents let show (a word-wrapped label: a word wider than its width, or more lines than its height
// holds); each with its object name and what it needs and has.
inline QStringList overflowingTexts(const QWidget &root)
{
    // A widget not shown yet has its layouts' sizes only once they ran.
    for (QLayout *layout : root.findChildren<QLayout *>())
        layout->activate();
    QStringList cut;
    auto check = [&](const QWidget &widget, const QString &text, int needs, int room) {
        // A widget its parents cut has only the part they show.
        room -= widget.width() - shownWidth(widget, root);
        if (needs > room)
            cut << QStringLiteral("%1 \"%2\" (%3 > %4)").arg(widget.objectName(), text).arg(needs).arg(room);
    };
    for (const QLabel *label : root.findChildren<QLabel *>()) {
        const QString text = label->text();
        if (text.trimmed().isEmpty() || !label->isVisibleTo(&root))
            continue;
        const int room = label->contentsRect().width() - 2 * label->margin();
        if (!label->wordWrap()) {
            check(*label, text, textWidth(text, label->font()), room);
            continue;
        }
        // A rich text's paragraph spacing makes its height no measure of what shows; its lines are short.
        if (Qt::mightBeRichText(text))
            continue;
        int widestWord = 0;
        for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            widestWord = std::max(widestWord, label->fontMetrics().horizontalAdvance(word));
        check(*label, text, widestWord, room);
        // Wrapped, its lines need the label's height, half a line of slack.
        const int lines = label->heightForWidth(label->width());
        if (lines > label->height() + label->fontMetrics().height() / 2)
            cut << QStringLiteral("%1 \"%2\" (%3 high > %4)")
                       .arg(label->objectName(), text)
                       .arg(lines)
                       .arg(label->height());
    }
    for (const QAbstractButton *button : root.findChildren<QAbstractButton *>()) {
        if (button->text().trimmed().isEmpty() || !button->isVisibleTo(&root))
            continue;
        const auto *tool = qobject_cast<const QToolButton *>(button);
        if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            continue;
        check(*button, button->text(), textWidth(button->text(), button->font(), true), captionRoom(*button));
    }
    return cut;
}

// The file code of a language ("de" of lumo_de.qm).
inline QString languageCode(int language)
{
    return translationFileName(language).mid(5).chopped(3);
}

// One row per shipped language, the column "language".
inline void addLanguageRows()
{
    QTest::addColumn<int>("language");
    for (int language = kFirstTranslatedLanguage; language <= kLastTranslatedLanguage; ++language)
        QTest::newRow(qPrintable(languageCode(language))) << language;
}

// A fit check's world per language: the flow fixture begun with the shipped translations in the root, and the
// language's translation installed as start-up installs it (g_Language set) for as long as it lives.
class LanguageUnderTest
{
public:
    LanguageUnderTest(FlowFixture &flow, int language) : m_flow(flow), m_language(language)
    {
        m_flow.begin();
        m_installed = installShippedTranslations();
        g_Language = language;
        installLanguage(m_translator, language, m_applicationDir.path());
    }
    ~LanguageUnderTest()
    {
        m_flow.end();
        QCoreApplication::removeTranslator(&m_translator);
        g_Language = 1;
    }
    LanguageUnderTest(const LanguageUnderTest &) = delete;
    LanguageUnderTest &operator=(const LanguageUnderTest &) = delete;

    bool installed() const { return m_installed && !m_translator.isEmpty(); }
    QString code() const { return languageCode(m_language); }

    // Looks at `screen` as 800 x 480 shows it (`screen` resized for the look when `resize`), notes what does
    // not fit under `name`, and saves a grab of `shown` (the screen itself when null).
    void look(QWidget &screen, const QString &name, QWidget *shown = nullptr, bool resize = false)
    {
        const QSize size = screen.size();
        if (resize)
            screen.resize(800, 480);
        const QString texts = overflowingTexts(screen).join(QLatin1String(" | "));
        if (resize)
            screen.resize(size);
        if (!texts.isEmpty())
            m_cut << name + QStringLiteral(": ") + texts;
        saveScreenGrab(shown ? *shown : screen, code() + QLatin1Char('-') + name);
    }
    void note(const QString &name, const QStringList &texts)
    {
        if (!texts.isEmpty())
            m_cut << name + QStringLiteral(": ") + texts.join(QLatin1String(" | "));
    }
    // What did not fit, one line per screen, each also logged with the language's code.
    QString report() const
    {
        for (const QString &line : m_cut)
            qInfo().noquote() << code() << line;
        return m_cut.join(QLatin1String(" || "));
    }

private:
    FlowFixture &m_flow;
    int m_language;
    bool m_installed = false;
    QTemporaryDir m_applicationDir;
    QTranslator m_translator;
    QStringList m_cut;
};

} // namespace readertest
