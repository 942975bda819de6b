#include "signincloudwgt.h"

#include "customerscreens/pemzopageids.h"

signInCloudWgt::signInCloudWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SIGN_IN, parent) {}

void signInCloudWgt::on_updateWgt()
{
    noteRefresh("on_updateWgt");
}

void signInCloudWgt::onEntry(int type1, int)
{
    setType(type1);
    on_updateWgt();
}
