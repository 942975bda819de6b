#include "basesettings/factoryreset.h"

#include "core/globals.h"
#include "core/settingshelpers.h"
#include "database/sqloperation.h"
#include "widgets/messageboxdlg.h"

#include <QCoreApplication>

namespace factoryreset {

bool confirm()
{
    return showMessageBox(QCoreApplication::translate("ToolsWidget", "确定恢复出厂吗?"), MessageBoxDlg::OkCancel,
                          MessageBoxDlg::ModePlain) == 1;
}

bool run()
{
    resetMicroSwitchSettings();
    g_DataEngine.g_accessLevel = 0;
    // A failed reset has logged itself; the device keeps running on what it has.
    if (!SqlOperation::resetSqlDatabase())
        return false;
    QCoreApplication::exit(kFactoryResetExitCode);
    return true;
}

} // namespace factoryreset
