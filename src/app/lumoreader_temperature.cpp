// The temperature dialogs: the window's one temperature watch, fed by the board's answers, and the target
// temperature dialog that the base pages open.

#include "lumoreader.h"

#include "lumoreaderform.h"

#include "basesettings/functionwidget.h"
#include "basesettings/toolswidget.h"
#include "core/globals.h"
#include "engineering/temperaturectrl.h"
#include "engineering/temperaturewatch.h"
#include "exportimport/exportthread.h"
#include "widgets/ktpushbutton.h"

void LUMOReader::initTemperatureDialogs()
{
    m_temperatureWatch = new temperatureWatch(this);
    connect(this, &LUMOReader::Rev_oneTemperature, m_temperatureWatch, &temperatureWatch::SetOneTemperatur);
    connect(this, &LUMOReader::Rev_PIDParams, m_temperatureWatch, &temperatureWatch::updataPid);
    connect(this, &LUMOReader::Invalid_SendButton, m_temperatureWatch, &temperatureWatch::InitButtonState);
    if (g_pExportThread) {
        connect(m_temperatureWatch, &temperatureWatch::exportTemperature, g_pExportThread,
                &ExportThread::writeTemperture);
        connect(g_pExportThread, &ExportThread::saveTmpRet, m_temperatureWatch, &temperatureWatch::MsgBoxTmpRet);
    }
    connect(ui->pushButton_temp, &QPushButton::clicked, this, &LUMOReader::on_pushButton_temp_clicked);

    // The target temperature sits above the base pages, which open it through their hooks.
    ToolsWidget::setHook(ToolsWidget::Hook::TemperatureCtrl, &TemperatureCtrl::runModal);
    FunctionWidget::setTargetTemperatureDialog(&TemperatureCtrl::runModal);
}

void LUMOReader::on_pushButton_temp_clicked()
{
    g_DataEngine.b_revPIDFlag = 0;
    emit Invalid_SendButton();
    m_temperatureWatch->exec();
}
