#include "dataengine.h"

#include "core/littleendian.h"

CDataEngine::CDataEngine()
{
    writeU16le(data_MotorParamsEx, kMotorParamsExFieldsOffset, kMotorParamsExDefaultFields);
}

CDataEngine::~CDataEngine() = default;
