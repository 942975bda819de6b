#pragma once

#include "customerscreens/pemzopage.h"

// The item selection; its type is the list shown (0 and 2 the local lists, 1 the site's items from the
// cloud). Its place in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class selectItem : public PemzoPage
{
    Q_OBJECT

public:
    explicit selectItem(QWidget *parent = nullptr);

    bool refreshedBehind(int type1, int type2) const override;
    void onEntry(int type1, int type2) override;
    void onRaised() override;

    // Rebuilds the item list of kind `type`.
    void onUpdateItemList(int type);
    // Shows the loading state and asks the cloud for the site's items.
    void needGetSiteInfo();
};
