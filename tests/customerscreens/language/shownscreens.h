#pragma once

#include "realtexts.h"
#include "textsfit.h"

#include "basesettings/loginwidget.h"
#include "basesettings/sampleeditwidget.h"
#include "basesettings/sampleinfowidget.h"
#include "basesettings/settings.h"
#include "core/calibrationstructhelper.h"
#include "core/constentfields.h"
#include "core/littleendian.h"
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
#include "customerscreens/exportselectdlg.h"
#include "customerscreens/historywgt.h"
#include "customerscreens/markcheckdlg.h"
#include "customerscreens/pageinfodialog.h"
#include "customerscreens/qc_resultguidancedlg.h"
#include "customerscreens/searchconditiondlg.h"
#include "customerscreens/selectwifiwgt.h"
#include "customerscreens/skipnetconnectdlg.h"
#include "customerscreens/skipsigndlg.h"
#include "customerscreens/testresultwgt.h"
#include "customerscreens/verificationtestdlg.h"
#include "customerscreens/wifipwinputdlg.h"
#include "customerscreens/writecommentwgt.h"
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

#include <QFile>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The screens the language checks look at besides the customer pages, each as it first shows: the base settings'
// pages, the maker's screens, the customer pages' dialogs, and the texts a message box may say.
namespace readertest {

// The finished translations of the language's source file, each with its context: any of them may be what a
// message box says. With `element` "source", the Chinese source texts the file translates; the language "zh" says
// the source texts (those the English file translates).
inline QList<QPair<QString, QString>> translatedTexts(const QString &code,
                                                      QLatin1String element = QLatin1String("translation"))
{
    if (code == QLatin1String("zh"))
        return translatedTexts(QStringLiteral("en"), QLatin1String("source"));
    QList<QPair<QString, QString>> texts;
    for (const ShippedMessage &message : shippedMessages(code)) {
        const QString &text = element == QLatin1String("source") ? message.source : message.translation;
        // A source counts where the file translates it, as a translation where it is finished.
        if (!text.isEmpty() && !message.translation.isEmpty())
            texts.append({message.context, text});
    }
    return texts;
}

// Shows `settings` on each of the base settings' pages, then on the about page at the administrator's and the
// factory level (which show its serial edit), then on the tools page at the maker's level (which shows its leave
// button), and hands each to `look` with its name ("settings<page>", "settings-about-admin",
// "settings-about-factory", "settings-maker").
inline void walkSettingsPages(Settings &settings, const std::function<void(const QString &name)> &look)
{
    settings.show();
    for (const int pageId : {Settings::kPageSystem, Settings::kPageFunctions, Settings::kPageTime, Settings::kPageTools,
                             Settings::kPageAbout}) {
        QVERIFY(QMetaObject::invokeMethod(&settings, "onChangeWidgetIndex", Q_ARG(int, pageId)));
        QCOMPARE(settings.curPage(), pageId);
        look(QStringLiteral("settings%1").arg(pageId));
    }
    for (const auto &[level, name] :
         {std::pair<int, const char *>{1, "settings-about-admin"}, {2, "settings-about-factory"}}) {
        g_DataEngine.g_accessLevel = level;
        QVERIFY(QMetaObject::invokeMethod(&settings, "onChangeWidgetIndex", Q_ARG(int, int(Settings::kPageAbout))));
        const auto *serialEdit = settings.findChild<QWidget *>(QStringLiteral("pushButton_Sn_set"));
        QVERIFY(serialEdit->isVisibleTo(&settings));
        // On the screen whole: one below what the page shows cannot be pressed.
        QCOMPARE(shownRect(*serialEdit, settings), serialEdit->rect());
        look(QLatin1String(name));
    }
    g_DataEngine.g_accessLevel = 2;
    QVERIFY(QMetaObject::invokeMethod(&settings, "onChangeWidgetIndex", Q_ARG(int, int(Settings::kPageTools))));
    look(QStringLiteral("settings-maker"));
}

// The maker's translated screens (engineering dialogs, curve, gain and position screens, QC screens) with the
// sign-in and the start-up's firmware update, each with its name and how it is built, at the maker's level with a
// stored item whose calibration the gain screens edit. Built before the screens, after the language.
class MakerScreens
{
public:
    struct Screen
    {
        const char *name;
        std::function<QWidget *()> make;
    };

    // Sets the stage: the maker's level and a stored kit whose name is as long as a kit's name holds (the item lists
    // and the gain dialogs show it). Whether the kit was stored.
    bool prepare()
    {
        g_DataEngine.g_accessLevel = 2;
        const CalibrationBuilder kit =
            FlowFixture::item(realtexts::kItem, false, QString()).utf8CardName(realtexts::kCardName);
        return m_calibration.setCalibrationStruct(kit.bytes(), false) && FlowFixture::storeCalibration(kit);
    }

    std::vector<Screen> screens()
    {
        return {
            {"autotest", [] { return new AutoTestWidget; }},
            {"autoupdate", [] { return new AutoUpdateDialog; }},
            {"backlight", [] { return new backlight; }},
            {"boardchange", [] { return new BoardChange_opt(g_pCanObject); }},
            {"constentcali", [] { return constentFormWithWidestValues(); }},
            {"constentcaliusr", [] { return new ConstentCaliUsrDlg(g_pCanObject); }},
            {"cqc", [] { return new CQCDlg; }},
            {"ctposset", [] { return new CTPosSetWgt; }},
            {"ctpostest", [] { return new CTPosTestWgt; }},
            {"curve", [] { return new CurveDlg; }},
            {"functionex", [] { return new FunctionExWidget(&g_curUser); }},
            {"itemgainmodify", [this] { return new ItemGainModifyDialog(m_calibration, false); }},
            {"batchgainmodify", [this] { return new ItemGainModifyDialog(m_calibration, true); }},
            {"itemgain", [] { return new ItemGainWidget; }},
            {"itemmanager", [] { return new ItemManagerDialog; }},
            // As start-up opens it: laid out for the screen's size, its boxes styled.
            {"login", [] { return LoginWidget::open(nullptr); }},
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
            {"temperaturewatch", [] { return temperatureWatchWithWidestValues(); }},
            {"updateprogram", [] { return new updateProgram; }},
        };
    }

    // The temperature watch with the widest values its fields show: PID values as a board reads them back and as
    // they are sent, and a temperature report's heating value.
    static QWidget *temperatureWatchWithWidestValues()
    {
        CDataEngine &engine = g_DataEngine;
        for (std::atomic<float> *pid :
             {&engine.data_pidP, &engine.data_pidD, &engine.data_pidIMax, &engine.data_pidStartDiff})
            *pid = realtexts::kPidReadBack;
        engine.data_pidI = realtexts::kPidNegative;
        auto *watch = new temperatureWatch;
        engine.data_temperature2 = realtexts::kHeatValue;
        g_bTempWatchActive = true;
        watch->SetOneTemperatur(37.5f);
        g_bTempWatchActive = false;
        return watch;
    }

    // The constants form as a board's widest values fill it, each the widest text its field of the block can take as
    // the form prints it: gains as the largest words of thousandths and, for the first fluorescence gain, the largest
    // float; bytes at 255; the motor travel printed unsigned; the signed delays and the scan window at their most
    // negative; divisors at the largest tenths their marked word holds; the dual-code delay at the largest unsigned.
    // Without a board link: a board's answer would replace them.
    static QWidget *constentFormWithWidestValues()
    {
        auto *form = new ConstentCali(nullptr);
        CDataEngine &engine = g_DataEngine;
        {
            std::lock_guard<std::mutex> locker(engine.data_boardBlocksMutex);
            uint8_t(&header)[kConstentReplyCopySize] = engine.data_constentReplyCopy;
            writeF32le(header, constentblock::kHeaderFluGain0, std::numeric_limits<float>::lowest());
            for (const int byte :
                 {constentblock::kHeaderFluDA0, constentblock::kHeaderDA1, constentblock::kHeaderCodeFrequency})
                header[byte] = std::numeric_limits<uint8_t>::max();
            ConstentFields block(engine.data_ConstentParams);
            const float widestWord = constantFromThousandths(std::numeric_limits<int32_t>::min());
            for (int array : {constentblock::kGoldGain, constentblock::kFluGain, constentblock::kGoldConsisGain,
                              constentblock::kFluConsisGain}) {
                // The form shows channels 1 to 5.
                for (int channel = 0; channel < 5; ++channel)
                    block.setGain(array, channel, widestWord);
            }
            block.setGoldDA0(std::numeric_limits<uint8_t>::max());
            block.setMotorStep(-1);
            block.setPredelay1(std::numeric_limits<int16_t>::min());
            block.setPredelay2(std::numeric_limits<int16_t>::min());
            block.setPredelay3(uint16_t(std::numeric_limits<int16_t>::min()));
            block.setScanStep(std::numeric_limits<int32_t>::min());
            block.setCtDivisor1(constentblock::kMarker | 0xFFFFu);
            block.setCtDivisor2(constentblock::kMarker | 0xFFFFu);
            block.setDualCodeDelay(std::numeric_limits<uint32_t>::max());
        }
        form->on_showConstentCali();
        return form;
    }

    // The sign-in and the start-up's firmware update are a customer's screens too.
    static bool isCustomerScreen(const char *name)
    {
        return QLatin1String(name) == QLatin1String("login") || QLatin1String(name) == QLatin1String("updateprogram");
    }

private:
    CalibrationStructHelper m_calibration;
};

// The customer pages' dialogs, each with its name, with the texts their pages give them.
inline std::vector<std::pair<const char *, std::unique_ptr<QWidget>>> customerDialogs()
{
    auto mark = std::make_unique<markCheckDlg>();
    // The result page asks its own question.
    mark->setMsgText(testResultWgt::tr("Are you sure you want to mark test as one of the following?"));
    auto exportChoice = std::make_unique<exportSelectDlg>();
    exportChoice->setChoiceTexts(historyWgt::tr("Select export data"), historyWgt::tr("All data"),
                                 historyWgt::tr("Select data"));
    std::vector<std::pair<const char *, std::unique_ptr<QWidget>>> dialogs;
    dialogs.emplace_back("exportchoice", std::move(exportChoice));
    dialogs.emplace_back("exportformat", std::make_unique<exportSelectDlg>());
    dialogs.emplace_back("markcheck", std::move(mark));
    dialogs.emplace_back("pageinfo", std::make_unique<pageInfoDialog>());
    dialogs.emplace_back("qcguidance", std::make_unique<qc_resultGuidanceDlg>());
    dialogs.emplace_back("searchcondition", std::make_unique<searchConditionDlg>());
    dialogs.emplace_back("skipnetconnect", std::make_unique<skipNetConnectDlg>());
    dialogs.emplace_back("skipsign", std::make_unique<skipSignDlg>());
    dialogs.emplace_back("verificationtest", std::make_unique<verificationTestDlg>());
    dialogs.emplace_back("wifipassword", std::make_unique<wifiPwInputDlg>(selectWifiWgt::tr("wi-fi password")));
    dialogs.emplace_back("writecomment", std::make_unique<writeCommentWgt>());
    auto comment = std::make_unique<writeCommentWgt>();
    comment->setComment(realtexts::kComment);
    dialogs.emplace_back("writecomment-long", std::move(comment));
    return dialogs;
}

} // namespace readertest
