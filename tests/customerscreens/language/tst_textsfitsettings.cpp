#include "textsfit.h"

#include "basesettings/loginwidget.h"
#include "basesettings/sampleeditwidget.h"
#include "basesettings/sampleinfowidget.h"
#include "basesettings/settings.h"
#include "core/calibrationstructhelper.h"
#include "curvescreens/boardchange_opt.h"
#include "curvescreens/constentcali.h"
#include "curvescreens/constentcaliusrdlg.h"
#include "curvescreens/ctpossetwgt.h"
#include "curvescreens/ctpostestwgt.h"
#include "curvescreens/curvedlg.h"
#include "curvescreens/functionexwidget.h"
#include "curvescreens/itemgainmodifydialog.h"
#include "curvescreens/itemgainwidget.h"
#include "curvescreens/itemmanagerdialog.h"
#include "curvescreens/refrangeexedit.h"
#include "engineering/autotestwidget.h"
#include "engineering/autoupdatedialog.h"
#include "engineering/backlight.h"
#include "engineering/machinedebug.h"
#include "engineering/netconfigwidget.h"
#include "engineering/netconnectwidget.h"
#include "engineering/netset.h"
#include "engineering/portsettings.h"
#include "engineering/printconfigwidget.h"
#include "engineering/temperaturectrl.h"
#include "engineering/temperaturewatch.h"
#include "engineering/updateprogram.h"
#include "qcscreens/cqcdlg.h"
#include "qcscreens/qcrecorddetailswidget.h"

#include <functional>

using readertest::CalibrationBuilder;
using readertest::FlowFixture;
using readertest::LanguageUnderTest;

// Every shipped language: the base-settings pages and the maker's translated screens (engineering dialogs,
// curve, gain and position screens, QC screens) as they first show, cut no label's or button's text. Each text
// that does not fit is reported with its screen; with READER_GRAB_DIR set each screen is saved.
class TextsFitSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_flow = std::make_unique<FlowFixture>(); }
    void cleanupTestCase() { m_flow.reset(); }

    void settingsPagesFit_data() { readertest::addLanguageRows(); }
    void settingsPagesFit();
    void makerScreensFit_data() { readertest::addLanguageRows(); }
    void makerScreensFit();

private:
    std::unique_ptr<FlowFixture> m_flow;
};

void TextsFitSettingsTest::settingsPagesFit()
{
    QFETCH(int, language);
    LanguageUnderTest under(*m_flow, language);
    QVERIFY(under.installed());
    LUMOReader &window = m_flow->buildWindow();

    // The base settings as the window's base stack holds them.
    Settings settings;
    settings.resize(window.form()->stackedWidget->size());
    settings.show();
    for (const int pageId : {Settings::kPageSystem, Settings::kPageFunctions, Settings::kPageTime, Settings::kPageTools,
                             Settings::kPageAbout}) {
        QVERIFY(QMetaObject::invokeMethod(&settings, "onChangeWidgetIndex", Q_ARG(int, pageId)));
        QCOMPARE(settings.curPage(), pageId);
        under.look(settings, QStringLiteral("settings%1").arg(pageId));
    }
    // The maker's level shows its leave button.
    g_DataEngine.g_accessLevel = 2;
    QVERIFY(QMetaObject::invokeMethod(&settings, "onChangeWidgetIndex", Q_ARG(int, int(Settings::kPageTools))));
    under.look(settings, QStringLiteral("settings-maker"));

    const QString cut = under.report();
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
}

void TextsFitSettingsTest::makerScreensFit()
{
    QFETCH(int, language);
    LanguageUnderTest under(*m_flow, language);
    QVERIFY(under.installed());
    g_DataEngine.g_accessLevel = 2;
    CalibrationStructHelper calibration;
    QVERIFY(calibration.setCalibrationStruct(FlowFixture::item(7, false, QStringLiteral("Beta")).bytes(), false));
    QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(7, false, QStringLiteral("Beta"))));

    const std::pair<const char *, std::function<QWidget *()>> screens[] = {
        {"autotest", [] { return new AutoTestWidget; }},
        {"autoupdate", [] { return new AutoUpdateDialog; }},
        {"backlight", [] { return new backlight; }},
        {"boardchange", [] { return new BoardChange_opt(g_pCanObject); }},
        {"constentcali", [] { return new ConstentCali(g_pCanObject); }},
        {"constentcaliusr", [] { return new ConstentCaliUsrDlg(g_pCanObject); }},
        {"cqc", [] { return new CQCDlg; }},
        {"ctposset", [] { return new CTPosSetWgt; }},
        {"ctpostest", [] { return new CTPosTestWgt; }},
        {"curve", [] { return new CurveDlg; }},
        {"functionex", [] { return new FunctionExWidget(&g_curUser); }},
        {"itemgainmodify", [&] { return new ItemGainModifyDialog(calibration, false); }},
        {"batchgainmodify", [&] { return new ItemGainModifyDialog(calibration, true); }},
        {"itemgain", [] { return new ItemGainWidget; }},
        {"itemmanager", [] { return new ItemManagerDialog; }},
        {"login", [] { return new LoginWidget; }},
        {"machinedebug", [] { return new MachineDebug; }},
        {"netconfig", [] { return new NetConfigWidget; }},
        {"netconnect", [] { return new NetConnectWidget; }},
        {"netset", [] { return new netset; }},
        {"portsettings", [] { return new PortSettings; }},
        {"printconfig", [] { return new PrintConfigWidget; }},
        {"qcrecorddetails", [] { return new QCRecordDetailsWidget; }},
        {"refrange", [] { return new RefRangeExEdit; }},
        {"sampleedit", [] { return new SampleEditWidget; }},
        {"sampleinfo", [] { return new SampleInfoWidget; }},
        {"temperaturectrl", [] { return new TemperatureCtrl; }},
        {"temperaturewatch", [] { return new temperatureWatch; }},
        {"updateprogram", [] { return new updateProgram; }},
    };
    for (const auto &[name, make] : screens) {
        std::unique_ptr<QWidget> screen(make());
        screen->show();
        under.look(*screen, QLatin1String(name));
    }

    const QString cut = under.report();
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
}

READER_TEST_MAIN(TextsFitSettingsTest)
#include "tst_textsfitsettings.moc"
