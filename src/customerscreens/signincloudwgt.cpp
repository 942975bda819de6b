#include "signincloudwgt.h"

#include "customerscreens/pemzopageids.h"

signInCloudWgt::signInCloudWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SIGN_IN, parent) {}

void signInCloudWgt::on_updateWgt()
{
    noteRefresh("on_updateWgt");
}
