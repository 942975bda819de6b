#pragma once

#include <QDialog>
#include <QPointer>

class QAbstractButton;
class QLineEdit;
class QTimer;
class Ui_frmNum;

// The on-screen numeric keypad: digits, point, sign, backspace, Close and Enter over its own input line. The
// one process-wide keypad (Instance(), built on first use, never destroyed) is bound to a released number
// field and writes Enter's text back into it; it is application-modal while shown. Owns its form; the bound
// field is only watched. User-interface thread only.
class frmNum : public QDialog
{
    Q_OBJECT

public:
    explicit frmNum(QWidget *parent = nullptr);
    ~frmNum() override;

    // The process-wide keypad, built on the first call.
    static frmNum *Instance();

    // Stores the colour scheme and applies it.
    void Init(const QString &style);
    // Applies the scheme named by the last Init; an unknown name changes nothing.
    void setStyle();
    // Binds the keypad to edit and shows it with edit's text all selected; Enter writes the line back.
    void bindTo(QLineEdit *edit);

    QLineEdit *targetEdit() const { return m_targetEdit; }

public slots:
    // Replaces the input line with a scanned text; nothing else changes.
    void onScangunInput(const QString &text);

private slots:
    void btn_clicked();
    void changeStyle(const QString &topColor, const QString &bottomColor, const QString &borderColor,
                     const QString &textColor);
    void reClicked();

private:
    void confirmInput();
    void cancelInput();
    QString toggledSign(const QString &text) const;

    Ui_frmNum *ui;
    // Watched, not owned: a restart destroys every screen while the keypad lives on.
    QPointer<QLineEdit> m_targetEdit;
    QString m_style;
    // Key repeat is not armed anywhere: a held key types once.
    QTimer *m_repeatTimer;
    bool m_keyHeld = false;
    QAbstractButton *m_heldKey = nullptr;
};
