#pragma once

#include "customerscreens/pemzopage.h"

#include <QString>

class KtPushButton;
class QLabel;

// The cassette-QR page read by a handheld scanner that types like a keyboard (page 9): the page grabs the
// keyboard and filters its own key presses; Enter ends a code, which passes the cassette QR check before the
// test goes on. A quantitative item passes the page at once.
//
// Owns its form. User-interface thread only.
class scanQRWgt : public PemzoPage
{
    Q_OBJECT

public:
    // Characters a scan may carry before its Enter; more are dropped.
    static constexpr int kMaxScanLength = 100;

    explicit scanQRWgt(QWidget *parent = nullptr);

    void onRaised() override;

    QString scanBuffer() const { return m_strScanBuffer; }
    bool eventFilter(QObject *watched, QEvent *event) override;

    KtPushButton *pushButton_back = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_4 = nullptr;
    KtPushButton *pushButton_skip = nullptr;

public slots:
    void updateWgt() override;
    void on_pushButton_skip_clicked();
    void on_pushButton_back_clicked();

private:
    // Checks and takes the scanned `code`; false (after telling the user) when it is refused.
    bool takeCode(const QString &code);

    QString m_strScanBuffer;
    bool m_bSkipCheck = false;
};
