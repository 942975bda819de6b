/*
 * Looks up a keyboard's colours by scheme name and builds the style rules that frmInput appends
 * after its own gradient and padding rules.
 */
#include "colourschemes.h"

namespace keyboards {

const ColourScheme *findColourScheme(const ColourSchemeTable &table, const QString &name)
{
    for (const ColourScheme &scheme : table) {
        if (name == QLatin1String(scheme.name))
            return &scheme;
    }
    return nullptr;
}

QString sharedStyleRules(const QString &border, const QString &text)
{
    // Each piece fills its own %1, since arg() on the joined string would put one colour into
    // every %1.
    return QStringLiteral("QLabel,QPushButton{color:%1;}").arg(text) +
           QStringLiteral("QPushButton#btnPre,QPushButton#btnNext,QPushButton#btnClose{padding:5px;}") +
           QStringLiteral("QPushButton{border:1px solid %1;}").arg(border) +
           QStringLiteral("QLineEdit{border:1px solid %1;border-radius:5px;background:none;"
                          "selection-background-color:#1E90FF;selection-color:#FFFFFF;}")
               .arg(border);
}

} // namespace keyboards
