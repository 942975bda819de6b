#pragma once

#include <QDialog>

#include <array>

class KtLineEdit;
class KtPushButton;
class QComboBox;

// The engineering dialog for the step counts of the measurement board's motors: the test board's motor
// block of one channel (20 fields of g_DataEngine.data_TestMotorParams), the control board's ten turntable
// values (data_CtrlMotorParams), and the bar-code and card-push steps kept in the settings. It only posts
// board messages through g_pCanObject; the link fills the blocks and signals their arrival, which the
// opener connects to onShowMotorParams / onShowCtrlMotorParams. Each send button stays disabled until its
// block has been received. Built on the opener's stack without a parent, run modally; owns its form.
// User-interface thread only.
class setMotorParams : public QDialog
{
    Q_OBJECT

public:
    // A 16-bit field of the test-board block: its byte offset, its edit and whether it is signed.
    struct Field
    {
        int offset;
        const char *edit;
        bool isSigned;
    };
    static constexpr int kFieldCount = 20;
    static const std::array<Field, kFieldCount> kFields;
    static constexpr int kCtrlValues = 10;
    static constexpr int kChannels = 5;

    explicit setMotorParams(QWidget *parent = nullptr);

    // Builds the dialog, connects the link's two answers to it and runs it modally.
    static int run();
    // Connects the board link's two answers to this dialog (queued: the link emits in its own thread).
    void connectBoardLink();

    QComboBox *channelBox() const { return m_channel; }
    KtLineEdit *fieldEdit(int index) const { return m_fields.at(std::size_t(index)); }
    KtLineEdit *ctrlEdit(int index) const { return m_ctrl.at(std::size_t(index)); }
    KtLineEdit *barcodeStepEdit() const { return m_barcodeStep; }
    KtLineEdit *pushStepEdit() const { return m_pushStep; }
    KtPushButton *sendButton() const { return m_send; }
    KtPushButton *ctrlSendButton() const { return m_ctrlSend; }

public slots:
    void onShowMotorParams();
    void onShowCtrlMotorParams();
    void on_pushButton_send_clicked();
    void on_pushButton_rev_clicked();
    void on_pushButton_back_clicked();
    void on_pushButton_rev_2_clicked();
    void on_pushButton_send_2_clicked();

private:
    void buildForm();
    void storeChannel();

    QComboBox *m_channel = nullptr;
    std::array<KtLineEdit *, kFieldCount> m_fields{};
    std::array<KtLineEdit *, kCtrlValues> m_ctrl{};
    KtLineEdit *m_barcodeStep = nullptr;
    KtLineEdit *m_pushStep = nullptr;
    KtPushButton *m_rev = nullptr;
    KtPushButton *m_send = nullptr;
    KtPushButton *m_back = nullptr;
    KtPushButton *m_ctrlRev = nullptr;
    KtPushButton *m_ctrlSend = nullptr;
};
