/*
 * Drives the printed-field dialog through its own widgets: a test puts a bit mask into
 * g_DataEngine, builds the dialog from it, and judges the outcome by the boxes, the mask in memory
 * and the mask in QSettings. Boxes are addressed by bit number from 0, while their object names
 * count from 1, so hidden bits 7, 8 and 10 are checkBox_8, checkBox_9 and checkBox_11. The
 * settings are emptied before each run, so a key found after OK was written by that OK.
 */
#include "../formtexts.h"
#include "screengrab.h"
#include "widgettest.h"

#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "engineering/printconfigwidget.h"
#include "widgets/ktcheckbox.h"
#include "widgets/ktpushbutton.h"

#include <QGridLayout>
#include <QLabel>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

const QString kKey = QString::fromLatin1(settingskeys::kInitPrintConfig);

} // namespace

// The printed-field configuration: the mask OK stores (hidden boxes and all), when it stores nothing, and
// where the shown boxes sit.
class PrintConfigWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void okStoresTheMaskOfAllTwelveBoxes_data();
    void okStoresTheMaskOfAllTwelveBoxes();
    void shownBoxesFillTwoColumns();
    void grabs_data();
    void grabs();

private:
    std::unique_ptr<readertest::TestRoot> m_root;
};

void PrintConfigWidgetTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    // The rows that expect nothing to be written check that the key is absent, which a value left
    // by an earlier row would spoil.
    QSettings().clear();
}

void PrintConfigWidgetTest::cleanup()
{
    m_root.reset();
}

void PrintConfigWidgetTest::okStoresTheMaskOfAllTwelveBoxes_data()
{
    QTest::addColumn<qulonglong>("opened");
    QTest::addColumn<QList<int>>("toggled"); // bits whose box the user clicks
    // Because 0 marks "nothing written", no row can use it to expect a stored mask of 0.
    QTest::addColumn<qulonglong>("stored");  // 0: nothing written

    // 0xFE99 & 0xFFF = 0xE99: bits 12 to 15 have no box, so OK stores a changed mask although
    // nothing was clicked.
    QTest::newRow("default, untouched: the upper bits go") << 0xFE99ull << QList<int>() << 0xE99ull;
    QTest::newRow("hidden bit 7 stays with a shown box ticked") << 0x080ull << QList<int>{0} << 0x081ull;
    // 0x503 is bits 0, 1, 8 and 10; clearing bit 1 leaves 0x501.
    QTest::newRow("hidden bits 8 and 10 stay, shown box cleared") << 0x503ull << QList<int>{1} << 0x501ull;
    QTest::newRow("unchanged mask") << 0xE99ull << QList<int>() << 0ull;
    QTest::newRow("ticked and cleared again") << 0xE99ull << QList<int>{2, 2} << 0ull;
}

void PrintConfigWidgetTest::okStoresTheMaskOfAllTwelveBoxes()
{
    QFETCH(qulonglong, opened);
    QFETCH(QList<int>, toggled);
    QFETCH(qulonglong, stored);
    // The mask must be in place before the dialog is built, as nothing later in the test hands it
    // over.
    g_DataEngine.data_printConfig = opened;

    PrintConfigWidget dialog;
    for (int bit : toggled)
        dialog.box(bit)->click();
    dialog.findChild<KtPushButton *>(QStringLiteral("pushButton_ok"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    if (stored == 0) {
        QCOMPARE(qulonglong(g_DataEngine.data_printConfig), opened);
        QVERIFY(!QSettings().contains(kKey));
    } else {
        QCOMPARE(qulonglong(g_DataEngine.data_printConfig), stored);
        QCOMPARE(qulonglong(readSettingULongLong(kKey, 0)), stored);
    }
}

void PrintConfigWidgetTest::shownBoxesFillTwoColumns()
{
    g_DataEngine.data_printConfig = 0xFE99;
    PrintConfigWidget dialog;
    auto *grid = dialog.findChild<QGridLayout *>(QStringLiteral("gridLayout"));
    QVERIFY(grid);
    QStringList cells;
    // Reads the grid row by row and notes an empty cell as an empty string: nine shown boxes in
    // two columns make five rows with the last cell free.
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            QLayoutItem *item = grid->itemAtPosition(row, column);
            cells << (item ? item->widget()->objectName() : QString());
        }
    }
    QCOMPARE(cells, (QStringList{"checkBox_1", "checkBox_2", "checkBox_3", "checkBox_4", "checkBox_5", "checkBox_6",
                                 "checkBox_7", "checkBox_10", "checkBox_12", QString()}));
    // Hidden boxes still carry the loaded mask: in 0xFE99 bits 7 and 10 are set and bit 8 is
    // clear.
    for (int bit : {7, 8, 10}) {
        QVERIFY(!dialog.box(bit)->isVisibleTo(&dialog));
        QCOMPARE(dialog.box(bit)->isChecked(), bit != 8);
    }
}

void PrintConfigWidgetTest::grabs_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

void PrintConfigWidgetTest::grabs()
{
    QFETCH(bool, english);
    readertest::EnglishTexts translator({{"打印内容配置", "Printed fields"},
                                         {"确定", "OK"},
                                         {"姓名", "Name"},
                                         {"性别", "Gender"},
                                         {"年龄", "Age"},
                                         {"检验员", "Inspector"},
                                         {"打印时间", "Print time"},
                                         {"浓度单位", "Concentration unit"},
                                         {"样本类型", "Sample type"},
                                         {"批次号", "Batch number"},
                                         {"参考范围", "Reference range"}});
    // Installed before the dialog is built, so that the texts are already translated when the form
    // takes them.
    const readertest::ScopedTranslator scoped(translator, english);
    g_DataEngine.data_printConfig = 0xFE99;
    PrintConfigWidget dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    saveScreenGrab(dialog, english ? QStringLiteral("print-config-en") : QStringLiteral("print-config-zh"));
    // These boxes keep the plain indicator: a box fits when its whole hint does.
    QStringList cut;
    for (int bit = 0; bit < PrintConfigWidget::kBoxes; ++bit) {
        const KtCheckBox *box = dialog.box(bit);
        // Widths mean something here because the shown window has been laid out; hidden boxes are
        // left out.
        if (box->isVisibleTo(&dialog) && box->sizeHint().width() > box->width())
            cut << box->text();
    }
    QCOMPARE(cut, QStringList());
    const QLabel *title = dialog.findChild<QLabel *>(QStringLiteral("label"));
    QVERIFY2(title->sizeHint().width() <= title->width(), qPrintable(title->text()));
}

READER_TEST_MAIN(PrintConfigWidgetTest)
#include "tst_printconfigwidget.moc"
