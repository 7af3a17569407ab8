/*
 * Tests a window's class name against every skip fragment, and its title against the one skipped
 * title fragment.
 */
#include "screen/top_window_names.h"

#include <algorithm>

bool IsSkippedTopWindowName(std::string_view className, std::string_view title)
{
    const bool skippedClass =
        std::any_of(TopWindowSkipClasses.begin(), TopWindowSkipClasses.end(),
                    [&](std::string_view skip) { return className.find(skip) != className.npos; });
    return skippedClass || title.find(SkippedTitleText) != title.npos;
}
