/*
 * Lets the user pick another interface language and stores its number for the next start. One
 * table ties the list to the language numbers: the constructor adds the entries in table order, so
 * a combo box index is also a table index. initWidget styles the form and selects the running
 * language, and the OK slot turns the chosen index back into a number. It has to run before exec,
 * because the constructor alone leaves the first entry selected. g_Language itself is not changed
 * here.
 */
#include "basesettings/languagewidget.h"

#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "platform/commandrunner.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/screenfonts.h"
#include "widgets/sharedlooks.h"

#include <QComboBox>
#include <QLabel>
#include <QStyledItemDelegate>

// Index and language number are separate values: index 2 stands for number 5. A new entry also
// needs kEntryCount raised.
const LanguageWidget::Entry LanguageWidget::kEntries[kEntryCount] = {
    {"中文", kLanguageChinese},
    {"English", kLanguageEnglish},
    {"Français", 5},
};

LanguageWidget::LanguageWidget(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LanguageWidget"));
    resize(442, 231);
    setWindowTitle(QStringLiteral("Dialog"));

    auto *title = new QLabel(tr("语言设置"), this);
    title->setObjectName(QStringLiteral("label"));
    title->setGeometry(70, 10, 301, 31);
    title->setFont(widgets::uiFont(16));
    title->setAlignment(Qt::AlignCenter);

    m_comboBox = new QComboBox(this);
    m_comboBox->setObjectName(QStringLiteral("comboBox"));
    m_comboBox->setGeometry(100, 70, 251, 41);
    for (const Entry &entry : kEntries)
        m_comboBox->addItem(QString::fromUtf8(entry.text));

    m_ok = new KtPushButton(this);
    m_ok->setObjectName(QStringLiteral("pushButton_ok"));
    m_ok->setGeometry(80, 160, 111, 51);
    m_ok->setText(tr("确定"));
    m_cancel = new KtPushButton(this);
    m_cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    m_cancel->setGeometry(250, 160, 120, 51);
    m_cancel->setText(tr("取消"));
    // Slots are matched by object name, so the buttons must exist and be named before this call;
    // renaming one without its slot leaves the button without effect.
    QMetaObject::connectSlotsByName(this);
}

int LanguageWidget::languageOfIndex(int index)
{
    if (index < 0 || index >= kEntryCount)
        return g_Language;
    return kEntries[index].language;
}

int LanguageWidget::indexOfLanguage(int language)
{
    for (int i = 0; i < kEntryCount; ++i) {
        if (kEntries[i].language == language)
            return i;
    }
    // Given to setCurrentIndex, -1 shows no selection; OK then reads that back as g_Language and
    // changes nothing.
    return -1;
}

void LanguageWidget::runModal()
{
    LanguageWidget dialog;
    dialog.initWidget();
    dialog.exec();
}

void LanguageWidget::initWidget()
{
    setWindowFlags(Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("#LanguageWidget{border: 1px solid rgb(0,0,0)}"));
    setBlueButtonStyle(m_ok);
    setBlueButtonStyle(m_cancel);
    centreOnDesktop(this);
    m_comboBox->setItemDelegate(new QStyledItemDelegate(m_comboBox));
    m_comboBox->setStyleSheet(
        QStringLiteral("QComboBox QAbstractItemView::item { min-height: 40px; min-width: 60px; }"));
    // The entry that stands for the running language (its number is not its index for every entry).
    m_comboBox->setCurrentIndex(indexOfLanguage(g_Language));
}

void LanguageWidget::on_pushButton_cancel_clicked()
{
    close();
}

void LanguageWidget::on_pushButton_ok_clicked()
{
    const int language = languageOfIndex(m_comboBox->currentIndex());
    if (language == g_Language)
        return;
    // Any answer but 1 counts as a refusal: nothing is written and the dialog stays open with the
    // choice.
    if (showMessageBox(tr("改变语言需要重启，是否继续？"), MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain) != 1)
        return;
    writeSettingInt(QLatin1String(settingskeys::kInitLanguage), language);
    // The key must be on the disk before the reboot, or the new number could be lost.
    platform::syncDisks();
    platform::CommandRunner::run(QStringLiteral("reboot"));
    close();
}
