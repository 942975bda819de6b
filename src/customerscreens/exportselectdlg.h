#pragma once

#include "customerscreens/stackdialog.h"
#include "database/recordfilter.h"

#include <functional>

class KtPushButton;
class QLabel;

// The answer of the export choices, process-wide and user-interface thread only. None of the dialogs resets
// them; each caller resets what it relies on.
// The file format: one of the values below.
constexpr int kExportNoFormat = 0; // back or cancel
constexpr int kExportExcel = 1;    // .xls
constexpr int kExportCsv = 2;
extern int g_nExportType;
// The records were chosen in the record search.
extern bool g_bExportBySearch;
// The record search's filter (an empty one takes every test); the caller empties it after use.
extern RecordFilter g_searchFilter;

// The file type of the export worker's requests for the chosen format g_nExportType: 0 workbooks (.xls),
// 1 CSV; -1 when no format was chosen.
int exportFileType();

// Which export a progress dialog follows: its Cancel stops that one (the worker keeps a stop flag for each).
enum class ExportKind
{
    Records,
    Verification,
};
// Runs an export's progress dialog around `request` (which emits the page's export signal): connects the dialog
// to the worker first, then calls request, shows 0 and waits modally until the worker closes the dialog. The
// screens know neither the worker nor the dialog: the main window installs the runner.
using ExportProgress = std::function<void(ExportKind kind, const std::function<void()> &request)>;
void setExportProgress(ExportProgress run);
// `request` inside the installed runner; without one, the request alone.
void runExportProgress(ExportKind kind, const std::function<void()> &request);

// The chooser that starts a customer export. In format mode (as built) it asks for Excel or CSV; after
// setChoiceTexts it asks first for the data, all of it (then the format in a nested chooser) or records
// selected in the record search. It writes its answer into the globals above; a rejected exec() means no
// export. Owns its form.
class exportSelectDlg : public StackDialog
{
    Q_OBJECT

public:
    static constexpr int kFormatMode = 0;
    static constexpr int kDataChoiceMode = 1;

    exportSelectDlg();

    // The prompt and the two choices' texts; switches to the data choice.
    void setChoiceTexts(const QString &prompt, const QString &first, const QString &second);
    int mode() const { return m_mode; }

    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    KtPushButton *pushButton_export = nullptr;
    KtPushButton *pushButton_dataManager = nullptr;
    KtPushButton *pushButton_cancel = nullptr;

public slots:
    void on_pushButton_export_clicked();
    void on_pushButton_dataManager_clicked();
    void on_pushButton_cancel_clicked();

private:
    void buildForm();

    int m_mode = kFormatMode;
};
