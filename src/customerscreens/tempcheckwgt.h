#pragma once

#include "customerscreens/pemzopage.h"

#include <optional>

class KtLineEdit;
class KtPushButton;
class QLabel;

// The second page of a verification test's temperature check (page 22): the user types the temperature the
// external thermometer shows (`lineEdit_temp`, emptied on each entry); an accepted value is kept with the
// block's target temperature (g_fQCMeasuredTemp, g_fQCTargetTemp) for the verification reading, page 25.
//
// Owns its form. User-interface thread only.
class tempCheckWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit tempCheckWgt(QWidget *parent = nullptr);

    std::optional<QPoint> statusGroupPlace() const override;
    void onEntry(int type1, int type2) override;

    // The typed temperature with its spaces removed, when it is digits with at most one point; nullopt for
    // anything else (nothing typed, a point alone, letters, signs, commas, a second point).
    static std::optional<QString> cleanTemperature(const QString &typed);

    KtPushButton *pushButton_back = nullptr;
    KtPushButton *pushButton_help = nullptr;
    QLabel *label = nullptr;
    QLabel *label_5 = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_4 = nullptr;
    KtLineEdit *lineEdit_temp = nullptr;
    QLabel *label_2 = nullptr;
    KtPushButton *pushButton_continue = nullptr;

public slots:
    void on_pushButton_back_clicked();
    void on_pushButton_continue_clicked();
    void on_pushButton_help_clicked();

private:
    void buildForm();
};
