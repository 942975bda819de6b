/*
 * Typed access to single settings keys through short-lived QSettings objects, with QVariant
 * converting between the stored form and the requested type. The micro-switch reset builds on the
 * integer writer and also updates the data engine's copy.
 */
#include "settingshelpers.h"

#include "core/globals.h"
#include "core/settingskeys.h"
#include "platform/commandrunner.h"

#include <QSettings>
#include <QVariant>

#include <thread>

// A missing key and a stored empty text look the same to the caller.
QString readSettingString(const QString &key)
{
    QSettings settings;
    return settings.value(key).toString();
}

int readSettingInt(const QString &key, int defaultValue)
{
    QSettings settings;
    return settings.value(key, defaultValue).toInt();
}

unsigned int readSettingUInt(const QString &key, unsigned int defaultValue)
{
    QSettings settings;
    return settings.value(key, defaultValue).toUInt();
}

float readSettingFloat(const QString &key, float defaultValue)
{
    QSettings settings;
    return settings.value(key, defaultValue).toFloat();
}

uint64_t readSettingULongLong(const QString &key, uint64_t defaultValue)
{
    QSettings settings;
    return settings.value(key, qulonglong(defaultValue)).toULongLong();
}

void writeSettingString(const QString &key, const QString &value)
{
    QSettings settings;
    settings.setValue(key, value);
}

void writeSettingInt(const QString &key, int value)
{
    QSettings settings;
    settings.setValue(key, value);
}

void writeSettingUInt(const QString &key, unsigned int value)
{
    QSettings settings;
    settings.setValue(key, value);
}

void writeSettingFloat(const QString &key, float value)
{
    QSettings settings;
    settings.setValue(key, QVariant::fromValue(value));
}

void writeSettingULongLong(const QString &key, uint64_t value)
{
    QSettings settings;
    // QVariant has no constructor for unsigned long, which uint64_t is on some platforms; the cast
    // avoids an ambiguous call.
    settings.setValue(key, qulonglong(value));
}

void resetMicroSwitchSettings()
{
    g_DataEngine.data_microSwitch2 = 1;
    // Both writes come before the sync starts, so it covers them; the thread captures nothing and
    // may outlive this call.
    writeSettingInt(QLatin1String(settingskeys::kInitMicroSwitch2), 1);
    writeSettingInt(QLatin1String(settingskeys::kInitMicroSwitch), 1);
    // Flushing may take a while on the instrument's flash; nobody waits for it.
    std::thread([] { platform::syncDisks(); }).detach();
}
