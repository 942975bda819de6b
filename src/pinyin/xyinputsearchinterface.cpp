#include "pinyin/xyinputsearchinterface.h"

XYInputSearchInterface *XYInputSearchInterface::Instance()
{
    static XYInputSearchInterface *instance = new XYInputSearchInterface;
    return instance;
}
