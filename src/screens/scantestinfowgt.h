#pragma once

#include "screens/pemzopage.h"

#include <QString>

// The operator-id (type 0) and sample-id (type 1) entry of the next test. It remembers the texts entered
// on it; the page switch clears them when the test flow is left. Its place in the customer stack; the
// screen's content joins here.
//
// User-interface thread only.
class scanTestInfoWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit scanTestInfoWgt(QWidget *parent = nullptr);

    QString rememberedOperatorId() const { return m_operatorText; }
    QString rememberedSampleId() const { return m_sampleText; }
    void setRememberedIds(const QString &operatorId, const QString &sampleId);
    void clearRememberedIds();

private:
    QString m_operatorText;
    QString m_sampleText;
};
