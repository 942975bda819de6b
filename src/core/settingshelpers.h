#pragma once

#include <QString>

#include <atomic>
#include <cstdint>

// Reading and writing one key of the settings file: the framework's default settings object for the
// organisation and application names that `main` sets. Each call builds its own settings object, does one
// read or one write and destroys it again, which writes a change to the file; no instance is shared or
// cached, so the helpers may be called from any thread. A missing key gives the default (or the empty
// text); a stored text that does not convert gives 0. Values are never logged (some keys hold secrets).

QString readSettingString(const QString &key);
int readSettingInt(const QString &key, int defaultValue);
unsigned int readSettingUInt(const QString &key, unsigned int defaultValue);
float readSettingFloat(const QString &key, float defaultValue);
uint64_t readSettingULongLong(const QString &key, uint64_t defaultValue);

void writeSettingString(const QString &key, const QString &value);
void writeSettingInt(const QString &key, int value);
void writeSettingUInt(const QString &key, unsigned int value);
// Stored as a single-precision float value (not as text), as the settings file has always held them.
void writeSettingFloat(const QString &key, float value);
void writeSettingULongLong(const QString &key, uint64_t value);

// Writes `value` under the key `name` and sets the setting's data-engine mirror `mirror` to it.
template <typename Member> void writeSettingIntMirrored(Member &mirror, const char *name, int value)
{
    mirror = Member(value);
    writeSettingInt(QString::fromLatin1(name), value);
}
template <typename T> void writeSettingIntMirrored(std::atomic<T> &mirror, const char *name, int value)
{
    mirror = T(value);
    writeSettingInt(QString::fromLatin1(name), value);
}

// Turns the cassette micro-switch back on: the "INIT/MicroSwitch_2" mirror in the data engine becomes 1,
// both micro-switch keys are written as 1, and the file systems are synced in the background.
void resetMicroSwitchSettings();
