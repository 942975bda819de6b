#include "globals.h"

// Construction order before `main` is the order below; keep new globals in their place in it.

std::atomic<int32_t> g_Language{0};

// Constant-initialised, so it is complete before any dynamic initialiser runs.
const char *const g_Nations[kNationCount] = {
    "汉",   "蒙古",   "回",   "藏",     "维吾尔",   "苗",   "彝",       "壮",     "布依",   "朝鲜", "满",   "侗",
    "瑶",   "白",     "土家", "哈尼",   "哈萨克",   "傣",   "黎",       "傈僳",   "佤",     "畲",   "高山", "拉祜",
    "水",   "东乡",   "纳西", "景颇",   "柯尔克孜", "土",   "达斡尔",   "仫佬",   "羌",     "布朗", "撒拉", "毛南",
    "仡佬", "锡伯",   "阿昌", "普米",   "塔吉克",   "怒",   "乌孜别克", "俄罗斯", "鄂温克", "德昂", "保安", "裕固",
    "京",   "塔塔尔", "独龙", "鄂伦春", "赫哲",     "门巴", "珞巴",     "基诺"};

CDataEngine g_DataEngine;

QMutex g_hostRingMutex;

std::atomic<int32_t> g_nBusyMode{0};
std::atomic<uint8_t> g_bTransportMoving{0};

QString g_CurResultNames[kResultsPerCard][kResultNamesPerLine];

CalibrationStructHelper g_EntireParamsTemp;
CalibrationStructHelper g_EntireParams;
CalibrationStructHelper g_EntireParamsOut;

_QC_Info g_qcInfo;
QMutex g_qcInfoMutex;

TestRecordStruct g_CurRecordInfo[kCardCount][kResultsPerCard];

CurveDataStruct g_CurveData[kCardCount];

QString nationName(int code)
{
    const int index = code >= 1 && code <= kNationCount ? code - 1 : 0;
    return QString::fromUtf8(g_Nations[index]);
}

UserInfo g_curUser;

bool g_bLargeScreen = false;

uint8_t g_bUpdateDlgOpen = 0;

std::atomic<uint8_t> g_netOK{0};
