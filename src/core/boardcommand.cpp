/*
 * Turns float settings into the integer data words of a board command: scaled, cut to the integer
 * part and bounded, so no input reaches an undefined float-to-int conversion.
 */
#include "core/boardcommand.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Cuts toward zero into int32; saturating, NaN to 0 (a float-to-int conversion out of range is undefined).
int32_t truncatedInt32(float scaled)
{
    if (std::isnan(scaled))
        return 0;
    if (scaled >= 2147483648.0f)
        return std::numeric_limits<int32_t>::max();
    if (scaled <= -2147483648.0f)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(scaled);
}

} // namespace

int32_t constantThousandths(float value)
{
    // 0.29f is really 0.28999999; the small addend makes it 290.01 and so 290, where 289 would
    // come out.
    const double scaled = (double(value) + 0.00001) * 1000.0;
    if (!(scaled > 0.0))
        return 0;
    if (scaled >= 4294967295.0)
        return static_cast<int32_t>(0xFFFFFFFFu);
    return static_cast<int32_t>(static_cast<uint32_t>(scaled));
}

int32_t signedThousandths(float value)
{
    return truncatedInt32(value * 1000.0f);
}

int32_t signedTenths(float value)
{
    return truncatedInt32(value * 10.0f);
}
