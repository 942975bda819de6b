#pragma once

#include "core/dataengine.h"
#include "core/globals.h"
#include "core/kitorigin.h"
#include "core/wordpacking.h"

#include <cstdint>

// Command codes, packet ids and shared pieces of the maker's data-server frames (extended IINP frames; a
// value carries 24 bits, byte blocks travel packed three bytes to a value, first byte lowest).
namespace serverframe {

// Device to server.
constexpr int kCmdRecord = 0; // id 0 the record frame, id 2 the code curve
constexpr int kIdRecord = 0;
constexpr int kIdCodeCurve = 2;
constexpr int kCmdHeartbeat = 1;
constexpr int kIdHeartbeatWifi = 0;
constexpr int kIdHeartbeatGprs = 8; // the GPRS module: area code and cell id in decimal
constexpr int kIdHeartbeat4G = 10;  // the 4G module types: area code and cell id in hexadecimal
constexpr int kCmdConstent = 3;
constexpr int kCmdText = 17;
constexpr int kCmdMotor = 34;
constexpr int kCmdCalibration = 51;
constexpr int kCmdItemList = 74;
constexpr int kCmdPushInfo = 82;
constexpr int kIdPushRequest = 0;
constexpr int kIdPushEcho = 1;
constexpr int kIdPushFinish = 2;
constexpr int kCmdCurveRequest = 87;

// The constants frame (command 3 id 0 up, id 1 down): the values that are not plain block fields.
constexpr int kConstentValues = 27;
constexpr int kConstentFluConsisGain0 = 3; // thousandths
constexpr int kConstentFluGain0 = 13;      // part 0's float, in thousandths
constexpr int kConstentIdValues = 14;      // 14..18 the packed identity (device to server only)
constexpr int kConstentMarkerValue = 19;
constexpr int kConstentMotorStep = 20; // then the predelays, light source 2, scan step and flags, 20..26
// Values 4..12 carry bytes of part 0 of the board's reply as they came.
struct ConstentHeaderValue
{
    int value;
    int header;
};
constexpr ConstentHeaderValue kConstentHeaderValues[] = {
    {4, constentblock::kHeaderCodeFrequency}, {5, constentblock::kHeaderLinkByte},
    {6, constentblock::kHeaderAdjustFreq},    {7, constentblock::kHeaderPhaseLag},
    {8, constentblock::kHeaderSampleFreq},    {9, constentblock::kHeaderSamplePoints},
    {10, constentblock::kHeaderMakerInfo},    {11, constentblock::kHeaderFluDA0},
    {12, constentblock::kHeaderDA1}};

// Server to device (those not shared with the list above).
constexpr int kCmdServerAck = 4;
constexpr int kAckValue = 15;
constexpr int kCmdGetMotor = 41;
constexpr int kCmdRomPush = 48;
constexpr int kCmdServerTime = 58;
constexpr int kIdServerTime = 0;
constexpr int kIdRecordAnswer = 1;
constexpr int kCmdCurveAnswer = 76;
constexpr int kCmdNotice78 = 78;
constexpr int kCmdListRequest = 79;
constexpr int kCmdItemListEx = 86;

// States of a curve request (ServerCommunication::m_requestState); 7 is idle (kServerIdle).
constexpr int32_t kRequestWaiting = 3;
constexpr int32_t kRequestMissing = 6;
constexpr int32_t kRequestError = 8;

// Answers to a record (command 58, id 1).
constexpr int32_t kRecordAccepted = 0;
constexpr int32_t kRecordDuplicate = 1062;
constexpr int32_t kUploadedAccepted = 65536;

// The identity block: the factory code, then the 8-byte device id packed.
constexpr int32_t kFactoryCodeValue = kFactoryCode;
constexpr int kDeviceIdBytes = 8;
constexpr int kIdentityValues = 1 + packedWordCount(kDeviceIdBytes); // 4

inline void identityBlock(int32_t *out)
{
    out[0] = kFactoryCodeValue;
    const auto id = g_DataEngine.deviceIdBytes();
    packBytesToWords(out + 1, id.data(), kDeviceIdBytes);
}

} // namespace serverframe
