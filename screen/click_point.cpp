#include "screen/click_point.h"

#include <cstdlib>

POINT ClickTargetPoint(const RECT& r)
{
    // The x draw comes first: with a seeded generator the sequence of points is reproducible.
    const LONG x = r.left + std::rand() % (r.right - r.left);
    const LONG y = r.top + std::rand() % (r.bottom - r.top);
    return POINT{x, y};
}

int PhysicalMouseButton(int button, bool buttonsSwapped)
{
    if (button == 2 || !buttonsSwapped)
        return button;
    return button == 0 ? 1 : 0;
}

LONG AbsoluteMouseCoordinate(int v, int screenSize)
{
    return static_cast<LONG>(65535.0 / (screenSize - 1) * v);
}
