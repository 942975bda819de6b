#pragma once

#include "core/testrecord.h"
#include "curvescreens/curvedlg.h"
#include "customerscreens/pemzopage.h"
#include "customerscreens/shownrecord.h"

#include <QString>

class KtLabel;
class KtPushButton;
class QFrame;
class QLabel;
class QTimer;

// The result page (page 15). Type 0 shows the test just read (card 0's result records), moves the
// confirmation chain on (g_nConfirmStep, the record's role and hold-back), sends the record to the host PC
// and hands it to the cloud upload when it may go; types 1 and 2 show a stored record (g_nHistoryRecordID)
// read from the database. A long press on the curve area opens the record and curve dialog.
//
// Owns its form, the stored record's lines and the curve dialog (a top-level window). User-interface thread
// only.
class testResultWgt : public PemzoPage
{
    Q_OBJECT

public:
    static constexpr int kLines = kResultsPerCard;
    // How long the print button says that the receipt was printed.
    static constexpr int kPrintedNoticeMs = 3000;

    explicit testResultWgt(QWidget *parent = nullptr);

    std::optional<QPoint> statusGroupPlace() const override;
    QRect headerPicture() const override;
    void onEntry(int type1, int type2) override;

    // Fills the page for `type` (0 the test just read, 1 and 2 a stored record; any other type only hides the
    // lines). Called by updateWgt.
    void dispResult(int type);

    bool isPositive() const { return m_bPositive; }
    bool isHeld() const { return m_bHeld; }
    int markedRecordID() const { return m_nMarkedRecordID; }
    const sqlTestRecordStruct (&records() const)[kLines] { return m_records; }
    CurveDlg &curveDlg() { return m_curveDlg; }

    // The five result lines: element i is the form's row i + 1.
    QLabel *m_itemLabels[kLines] = {};
    QLabel *m_valueLabels[kLines] = {};
    QLabel *m_resultLabels[kLines] = {};

    KtPushButton *pushButton_back = nullptr;
    KtPushButton *pushButton_addComment = nullptr;
    QLabel *label_judgeResult = nullptr;
    KtLabel *label_curve = nullptr;
    QLabel *label = nullptr;
    QLabel *label_cardName = nullptr;
    QFrame *line = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *label_testTime = nullptr;
    QLabel *label_5 = nullptr;
    QLabel *label_user = nullptr;
    QLabel *label_6 = nullptr;
    QLabel *label_operatorID = nullptr;
    QLabel *label_7 = nullptr;
    QLabel *label_testRelated = nullptr;
    QLabel *label_8 = nullptr;
    QLabel *label_uploadState = nullptr;
    QLabel *label_9 = nullptr;
    QLabel *label_annotation = nullptr;
    QLabel *label_qr_title = nullptr;
    QLabel *label_qr = nullptr;
    QWidget *layoutWidget = nullptr;
    QLabel *label_10 = nullptr;
    QLabel *label_batchID = nullptr;
    QLabel *label_11 = nullptr;
    QLabel *label_con = nullptr;
    QLabel *label_2 = nullptr;
    KtPushButton *pushButton_mark = nullptr;
    KtPushButton *pushButton_continue = nullptr;

signals:
    // A message for the user, on the main window's message path (0 a message box, 255 the cassette dialog of
    // the ready page).
    void errorMsg(int type, QString text);

public slots:
    void onLongPress();
    void updateWgt() override;
    // After each test-record upload: "Synced" once the shown record is in the cloud (isSynced); never back.
    void onUpdateGPRSUploadState();
    // The cassette was taken out: no question, no verification prompt.
    void slot_onCardRemove();
    void on_pushButton_back_clicked();
    void on_pushButton_addComment_clicked();
    void on_pushButton_continue_clicked();
    void on_pushButton_mark_clicked();

private:
    // The database id of the shown record: for the test just read the id the store gave it (-1 when it was
    // not stored, a provisional reading included), for a stored record row 0's id.
    int64_t shownRecordId() const;
    // Back and card removal on the first positive test of a chain: it may go to the cloud after all.
    void releaseChainStart();
    // The next confirmation test of the same sample (steps 1 and 2).
    void runConfirmation();
    // Whether the mark button prints the shown record now (else it marks it, or does nothing).
    bool marksPrint() const;
    void printRecord(int64_t recordId);
    // The print button's caption back from its printed notice (unless the page has changed it meanwhile).
    void endPrintedNotice();
    void markShownRecord();
    // The Uploaded value `recordId` holds; "Synced" once it is in the cloud (isSynced). False when nothing was
    // read.
    bool refreshUploadState(int64_t recordId, int32_t &uploaded);

    // What a test just read came to.
    enum class Outcome
    {
        None,
        Positive,
        Invalid,
    };

    void buildForm();
    void hideLinesAndQuantityRows();
    // The header and the result group (QR text, quantitative rows or the judgement rows); the upload state and
    // role rows only for a `stored` test.
    void showHeader(const ShownRecord &record, bool stored = true);
    void setQuantitativeLayout(bool quantitative);
    // The verdict of a quantitative card: its first line's concentration, or invalid.
    void showConcentrationVerdict(const ShownRecord &record);
    // Line `i`'s texts, visibility and styles; whether it counts as positive.
    bool showLine(int i, const ShownLine &shown, bool quantitative);
    void clearLines();
    // The verdict icon and title: negative, or positive refined by the record's isPositive.
    void showVerdict(bool positive, uint8_t isPositive);
    void setButtons(const QString &continueText, const QString &markText);
    // The end of a confirmation chain: no chain, the next result counts as a new test.
    static void endChain();

    void showCurrentTest();
    void showStoredRecord();
    // The role of step `step` for the test just read; false for a step without one.
    static bool roleOfStep(int step, bool positive, QString &role);
    // Whether the test just read may go to the cloud from this page: signed in, stored, not provisional, not
    // invalid and not the first positive test of a chain.
    bool mayUpload(const TestRecordStruct &first, bool provisional) const;
    // Hands the stored test to the cloud upload starter, which takes it unless an upload or a cloud job is
    // under way.
    void startUpload(int64_t recordId);

    bool m_bPositive = false;
    int m_nMarkedRecordID = -1;
    bool m_bHeld = false;
    sqlTestRecordStruct m_records[kLines];
    CurveDlg m_curveDlg;
    QTimer *m_printedNotice = nullptr;
};
