#pragma once

#include <QByteArray>

#include <cstdint>

// Where kit codes and calibration records come from: the maker's factory code and the key of the kit QR
// scrambling. Every parser of kit codes and every loader of calibration records from outside (scanner, kit
// import, host link, server) asks here, so they all accept the same origin. Both values are secrets of the
// maker: they are never written to a log line or shown.
//
// Threads: any (each call reads the settings file anew).

// The maker's factory code. The program answers "-f" with it (the update installer's self-test), and it is
// the one non-zero kit factory identifier a kit code or calibration record may carry unless the setting
// settingskeys::kInitKitFactoryId names another.
inline constexpr int32_t kFactoryCode = 229;

// The kit QR descrambler key: exactly this many characters.
constexpr int kKitDescramblerKeyLength = 10;

// The kit factory identifier accepted besides 0: the setting settingskeys::kInitKitFactoryId, kFactoryCode
// when it is absent.
int32_t acceptedKitFactoryId();
// True for 0 and for acceptedKitFactoryId().
bool isAcceptedKitFactoryId(int32_t factoryId);

// The descrambler key: the setting settingskeys::kInitKitDescramblerKey when it holds exactly
// kKitDescramblerKeyLength printable ASCII characters, the built-in key otherwise.
QByteArray kitDescramblerKey();

// Descrambles a zero-terminated text in place with kitDescramblerKey(): a byte c in 32..122 becomes
// c - key[i], plus 90 when that is below 32; other bytes stay. The key index advances after every byte
// (changed or not) and wraps after the last key character.
void descrambleQRText(char *text);
// The same with an explicit key (kKitDescramblerKeyLength characters; a shorter key leaves the text as it is).
void descrambleQRText(char *text, const QByteArray &key);
