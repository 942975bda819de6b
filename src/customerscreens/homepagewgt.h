#pragma once

#include "customerscreens/pemzopage.h"

class KtPushButton;
class QLabel;

// The home page (page 1): Run Test (waking the heating the sleep timer switched off), Test Records, the cloud
// sign-in while signed out, and Settings behind an access code at access level 0; a banner recommends a
// verification test while one is due. Its refresh runs on every entry: the sign-in button at once, the
// banner half a second later (checkNeedQC).
//
// Owns its form. User-interface thread only.
class homePageWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit homePageWgt(QWidget *parent = nullptr);

    std::optional<QPoint> statusGroupPlace() const override;
    void onRaised() override;

    // Whether `code` opens the settings at access level 0 (compared exactly; never logged).
    static bool isSettingsAccessCode(const QString &code);

    QLabel *label = nullptr;
    KtPushButton *pushButton_testRecord = nullptr;
    KtPushButton *pushButton_runTest = nullptr;
    KtPushButton *pushButton_signIn = nullptr;
    KtPushButton *pushButton_settings = nullptr;
    QWidget *widget = nullptr;
    QLabel *label_5 = nullptr;
    QLabel *label_3 = nullptr;
    KtPushButton *pushButton = nullptr;
    KtPushButton *pushButton_2 = nullptr;
    KtPushButton *pushButton_3 = nullptr;

signals:
    void checkNeedQC();
    // The heating woke: the pages that wait for the block temperature watch it again.
    void needCheckTemp();

public slots:
    void updateWgt() override;
    void onCheckNeedQC();
    void on_pushButton_signIn_clicked();
    void on_pushButton_settings_clicked();
    void on_pushButton_testRecord_clicked();
    void on_pushButton_runTest_clicked();
    // The hidden diagnostic buttons' slots; the buttons are never shown.
    void on_pushButton_clicked() {}
    void on_pushButton_2_clicked() {}
    void on_pushButton_3_clicked() {}

private:
    void buildForm();
};
