/*
 * Turns a sample type picked by name into the index and code the current item uses for it. Entry
 * rebuilds the buttons from the shared name list; Continue looks the name up in the code map, then
 * among the item's own types. The result goes to g_DataEngine before the identifier step opens.
 */
#include "selectsampletypewgt.h"

#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "customerscreens/pemzopageids.h"
#include "widgets/ktpushbutton.h"

#include <QMap>
#include <QMutexLocker>

selectSampleTypeWgt::selectSampleTypeWgt(QWidget *parent)
    : ItemListPage(PEMZO_INTERFACE_SELECT_SAMPLE_TYPE, tr("Select your sample type"), parent)
{
    connect(pushButton_continue, &QPushButton::clicked, this, &selectSampleTypeWgt::on_pushButton_continue_clicked);
    connect(pushButton_back, &QPushButton::clicked, this, &selectSampleTypeWgt::on_pushButton_back_clicked);
}

void selectSampleTypeWgt::onUpdateItemList()
{
    addItemToBtns(g_DataEngine.data_pemzo_sampleTypeList);
    uncheckAll();
    onBtnClicked();
    noteRefresh("onUpdateItemList");
}

void selectSampleTypeWgt::addItemToBtns(QStringList names)
{
    // Kept because checkedIndex() is used as a position in this list.
    m_names = names;
    setButtonTexts(m_names);
}

void selectSampleTypeWgt::on_pushButton_back_clicked()
{
    emit changeWgt(PEMZO_INTERFACE_CHOOSE_ITEM, 0, 0);
}

void selectSampleTypeWgt::on_pushButton_continue_clicked()
{
    const int chosen = checkedIndex();
    if (chosen < 0)
        return;
    const QString name = m_names.at(chosen);
    QMap<int, QString> types;
    {
        // Copied under the mutex, so the search below runs without holding it.
        QMutexLocker lock(&g_DataEngine.data_sampleTypeMapMutex);
        types = g_DataEngine.data_sampleTypeMap;
    }
    const CalibrationRecord item = g_EntireParams.record();
    // The walk goes on after a match: if codes 2 and 5 share the name and the item has both, 5 is
    // kept, as QMap iterates in ascending key order.
    for (auto type = types.cbegin(); type != types.cend(); ++type) {
        if (type.value() != name)
            continue;
        for (int i = 0; i <= item.sampleTypeNum(); ++i) {
            if (item.sampleTypeCode(i) == type.key()) {
                g_DataEngine.data_curSampleType = uint8_t(i);
                g_DataEngine.data_curSampleTypeCode = uint8_t(type.key());
                break;
            }
        }
    }
    g_DataEngine.g_nReadyTestType = 1;
    g_DataEngine.g_strCassetteQR.clear();
    goToIdentifierStep();
}

void selectSampleTypeWgt::onEntry(int, int)
{
    onUpdateItemList();
}
