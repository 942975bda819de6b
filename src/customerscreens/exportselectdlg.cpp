/*
 * Collects what an export needs to know through nested modal dialogs and leaves the answers in
 * process-wide variables. In data choice mode one button opens a second chooser for the format and
 * the other opens the record search; an accepted inner dialog accepts the outer one too, while a
 * rejected one returns to it. The file also keeps the replaceable runner that wraps an export
 * request in its progress display.
 */
#include "customerscreens/exportselectdlg.h"

#include "customerscreens/searchconditiondlg.h"
#include "widgets/ktpushbutton.h"

#include <QLabel>

int g_nExportType = 0;
bool g_bExportBySearch = false;
RecordFilter g_searchFilter;

namespace {

// The static is created on first use, so setExportProgress works regardless of the order in which
// globals are initialised. It is returned by reference so that setter and runner share one object.
ExportProgress &installedProgress()
{
    static ExportProgress run;
    return run;
}

} // namespace

// The results are one lower than the constants: kExportExcel (1) gives 0 and kExportCsv (2) gives
// 1. Any other value, kExportNoFormat included, gives -1.
int exportFileType()
{
    switch (g_nExportType) {
    case kExportExcel:
        return 0;
    case kExportCsv:
        return 1;
    default:
        return -1;
    }
}

void setExportProgress(ExportProgress run)
{
    installedProgress() = std::move(run);
}

void runExportProgress(ExportKind kind, const std::function<void()> &request)
{
    // An empty std::function tests false, and calling it would throw, so the request then runs
    // directly and the export still starts.
    if (installedProgress())
        installedProgress()(kind, request);
    else
        request();
}

exportSelectDlg::exportSelectDlg() : StackDialog(QStringLiteral("exportSelectDlg"), QSize(384, 368))
{
    buildForm();
    placeOnDesktop(Qt::FramelessWindowHint);
    // Matches the texts that buildForm has just set; setChoiceTexts later changes texts and mode
    // together.
    m_mode = kFormatMode;
}

void exportSelectDlg::buildForm()
{
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(168, 24, 49, 48);
    label->setStyleSheet(QStringLiteral("border-image: url(:/res/share.png);"));

    label_2 = new QLabel(this);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(25, 88, 334, 64);
    label_2->setFont(formFont(20));
    label_2->setAlignment(Qt::AlignCenter);
    label_2->setWordWrap(true);
    label_2->setText(tr("Select your preferred export method"));

    const QString blue = QStringLiteral("QPushButton{color:#FFFFFF;background-color:#0085F2;border:none;}"
                                        "QPushButton:disabled{color:#ACACAC;background-color:#E8E8E8;}");
    pushButton_export = new KtPushButton(this);
    pushButton_export->setObjectName(QStringLiteral("pushButton_export"));
    pushButton_export->setGeometry(25, 168, 334, 56);
    pushButton_export->setStyleSheet(blue);
    pushButton_export->setText(tr(" Excel"));

    pushButton_dataManager = new KtPushButton(this);
    pushButton_dataManager->setObjectName(QStringLiteral("pushButton_dataManager"));
    pushButton_dataManager->setGeometry(25, 240, 334, 56);
    pushButton_dataManager->setStyleSheet(blue);
    pushButton_dataManager->setText(tr(" CSV"));

    pushButton_cancel = new KtPushButton(this);
    pushButton_cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    pushButton_cancel->setGeometry(25, 305, 334, 56);
    pushButton_cancel->setStyleSheet(
        QStringLiteral("QPushButton{color:#595959;background-color:transparent;border:none;}"));
    pushButton_cancel->setText(tr("Cancel"));

    for (KtPushButton *button : {pushButton_export, pushButton_dataManager, pushButton_cancel})
        button->setFont(formFont(14));

    // These slots are connected by hand. Adding connectSlotsByName would run each of them twice
    // per click, because their names match the buttons' object names.
    connect(pushButton_export, &QPushButton::clicked, this, &exportSelectDlg::on_pushButton_export_clicked);
    connect(pushButton_dataManager, &QPushButton::clicked, this, &exportSelectDlg::on_pushButton_dataManager_clicked);
    connect(pushButton_cancel, &QPushButton::clicked, this, &exportSelectDlg::on_pushButton_cancel_clicked);
}

void exportSelectDlg::setChoiceTexts(const QString &prompt, const QString &first, const QString &second)
{
    label_2->setText(prompt);
    pushButton_export->setText(first);
    pushButton_dataManager->setText(second);
    // Nothing switches back to format mode, so a chooser keeps asking for the data for the rest of
    // its life.
    m_mode = kDataChoiceMode;
}

void exportSelectDlg::on_pushButton_export_clicked()
{
    if (m_mode == kFormatMode) {
        g_nExportType = kExportExcel;
        accept();
        return;
    }
    // All data: the format comes from a nested chooser; its Cancel leaves this one open.
    exportSelectDlg format;
    // The nested chooser never gets setChoiceTexts, so it stays in format mode and the nesting
    // ends there. It writes the format to the same g_nExportType.
    if (format.exec() == Accepted)
        accept();
}

void exportSelectDlg::on_pushButton_dataManager_clicked()
{
    if (m_mode == kFormatMode) {
        g_nExportType = kExportCsv;
        accept();
        return;
    }
    // The search's back leaves this one open.
    searchConditionDlg search;
    if (search.exec() == Accepted) {
        // Set only after an accepted search, so a caller that cleared the flag beforehand can tell
        // the two ways apart.
        g_bExportBySearch = true;
        accept();
    }
}

void exportSelectDlg::on_pushButton_cancel_clicked()
{
    // Clears a format left from an earlier export, so exportFileType returns -1 after a cancel.
    g_nExportType = kExportNoFormat;
    reject();
}
