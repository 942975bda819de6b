#pragma once

#include <QDialog>

class KtLineEdit;
class QLabel;

// The target temperature of the incubation block and the two temperature compensations: shown with one
// decimal, checked (target 25..55 °C), stored in g_DataEngine and the settings and sent to the board with
// the temperature-control message; the board only heats, which the dialog's note says. The second
// compensation is a factory value: below access level 2 it is hidden, yet a set stores it as it was loaded.
// Built on the opener's stack without a parent and run modally. User-interface thread only.
class TemperatureCtrl : public QDialog
{
    Q_OBJECT

public:
    static constexpr float kMinTarget = 25.0f;
    static constexpr float kMaxTarget = 55.0f;

    explicit TemperatureCtrl(QWidget *parent = nullptr);

    // Builds the dialog, runs it modally and destroys it.
    static void runModal();

    KtLineEdit *targetEdit() const { return m_target; }
    KtLineEdit *compensationEdit() const { return m_compensation; }
    KtLineEdit *compensation2Edit() const { return m_compensation2; }
    QLabel *currentTargetLabel() const { return m_current; }

public slots:
    void on_pushButton_temSet_clicked();
    void on_pushButton_cancel_clicked();

private:
    void buildForm();

    QLabel *m_current = nullptr;
    QLabel *m_compensation2Label = nullptr;
    KtLineEdit *m_target = nullptr;
    KtLineEdit *m_compensation = nullptr;
    KtLineEdit *m_compensation2 = nullptr;
};
