#pragma once

#include <QLatin1String>

// Registers the QC screens' pictures (qcscreens.qrc under ":/res/": the detail button of a list row) together
// with the widgets' own (the check boxes). The library is static, so its resources are linked only when
// something calls this; every QC screen's constructor does. Idempotent; user-interface thread.
void ensureQCScreenResources();

class QWidget;

// A form widget of type T made as a child of `parent` under the object name the screens' style sheets and
// tests know it by.
template <typename T> T *named(QWidget *parent, const char *name)
{
    auto *made = new T(parent);
    made->setObjectName(QLatin1String(name));
    return made;
}
