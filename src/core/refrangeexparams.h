#pragma once

#include <QString>

#include <cstdint>

// The extended reference ranges of one item, card and sample type: the range texts of the card's results
// 1..5, RetNum of them in use. The texts are opaque here; the result algorithms read them.
struct RefRangeExParams
{
    static constexpr int kRangeCount = 5;

    uint8_t ItemID = 0;
    uint8_t CardID = 0;
    uint8_t RetNum = 0;
    uint8_t SampleType = 0;
    QString RefRange1;
    QString RefRange2;
    QString RefRange3;
    QString RefRange4;
    QString RefRange5;

    // The text of result `index` (0..4); empty for any other index.
    QString refRange(int index) const
    {
        switch (index) {
        case 0:
            return RefRange1;
        case 1:
            return RefRange2;
        case 2:
            return RefRange3;
        case 3:
            return RefRange4;
        case 4:
            return RefRange5;
        default:
            return QString();
        }
    }
};
