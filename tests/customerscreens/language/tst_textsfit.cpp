#include "flowfixture.h"
#include "screengrab.h"

#include "../pagechecks.h"

#include "app/startup.h"
#include "basesettings/settings.h"
#include "core/globals.h"
#include "core/languagepacks.h"
#include "customerscreens/pemzopageids.h"

#include <QDir>
#include <QFile>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include <QtTest>

#include <memory>

using readertest::FlowFixture;

// Every shipped language in the running reader: its customer pages and base-settings pages, as the
// 800 x 480 screen shows them, cut no label's or button's text. Each text that does not fit is reported
// with its page; with READER_GRAB_DIR set each page is also saved for a person to look at.
class TextsFitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void textsFitTheirPlace_data();
    void textsFitTheirPlace();

private:
    std::unique_ptr<FlowFixture> m_flow;
    std::unique_ptr<QTranslator> m_translator;
};

void TextsFitTest::initTestCase()
{
    m_flow = std::make_unique<FlowFixture>();
}

void TextsFitTest::init()
{
    m_flow->begin();
    const QDir built(QStringLiteral(TRANSLATION_DIRECTORY));
    QVERIFY(QDir().mkpath(translationDirectory()));
    for (const QString &name : built.entryList({QStringLiteral("lumo_*.qm")}, QDir::Files))
        QVERIFY(QFile::copy(built.filePath(name), QDir(translationDirectory()).filePath(name)));
}

void TextsFitTest::cleanup()
{
    m_flow->end();
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    g_Language = 1;
}

void TextsFitTest::cleanupTestCase()
{
    m_flow.reset();
}

void TextsFitTest::textsFitTheirPlace_data()
{
    QTest::addColumn<int>("language");
    for (int language = kFirstTranslatedLanguage; language <= kLastTranslatedLanguage; ++language)
        QTest::newRow(qPrintable(translationFileName(language))) << language;
}

void TextsFitTest::textsFitTheirPlace()
{
    QFETCH(int, language);
    g_Language = language;
    m_translator = std::make_unique<QTranslator>();
    QTemporaryDir applicationDir;
    installLanguage(*m_translator, language, applicationDir.path());
    m_flow->buildWindow();
    const QString code = translationFileName(language).mid(5).chopped(3);

    QStringList cut;
    auto look = [&](QWidget &page, const QString &name) {
        const QString texts = readertest::cutTexts(page);
        if (!texts.isEmpty())
            cut << name + QStringLiteral(": ") + texts;
        saveScreenGrab(*m_flow->window(), code + QLatin1Char('-') + name);
    };
    for (int pageId = kPemzoFirstPage; pageId <= kPemzoLastPage; ++pageId) {
        if (m_flow->window()->pemzoPageIndex(pageId) < 0)
            continue;
        m_flow->showPage(pageId);
        look(*m_flow->window()->form()->stackedWidget_2->currentWidget(), QStringLiteral("page%1").arg(pageId));
    }

    // The base settings as the window's base stack holds them.
    Settings settings;
    settings.resize(m_flow->window()->form()->stackedWidget->size());
    for (const int pageId : {Settings::kPageSystem, Settings::kPageFunctions, Settings::kPageTime, Settings::kPageTools,
                             Settings::kPageAbout}) {
        QVERIFY(QMetaObject::invokeMethod(&settings, "onChangeWidgetIndex", Q_ARG(int, pageId)));
        QCOMPARE(settings.curPage(), pageId);
        const QStringList texts = readertest::textsThatDoNotFit(settings);
        if (!texts.isEmpty())
            cut << QStringLiteral("settings%1: ").arg(pageId) + texts.join(QLatin1String(" | "));
        saveScreenGrab(settings, code + QStringLiteral("-settings%1").arg(pageId));
    }
    for (const QString &line : cut)
        qInfo().noquote() << code << line;
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

READER_TEST_MAIN(TextsFitTest)
#include "tst_textsfit.moc"
