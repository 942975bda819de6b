#pragma once

#include "constentform.h"

#include <QDialog>
#include <QList>

class CanObject;
class KtLineEdit;
class KtPushButton;
class QButtonGroup;
class QComboBox;

// The factory engineer's editor of the whole board constant block (g_DataEngine.data_ConstentParams): asks
// the board for it on opening, shows it when the link announces a reply (showConstentCali, queued: the
// block is read here only after the link has stored it), offers two presets that change the form only,
// and writes the block back (message 5) when every field holds an acceptable number. The write stays
// disabled until a reply has filled the form. The captions are fixed texts. Built on its opener's stack.
// User-interface thread only.
class ConstentCali : public QDialog
{
    Q_OBJECT

public:
    // The engineering menu's opener: a dialog over the process's board link, run modally.
    static void runModal();

    // A dialog over `link` (nullptr: no board; nothing is asked or written) that has asked for the block.
    explicit ConstentCali(CanObject *link, QWidget *parent = nullptr);
    ~ConstentCali() override;

public slots:
    void on_showConstentCali();
    void onGroupClick1(int id);
    void onGroupClick2(int id);
    void onGroupClick3(int id);
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();
    void on_pushButton_4_clicked();
    void on_pushButton_5_clicked();

protected:
    // Once its texts are fitted to their places: each row's texts in one size, the smallest any of them took.
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    // The width of a field of the form's font that shows the widest value of `kind` whole.
    int fieldWidthHolding(ConstentValue kind) const;
    // Each row's texts in one size, the smallest any of them took in its fitting.
    void equalizeRows();
    void applyPreset(int adjustIndex, int phaseLag);
    KtLineEdit *field(const QString &name) const;
    QComboBox *combo(const char *name) const;

    CanObject *m_link = nullptr;
    QButtonGroup *m_buttonGroup1 = nullptr;
    QButtonGroup *m_buttonGroup2 = nullptr;
    QButtonGroup *m_buttonGroup3 = nullptr;
    // The captions, fields, boxes and choices that stand side by side, row by row.
    QList<QList<QWidget *>> m_rows;
};
