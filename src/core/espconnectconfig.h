#pragma once

#include <cstdint>

// One Wi-Fi network as the Wi-Fi module joins it and the database remembers it: zero-terminated UTF-8
// texts in fixed fields (read them with readUtf8Field, fill them with QStringToUtf8 from core/textcodec.h)
// and their lengths in bytes. The password is a secret: never logged or shown outside its edit field.
struct ESPCONNECTCONFIG
{
    static constexpr int kSsidSize = 32;
    static constexpr int kPasswordSize = 64;
    // The longest password kept, with its terminator in the field; the module's join command takes no longer.
    static constexpr int kMaxPasswordBytes = kPasswordSize - 1;

    char ssid[kSsidSize] = {};
    char password[kPasswordSize] = {};
    uint8_t ssidlength = 0;
    uint8_t pwlength = 0;
};
