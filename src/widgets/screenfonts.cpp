#include "screenfonts.h"

namespace widgets {

namespace {

QLocale::Script g_screenScript = QLocale::AnyScript;

// The families whose Cyrillic and Greek letters do not read as words.
bool drawsCyrillicAndGreekBadly(const QString &family)
{
    return family.startsWith(QLatin1String("Nanum"));
}

} // namespace

void setScreenLanguage(const QLocale &language)
{
    g_screenScript = language.script();
}

QString screenFontFamily(const QString &family)
{
    const bool cyrillicOrGreek = g_screenScript == QLocale::CyrillicScript || g_screenScript == QLocale::GreekScript;
    return cyrillicOrGreek && drawsCyrillicAndGreekBadly(family) ? QString::fromUtf8(kUiFontFamily) : family;
}

QFont screenFont(const QString &family, int points)
{
    QFont font(screenFontFamily(family));
    font.setPointSize(points);
    return font;
}

QFont pageFont(int points)
{
    return screenFont(QString::fromLatin1(kPageFontFamily), points);
}

} // namespace widgets
