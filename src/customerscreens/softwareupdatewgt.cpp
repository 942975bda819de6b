#include "softwareupdatewgt.h"

#include "customerscreens/pemzopageids.h"
#include "widgets/ktpushbutton.h"

#include <QLabel>
#include <QLoggingCategory>
#include <QProgressBar>

namespace {

Q_LOGGING_CATEGORY(lcUpdate, "reader.softwareupdate")

softwareUpdateWgt::CloudVersionCheck &cloudCheck()
{
    static softwareUpdateWgt::CloudVersionCheck check;
    return check;
}

template <typename T> T *named(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

void softwareUpdateWgt::setCloudVersionCheck(CloudVersionCheck check)
{
    cloudCheck() = std::move(check);
}

softwareUpdateWgt::softwareUpdateWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SOFTWARE_UPDATE, parent)
{
    label_2 = named<QLabel>(this, QStringLiteral("label_2"));
    label_3 = named<QLabel>(this, QStringLiteral("label_3"));
    label_3->setText(tr("Looking for new software update"));
    label_error = named<QLabel>(this, QStringLiteral("label_error"));
    label_error->hide();
    label_versionInfo = named<QLabel>(this, QStringLiteral("label_versionInfo"));
    pushButton_install = named<KtPushButton>(this, QStringLiteral("pushButton_install"));
    progressBar = named<QProgressBar>(this, QStringLiteral("progressBar"));
}

void softwareUpdateWgt::startUpdateCheck()
{
    const CloudVersionCheck &cloud = cloudCheck();
    const bool downloading = cloud.downloadRunning && cloud.downloadRunning();
    qCDebug(lcUpdate) << "g_http_pemzo->m_bDownload:" << downloading;
    if (downloading)
        return;
    label_2->show();
    label_3->setText(tr("Looking for new software update"));
    label_3->show();
    for (QWidget *status : {static_cast<QWidget *>(label_error), static_cast<QWidget *>(label_versionInfo),
                            static_cast<QWidget *>(pushButton_install), static_cast<QWidget *>(progressBar)})
        status->hide();
    const bool busy = cloud.versionRequestBusy && cloud.versionRequestBusy();
    if (!busy && cloud.requestNewestVersion)
        cloud.requestNewestVersion();
}

void softwareUpdateWgt::onEntry(int type1, int)
{
    if (type1 == 1)
        startUpdateCheck();
    setType(type1);
}
