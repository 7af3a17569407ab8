// Which web page each support action opens, from the parameters the program handed over.
#pragma once

#include "supportlib/support_lib.h"

#include <string>

enum class SupportPage { Instructions, Website, FeatureRequest };

// The page's address; empty when the program gave none.
[[nodiscard]] std::string SupportPageAddress(SupportPage page, const SupportParams& params);
