#pragma once

#include <QDialog>

class KtPushButton;

// The function options: on/off switches for automatic update ("INIT/AUTOUPDATE"), calibration-curve update
// ("INIT/ITEMDOWNLOAD", which the database layer reads when it stores a calibration record) and the
// cellular module type ("INIT/4GMODE"); only the calibration-curve switch is shown. A click changes the
// data engine's copy, the image and the key at once and flushes the file systems. Built on the opener's stack
// for one modal run; owns its form. User-interface thread only.
class AutoUpdateDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr char kOnStyle[] = "QPushButton:focus{outline:none;}QPushButton{border-image: url(:/res/开.bmp);}";
    static constexpr char kOffStyle[] = "QPushButton:focus{outline:none;}QPushButton{border-image: url(:/res/关.bmp);}";

    explicit AutoUpdateDialog(QWidget *parent = nullptr);

    // The network menu's opener: builds the dialog and runs it modally.
    static int runModal();

public slots:
    void on_pushButton_autoUpdate_clicked();
    void on_pushButton_close_clicked();
    void on_pushButton_itemDownload_clicked();
    void on_pushButton_4GMode_clicked();

private:
    void buildForm();
    void showSwitch(const char *name, bool on);
};
