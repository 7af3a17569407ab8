/*
 * Maps each support action to a web address from the program's parameter block, adding a fixed
 * path for feature requests.
 */
#include "supportlib/support_pages.h"

namespace {
std::string Text(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}
} // namespace

std::string SupportPageAddress(SupportPage page, const SupportParams& params)
{
    switch (page) {
    case SupportPage::Instructions:
        return Text(params.instructionsPage);
    case SupportPage::Website:
        return Text(params.homePage);
    case SupportPage::FeatureRequest: {
        std::string home = Text(params.homePageAgain);
        if (home.empty())
            return home;
        // A slash is added only when missing, so a home page with or without one gets exactly one
        // before "request-a-feature".
        if (home.back() != '/')
            home += '/';
        return home + "request-a-feature";
    }
    }
    return {};
}
