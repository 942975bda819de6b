#pragma once

#include "hostlink/comobject.h" // HostWords

#include <QWidget>

class KtPushButton;
class QLabel;

// The about page: program and board versions, serial number, LAN and WLAN addresses, and (above access
// level 0) the serial edit. It also stores the product information the host program sends (model, serial
// number, site name): each page listens to the process's host link while both exist. Owns its form.
// User-interface thread only; the host link hands its words over as a copy, so nothing here reads a link's
// buffer.
class About : public QWidget
{
    Q_OBJECT

public:
    // The model shown while "INIT/MODEL" holds none.
    static constexpr char kDefaultModel[] = "LUMO Reader";
    // Product information: 17 words of 24 bits carrying 50 bytes of GBK text.
    static constexpr int kProductInfoWords = 17;
    static constexpr int kProductInfoBytes = 50;

    explicit About(QWidget *parent = nullptr);

    // The page's version text (kProgramVersion + "_W " + board text up to its first "_"), the dialog's
    // (kProgramVersion + " " + board text up to its last "_") and the serial-number text (the stored serial,
    // else the device identity).
    static QString pageVersionText();
    static QString dialogVersionText();
    static QString serialNumberText();

    QLabel *label(const char *objectName) const;
    KtPushButton *serialEditButton() const { return m_snSet; }

signals:
    void changeWidgetIndex(int index);

public slots:
    // `words`: kProductInfoWords words as the host frame carried them; shorter data is ignored.
    void onRecvProductInfo(const HostWords &words, int type);
    void onShowWidget();
    void initWidget();
    void on_pushButton_Sn_set_clicked();
    void on_pushButton_back_clicked();
    void on_pushButton_back_2_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    // Ends a right-to-left title where the settings' page shows its right edge.
    void placeTitle();
    // Writes the settings key and syncs; the caller has set the mirror.
    void storeText(const char *key, const QString &text);

    QLabel *m_version = nullptr;
    QLabel *m_sn = nullptr;
    QLabel *m_titleModel = nullptr;
    QLabel *m_model = nullptr;
    QLabel *m_titleSim = nullptr;
    QLabel *m_sim = nullptr;
    QLabel *m_hosName = nullptr;
    QLabel *m_title = nullptr;
    KtPushButton *m_snSet = nullptr;
};
