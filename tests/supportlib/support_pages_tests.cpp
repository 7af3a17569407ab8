/*
 * Table-driven test of SupportPageAddress: each case pairs a page and a parameter set with the
 * expected address. Instructions and website come straight from their slots. The feature page is
 * built under homePageAgain with one slash between, whether or not that slot ends in a slash.
 * Every page is empty when the parameters hold none.
 */
#include "supportlib/support_pages.h"

#include <gtest/gtest.h>

namespace {

TEST(SupportPages, EachActionOpensItsPageFromTheParameters)
{
    SupportParams params{};
    params.homePage = "https://maker.example/";
    params.instructionsPage = "https://maker.example/help";
    params.homePageAgain = "https://maker.example/";
    SupportParams noSlash = params;
    noSlash.homePageAgain = "https://maker.example";
    const SupportParams empty{};

    struct Case {
        SupportPage page;
        // A reference is enough because the table never outlives params, noSlash and empty.
        const SupportParams& params;
        std::string address;
        const char* why;
    } cases[] = {
        {SupportPage::Instructions, params, "https://maker.example/help", "the instructions page"},
        {SupportPage::Website, params, "https://maker.example/", "the home page"},
        {SupportPage::FeatureRequest, params, "https://maker.example/request-a-feature",
         "under the home page"},
        {SupportPage::FeatureRequest, noSlash, "https://maker.example/request-a-feature",
         "one slash between"},
        {SupportPage::Instructions, empty, "", "nothing to open before the program gave pages"},
        {SupportPage::FeatureRequest, empty, "", "no home page, no feature page"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SupportPageAddress(c.page, c.params), c.address) << c.why;
}

} // namespace
