#pragma once

#include "customerscreens/pemzopage.h"

class QLabel;

// The verification page that asks for the standard cassette: its prompt (`label`) and the loading
// animation (`label_7`), hidden on entry. Its place in the customer stack; the screen's content joins here.
//
// User-interface thread only.
class qc_readyTestWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit qc_readyTestWgt(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;

    // Entry: a five-line verification, animation hidden, the prompt by the temperature-control switch.
    void enterPage();

    QLabel *label = nullptr;
    QLabel *label_7 = nullptr;
};
