/*
 * Lays out a fixed-size box of labels and one button, and fills it in a second step. runModal()
 * runs the whole life of a box: construct, initWidget(), exec() until the button accepts. The
 * constructor leaves the value labels empty, so a box built directly needs initWidget() before it
 * is shown. Texts are read once from the global data and do not follow later changes.
 */
#include "basesettings/aboutdialog.h"

#include "basesettings/about.h"
#include "core/globals.h"
#include "network/commonatcmd.h"
#include "widgets/ktpushbutton.h"
#include "widgets/sharedlooks.h"

#include <QLabel>

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutDialog"));
    resize(564, 343);
    setWindowTitle(QStringLiteral("Dialog"));
    auto label = [this](const char *name, const QString &text, QRect geometry) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(geometry);
        return l;
    };
    // A caption in a row with its value (layCaptionAndValue), its text ending 9 pixels before the value's begins,
    // on whichever side the value stands.
    auto pair = [this](QLabel *caption, QLabel *value, Qt::Alignment vertical) {
        // The row ends at 541, the right edge of a value 341 wide at 200. The caption's 191 pixels
        // plus the gap of 9 put the value at 200 again when read left to right.
        auto *row = new QWidget(this);
        row->setObjectName(caption->objectName() + QStringLiteral("_row"));
        row->setGeometry(0, value->y(), 541, value->height());
        caption->setParent(row);
        value->setParent(row);
        caption->setFixedWidth(caption->width());
        caption->setAlignment(vertical);
        value->setAlignment(vertical);
        layCaptionAndValue(row, caption, value, ValueAt::LineStart, ValueAt::LineEnd, 9);
    };
    m_version = label("label_version", QString(), {200, 40, 341, 61});
    m_version->setWordWrap(true);
    pair(label("label", tr("软件版本:"), {0, 40, 191, 30}), m_version, Qt::AlignTop);
    m_sn = label("label_sncode", QString(), {200, 110, 341, 30});
    pair(label("label_3", tr("序列号:"), {0, 110, 191, 30}), m_sn, Qt::AlignVCenter);
    m_iccid = label("label_gprsiccid", QString(), {40, 150, 511, 30});
    label("label_gprsVersion", QString(), {40, 190, 401, 30});
    label("label_gprsLocation", QString(), {40, 220, 401, 30});
    auto *back = new KtPushButton(this);
    back->setObjectName(QStringLiteral("pushButton_back"));
    back->setText(tr("确定"));
    back->setGeometry(210, 290, 141, 41);
    // Needs the button to exist under its object name already, since the slot is matched by that
    // name.
    QMetaObject::connectSlotsByName(this);
}

void AboutDialog::runModal()
{
    AboutDialog dialog;
    dialog.initWidget();
    dialog.exec();
}

void AboutDialog::initWidget()
{
    // Changing the window flags hides a window that is already on screen, so this belongs before
    // exec().
    setWindowFlags(Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("#AboutDialog{border: 1px solid rgb(0,0,0)}"));
    setBlueButtonStyle(findChild<QWidget *>(QStringLiteral("pushButton_back")));
    centreOnDesktop(this);
    m_version->setText(About::dialogVersionText());
    // The identity may fill its array without a closing zero; the length stops at the array's
    // size. The ICCID below is read the same way.
    m_sn->setText(
        QString::fromLatin1(g_DataEngine.data_deviceIdText,
                            int(qstrnlen(g_DataEngine.data_deviceIdText, sizeof g_DataEngine.data_deviceIdText))));
    // Only a cellular module that reported its SIM sets the flag.
    m_iccid->setText(
        g_moduleInfo.iccidValid
            ? QStringLiteral("ICCID: ") +
                  QString::fromLatin1(g_moduleInfo.iccid, int(qstrnlen(g_moduleInfo.iccid, sizeof g_moduleInfo.iccid)))
            : QString());
}

void AboutDialog::on_pushButton_back_clicked()
{
    accept();
}
