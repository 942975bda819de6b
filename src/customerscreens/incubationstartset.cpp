#include "incubationstartset.h"

#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "customerscreens/pemzopageids.h"
#include "platform/commandrunner.h"
#include "widgets/ktpushbutton.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QSignalBlocker>

namespace {

constexpr int kNoStartTime = -1;

} // namespace

incubationStartSet::incubationStartSet(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_INCUBATION_START, parent)
{
    prepareForm();
    label_2 = addFooterBand(QStringLiteral("label_2"));
    pushButton_back = addBackButton();
    label = addTitle(tr("Set Incubation Start Time"));
    label->setWordWrap(true);
    label_3 = addExplanation(tr("Select a time for the incubator to begin heating each day"));
    comboBox = addChoiceComboBox();
    // Times of day are not translated. With no start time nothing is selected and the box shows "Add Time":
    // the list holds the 48 times alone, so no row of it is a time that is none.
    for (int index = 0; index < kIncubationStartChoices; ++index)
        comboBox->addItem(
            QStringLiteral("%1:%2").arg(index / 2).arg(index % 2 ? QStringLiteral("30") : QStringLiteral("00")));
    comboBox->setPlaceholderText(tr("Add Time"));

    pushButton_remove = named<KtPushButton>(this, QStringLiteral("pushButton_remove"));
    pushButton_remove->setGeometry(24, 412, 368, 56);
    pushButton_remove->setFont(pageFont(14));
    pushButton_remove->setStyleSheet(
        QStringLiteral("QPushButton{color:#000000;background-color:transparent;border:1px solid #595959;}"
                       "QPushButton:disabled{color:#ACACAC;border:1px solid #ACACAC;}"));
    pushButton_remove->setText(tr("Remove"));
    pushButton_save = addFooterButton(tr("Save"));
    pushButton_save->setObjectName(QStringLiteral("pushButton_save"));

    connect(comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &incubationStartSet::on_comboBox_currentIndexChanged);
    connect(pushButton_back, &QPushButton::clicked, this, &incubationStartSet::on_pushButton_back_clicked);
    connect(pushButton_remove, &QPushButton::clicked, this, &incubationStartSet::on_pushButton_remove_clicked);
    connect(pushButton_save, &QPushButton::clicked, this, &incubationStartSet::on_pushButton_save_clicked);
}

void incubationStartSet::onEntry(int, int)
{
    updateWgt();
}

void incubationStartSet::updateWgt()
{
    noteRefresh("updateWgt");
    int32_t saved = g_DataEngine.data_incubation_start;
    // An index outside the list counts as no start time. (-1 itself is "none", not an index to mend.)
    if (saved != kNoStartTime && (saved < 0 || saved >= kIncubationStartChoices)) {
        saved = kNoStartTime;
        g_DataEngine.data_incubation_start = saved;
    }
    const QSignalBlocker blocker(comboBox);
    const bool hasTime = saved != kNoStartTime;
    pushButton_remove->setEnabled(hasTime);
    comboBox->setCurrentIndex(hasTime ? saved : kNoStartTime);
}

void incubationStartSet::on_comboBox_currentIndexChanged(int index)
{
    if (index != kNoStartTime)
        pushButton_remove->setEnabled(true);
}

void incubationStartSet::on_pushButton_back_clicked()
{
    emit changeWgt(PEMZO_INTERFACE_INCUBATOR, 0, 0);
}

void incubationStartSet::on_pushButton_remove_clicked()
{
    const QSignalBlocker blocker(comboBox);
    pushButton_remove->setEnabled(false);
    comboBox->setCurrentIndex(kNoStartTime);
}

void incubationStartSet::on_pushButton_save_clicked()
{
    CDataEngine &engine = g_DataEngine;
    const int32_t start = comboBox->currentIndex(); // -1: no start time
    engine.data_incubation_start = start;
    qInfo() << "g_DataEngine.data_incubation_start:" << start;
    writeSettingInt(QString::fromLatin1(settingskeys::kInitIncubationStart), start);
    platform::syncDisks();
    // The main timer's heating schedule wakes at the new time from here on (no time for none).
    engine.data_incubationStartTime = start == kNoStartTime ? QTime() : getIncubationStartTime(start);
    emit changeWgt(PEMZO_INTERFACE_INCUBATOR, 0, 0);
}
