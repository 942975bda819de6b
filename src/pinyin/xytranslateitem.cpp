/*
 * Sets an entry's seven fields from the constructor arguments, and puts them back to the
 * constructor's defaults so that one object can be reused.
 */
#include "pinyin/xytranslateitem.h"

XYTranslateItem::XYTranslateItem(const QString &table, const QString &translate, const QString &key,
                                 const QString &extra, int id, int times, bool stick)
    : table(table), translate(translate), key(key), extra(extra), id(id), times(times), stick(stick)
{
}

void XYTranslateItem::clear()
{
    table = QString();
    translate = QString();
    key = QString();
    extra = QString();
    id = -1;
    times = 1;
    stick = false;
}
