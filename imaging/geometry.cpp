#include "imaging/geometry.h"

#include <cmath>
#include <cstdint>

bool PointsEqual(POINT a, POINT b)
{
    return a.x == b.x && a.y == b.y;
}

float PointDistance(POINT a, POINT b)
{
    // The sum of squares is formed in 32-bit integers (wrapping like the original
    // arithmetic would), the root in double precision.
    const std::uint32_t dx = static_cast<std::uint32_t>(b.x) - static_cast<std::uint32_t>(a.x);
    const std::uint32_t dy = static_cast<std::uint32_t>(b.y) - static_cast<std::uint32_t>(a.y);
    const auto sum = static_cast<std::int32_t>(dx * dx + dy * dy);
    return static_cast<float>(std::sqrt(static_cast<double>(sum)));
}

RECT OffsetRectX(RECT r, LONG d)
{
    return RECT{r.left + d, r.top, r.right + d, r.bottom};
}

RECT OffsetRectY(RECT r, LONG d)
{
    return RECT{r.left, r.top + d, r.right, r.bottom + d};
}

RECT MoveRectToOrigin(RECT r)
{
    return OffsetRectY(OffsetRectX(r, -r.left), -r.top);
}

bool PointEqualsValue(POINT* p, LONG v, bool set)
{
    if (set) {
        p->x = v;
        p->y = v;
    }
    return PointsEqual(*p, POINT{v, v});
}
