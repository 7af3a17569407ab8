// The fuzz targets' property check: a broken property is a crash that libFuzzer reports and
// saves the input of, with the property's text on standard error.
#pragma once

#include <cstdio>
#include <cstdlib>

inline void Require(bool holds, const char* property)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}
