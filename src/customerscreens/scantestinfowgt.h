#pragma once

#include "customerscreens/pemzopage.h"

#include <QString>

class KtLineEdit;
class KtPushButton;
class QComboBox;
class QLabel;

// The operator-id (type 0) and sample-id (type 1) entry of the next test: typed on the keyboard, read by a
// scanner that types like a keyboard (the page grabs the keyboard and filters its own key presses; each step
// starts with an empty scan, and while a window lies over the page the scan goes to the on-screen keyboard or
// nowhere), or picked from the two newest ids used. It remembers the texts confirmed on it; the page switch clears them
// when the test flow is left. An id the record cannot keep whole (idfield.h: too long, or with a character the record
// lacks) is not taken: the page says why after each entry that brings it (a scan, the keyboard's confirm, a pick)
// and again at Continue, and the field keeps it for the user to correct.
//
// Owns its form. User-interface thread only.
class scanTestInfoWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit scanTestInfoWgt(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;

    QString rememberedOperatorId() const { return m_operatorText; }
    QString rememberedSampleId() const { return m_sampleText; }
    void setRememberedIds(const QString &operatorId, const QString &sampleId);
    void clearRememberedIds();
    // The characters the scanner typed since its last Enter.
    QString scanBuffer() const { return m_scanBuffer; }

    bool eventFilter(QObject *watched, QEvent *event) override;

    KtPushButton *pushButton_back = nullptr;
    QLabel *label = nullptr;
    QComboBox *comboBox = nullptr;
    KtLineEdit *lineEdit_user = nullptr;
    KtPushButton *pushButton_continue = nullptr;
    QLabel *label_2 = nullptr;

public slots:
    void updateWgt() override;
    void on_pushButton_back_clicked();
    void on_pushButton_continue_clicked();
    void on_lineEdit_user_textChanged(const QString &text);
    void on_comboBox_activated(const QString &text);

private:
    // Puts an entry in the field and tells why it is not taken, if it is not.
    void takeEntry(const QString &text);
    void tellRefusalOfEntry();
    void tellRefusal();

    QString m_scanBuffer;
    bool m_tellPending = false; // a refused id is to be told once the entry that brought it is done
    QString m_operatorText;
    QString m_sampleText;
};
