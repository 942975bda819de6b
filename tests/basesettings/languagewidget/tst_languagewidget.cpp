/*
 * Follows a choice in the language list up to the stored number and the reboot, and checks each
 * point where that path has to stop. A hook answers the message box with m_answer and notes its
 * text in m_questions, so a test can both steer the reply and see whether the question was asked.
 * init() restores English, an accepting reply and empty records, and the tests change only what
 * they need.
 */
#include "basesettings/languagewidget.h"
#include "core/globals.h"
#include "core/settingskeys.h"
#include "platform/commandrunner.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include "widgettest.h"

#include <QComboBox>
#include <QSettings>
#include <QTest>

// The language dialog: an entry maps to its language number, Ok asks for the restart and only then stores
// "INIT/LANGUAGE" and reboots (recorded, never run, in a test root).
class LanguageWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void entrySelectsItsLanguageNumber_data();
    void entrySelectsItsLanguageNumber();
    void openingSelectsTheRunningLanguage();
    void okWithoutChangeDoesNothing_data();
    void okWithoutChangeDoesNothing();
    void decliningTheRestartKeepsEverything();
    void acceptingStoresTheNumberAndReboots();

private:
    QStringList m_questions;
    // 1 accepts the restart, 0 declines it.
    int m_answer = 1;
};

// Installed once for all tests. The hook holds this object's pointer, so cleanupTestCase() takes
// it off again.
void LanguageWidgetTest::initTestCase()
{
    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_questions << box.text();
        return m_answer;
    });
}

void LanguageWidgetTest::init()
{
    QSettings().clear();
    m_questions.clear();
    m_answer = 1;
    g_Language = kLanguageEnglish;
    platform::CommandRunner::clearRecordedCalls();
}

void LanguageWidgetTest::cleanupTestCase()
{
    MessageBoxDlg::setAnswerHook({});
}

// List position and language number agree for the first two entries but not for French, position 2
// and number 5. A position outside the list, -1 or 3, gives the running language, which init() has
// set to English.
void LanguageWidgetTest::entrySelectsItsLanguageNumber_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("language");
    QTest::newRow("Chinese") << 0 << 0;
    QTest::newRow("English") << 1 << 1;
    QTest::newRow("French is language 5") << 2 << 5;
    QTest::newRow("nothing selected keeps the language") << -1 << int(kLanguageEnglish);
    QTest::newRow("out of the list keeps the language") << 3 << int(kLanguageEnglish);
}

void LanguageWidgetTest::entrySelectsItsLanguageNumber()
{
    QFETCH(int, index);
    QFETCH(int, language);
    QCOMPARE(LanguageWidget::languageOfIndex(index), language);
}

void LanguageWidgetTest::openingSelectsTheRunningLanguage()
{
    // The reverse mapping: number 5 must select position 2.
    g_Language = 5;
    LanguageWidget dialog;
    dialog.initWidget();
    QCOMPARE(dialog.comboBox()->count(), LanguageWidget::kEntryCount);
    QCOMPARE(dialog.comboBox()->currentIndex(), 2);
    g_Language = 8; // a language the list does not offer: nothing is selected
    // The same dialog is filled again, so the selection left from before, position 2, has to be
    // cleared and not just left alone.
    dialog.initWidget();
    QCOMPARE(dialog.comboBox()->currentIndex(), -1);
}

// Position 1 is English, the running language, and -1 resolves to the running language too, so
// both rows count as no change.
void LanguageWidgetTest::okWithoutChangeDoesNothing_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("the running language") << 1;
    QTest::newRow("nothing selected") << -1;
}

void LanguageWidgetTest::okWithoutChangeDoesNothing()
{
    QFETCH(int, index);
    LanguageWidget dialog;
    dialog.initWidget();
    dialog.show();
    dialog.comboBox()->setCurrentIndex(index);
    dialog.findChild<KtPushButton *>(QStringLiteral("pushButton_ok"))->click();
    // No question, no stored key and no command: Ok stops before the first step, and the dialog
    // stays open.
    QVERIFY(m_questions.isEmpty());
    QVERIFY(dialog.isVisible());
    QVERIFY(!QSettings().contains(QLatin1String(settingskeys::kInitLanguage)));
    QVERIFY(platform::CommandRunner::recordedCalls().isEmpty());
}

void LanguageWidgetTest::decliningTheRestartKeepsEverything()
{
    m_answer = 0;
    LanguageWidget dialog;
    dialog.initWidget();
    dialog.show();
    // Position 0 is language 0, which differs from the running 1, so the question does come up and
    // the reply of 0 is what stops the rest.
    dialog.comboBox()->setCurrentIndex(0);
    dialog.findChild<KtPushButton *>(QStringLiteral("pushButton_ok"))->click();
    QCOMPARE(m_questions, QStringList{QStringLiteral("改变语言需要重启，是否继续？")});
    QVERIFY(dialog.isVisible());
    QVERIFY(!QSettings().contains(QLatin1String(settingskeys::kInitLanguage)));
    QVERIFY(platform::CommandRunner::recordedCalls().isEmpty());
}

void LanguageWidgetTest::acceptingStoresTheNumberAndReboots()
{
    LanguageWidget dialog;
    dialog.initWidget();
    dialog.show();
    dialog.comboBox()->setCurrentIndex(2);
    dialog.findChild<KtPushButton *>(QStringLiteral("pushButton_ok"))->click();
    QCOMPARE(m_questions, QStringList{QStringLiteral("改变语言需要重启，是否继续？")});
    // The language number 5 is stored, not the list position 2.
    QCOMPARE(QSettings().value(QLatin1String(settingskeys::kInitLanguage)).toInt(), 5);
    QCOMPARE(platform::CommandRunner::recordedCalls(), QStringList{QStringLiteral("reboot")});
    QVERIFY(!dialog.isVisible());
    QCOMPARE(g_Language.load(), int(kLanguageEnglish)); // takes effect at the next start
}

READER_TEST_MAIN(LanguageWidgetTest)
#include "tst_languagewidget.moc"
