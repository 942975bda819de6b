#pragma once

#include <QDialog>

#include <functional>

class KtCheckBox;
class KtLineEdit;
class QGroupBox;

// How the two outside peers are reached: the LIS (serial port or TCP with its address) and the host-PC
// program (serial port; its TCP choice is built hidden), with the switch that sends every finished test to the
// LIS. Only one of the LIS, the host link and the ID-card reader may hold the serial port: choosing serial
// for one sets the others to network. The link modes in g_DataEngine change at the click; OK stores the
// addresses that changed and the upload switch; runModal stores the changed modes after the dialog closed
// and hands them to the worker set-up, which puts the links on their new transports and ports.
//
// Threads: the dialog lives in the user-interface thread on the opener's stack. The address calls reach the
// LIS link and the host link (g_pLisThread, g_pComObject) in each link's own thread while this thread waits.
class PortSettings : public QDialog
{
    Q_OBJECT

public:
    // Heights the hidden rows give back.
    static constexpr int kIcCardGroupHeight = 70;
    static constexpr int kReaderRowsHeight = 80;

    explicit PortSettings(QWidget *parent = nullptr);
    ~PortSettings() override;

    // The opener of the system page and the network menu: remembers the link modes, runs the dialog, then
    // stores the modes that changed and closes or opens the serial ports to match (whether the dialog
    // ended with OK or Escape).
    static void runModal();
    // What runModal calls after a mode changed (the worker set-up installs it); nothing follows without it.
    static void setModesChangedHook(std::function<void()> hook);

public slots:
    void on_checkBox_uploadLIS_clicked();
    void on_pushButton_ok_clicked();
    void on_checkBox_lis_net_clicked();
    void on_checkBox_lis_com_clicked();
    void on_checkBox_reader_net_clicked();
    void on_checkBox_reader_com_clicked();
    void on_checkBox_iccard_com_clicked();

private:
    void buildForm();
    void showModes();

    QString m_lisIp;
    int m_lisPort = 0;
    QString m_readerIp;
    int m_readerPort = 0;

    QGroupBox *m_readerGroup = nullptr;
    QGroupBox *m_icCardGroup = nullptr;
    KtCheckBox *m_lisCom = nullptr;
    KtCheckBox *m_lisNet = nullptr;
    KtCheckBox *m_upload = nullptr;
    KtCheckBox *m_readerCom = nullptr;
    KtCheckBox *m_readerNet = nullptr;
    KtCheckBox *m_icCardCom = nullptr;
    KtLineEdit *m_lisAddr = nullptr;
    KtLineEdit *m_lisPortEdit = nullptr;
    KtLineEdit *m_readerAddr = nullptr;
    KtLineEdit *m_readerPortEdit = nullptr;
};
