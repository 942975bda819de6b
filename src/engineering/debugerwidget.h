#pragma once

#include "database/recordfilter.h"
#include "exportimport/exportdialog.h"

#include <QString>
#include <QWidget>

#include <functional>

class KtPushButton;
class MotorLoadWidget;
class Settings;

// The engineering menu: the factory page of the base settings container (page id Settings::kPageDebug), a
// fixed grid of buttons with fixed Chinese captions that open the engineering dialogs, start record export
// and preset import on their workers, export and delete the logs, open the machine-debug screen and the
// motor-load monitor, and drive the board's axes into their transport position. Owns its form and its
// export dialog (connected once to the export worker); the motor-load monitor and the machine-debug screen
// are the process's (created by the first menu that needs them, taken over by every later one, never
// destroyed). Screens of other libraries install their openers with setHook; an unset one only logs.
// User-interface thread only.
class DebugerWidget : public QWidget
{
    Q_OBJECT

public:
    // Clicks that open dialogs living elsewhere.
    enum class Hook : int
    {
        SignalGain,
        ItemGain,
        BatchGain,
        ReferenceRange,
        ConstentCali,
        FunctionSwitches,
    };
    static constexpr int kHookCount = 6;
    static void setHook(Hook hook, std::function<void()> opener);

    // The container's factory page: a menu parented to `settings`, shown by its showDebugerWidget, asking it
    // for other pages and relaying the top bar's temperature switch through it.
    static QWidget *createPage(Settings *settings);

    explicit DebugerWidget(QWidget *parent = nullptr);
    ~DebugerWidget() override;

    KtPushButton *button(const QString &objectName) const;
    MotorLoadWidget *motorLoadWidget() const { return m_pMotorLoadWidget; }
    ExportDialog &exportDialog() { return m_exportDialog; }

signals:
    void changeWidgetIndex(int index);
    // Export every record (the filter is empty) to the stick folder `directory`.
    void exportrecord(const RecordFilter &filter, const QString &directory);
    // The top bar shows the temperature exactly when `show`.
    void showTemperature(bool show);

private slots:
    void onShowWidget();
    void on_pushButton_signalGain_clicked();
    void on_pushButton_itemGain_clicked();
    void on_pushButton_about_clicked();
    void on_pushButton_export_clicked();
    void on_pushButton_import_clicked();
    void on_pushButton_motorSettings_clicked();
    void on_pushButton_consistent_clicked();
    void on_pushButton_logout_clicked();
    void on_pushButton_function_clicked();
    void on_pushButton_exportLog_clicked();
    void on_pushButton_deleteLog_clicked();
    void on_pushButton_machinedebug_clicked();
    void onExitMachineDebug();
    void on_pushButton_refrange_clicked();
    void on_pushButton_batchGain_clicked();
    void on_pushButton_loadData_clicked();
    void on_pushButton_printset_clicked();
    void on_pushButton_addRecord_clicked();
    void on_pushButton_TransportMode_clicked();
    void on_pushButton_ex1_clicked();

private:
    void buildForm();
    // Connects the process's machine-debug screen's return to this menu alone.
    void takeOverMachineDebug();
    static void runHook(Hook hook, const char *what);

    ExportDialog m_exportDialog;
    MotorLoadWidget *m_pMotorLoadWidget = nullptr;
};
