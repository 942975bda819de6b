#pragma once

#include <QDialog>

class QLabel;

// The small modal About box: program and board versions and the device identity. Built on the opener's
// stack without a parent, run with runModal(). Owns its form. User-interface thread only.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);

    QLabel *versionLabel() const { return m_version; }
    QLabel *snLabel() const { return m_sn; }
    QLabel *iccidLabel() const { return m_iccid; }

    static void runModal();

public slots:
    void initWidget();
    void on_pushButton_back_clicked();

private:
    QLabel *m_version = nullptr;
    QLabel *m_iccid = nullptr;
    QLabel *m_sn = nullptr;
};
