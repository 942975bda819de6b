/*
 * Binds the page to its id and keeps two texts that are set and cleared together, apart from any
 * refresh.
 */
#include "scantestinfowgt.h"

#include "screens/pemzopageids.h"

scanTestInfoWgt::scanTestInfoWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SCAN_TEST_INFO, parent) {}

void scanTestInfoWgt::setRememberedIds(const QString &operatorId, const QString &sampleId)
{
    m_operatorText = operatorId;
    m_sampleText = sampleId;
}

void scanTestInfoWgt::clearRememberedIds()
{
    m_operatorText.clear();
    m_sampleText.clear();
}
