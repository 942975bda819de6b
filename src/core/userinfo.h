#pragma once

#include <cstdint>

// One account of the table "user" as the screens hold it (the logged-in account, the login screen's list).
// A plain value type; `UserInfo{}` is the cleared record. The two text fields hold zero-terminated text in the
// local 8-bit encoding, written with QStringToLocal8Bit and read with readLocal8BitField (core/textcodec.h), so
// at most kUserTextSize - 1 bytes of a name or password are kept.

constexpr int kUserTextSize = 50;

struct UserInfo
{
    int32_t id = 0; // user.id; 0 for an account without a row
    char Username[kUserTextSize] = {};
    char Password[kUserTextSize] = {};
    int32_t Privilege = 0;
    uint32_t UserConfig = 0; // the account's function bits, one per function, as the screens using them define
    int32_t LoginTime = 0;   // packDateTime of the last login, stored as an unsigned number
    uint8_t rempw = 0;       // 1 = remember the password
    uint8_t autologin = 0;   // 1 = log in automatically
};
