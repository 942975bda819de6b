#pragma once

#include "customerscreens/pemzopage.h"

// The verification record list; the refresh flag makes its next refresh read the list anew. Its place in
// the customer stack; the screen's content joins here.
//
// User-interface thread only.
class qc_historyWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit qc_historyWgt(QWidget *parent = nullptr);

    std::optional<QPoint> statusGroupPlace() const override;
    void onEntry(int type1, int type2) override;

    bool refreshFlag() const { return m_bRefresh; }
    void setRefreshFlag(bool refresh) { m_bRefresh = refresh; }

private:
    bool m_bRefresh = false;
};
