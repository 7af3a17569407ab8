// tessaro-pixel-bench [ROUNDS]: the core pixel searches natively, so that their loops can be
// profiled without Wine (perf, callgrind). On the imaging benchmark's scene it times 17 exact
// and 17 fuzzy searches of 17 x 17 templates in a 430 x 380 region, exact and fuzzy searches
// of a template the region does not hold (a whole scan each), and 1,600 colour counts of
// 25 x 25 areas. Prints the best and median milliseconds of the rounds (15 unless ROUNDS is
// given) and a signature of the results, which changes only when behaviour changes. Build it
// with the bench preset: optimised, without sanitizers.
#include "bench/imaging/bench_scene.h"
#include "imaging/picture_area.h"
#include "imaging/search.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

namespace {

struct Timing {
    const char* name;
    std::function<unsigned long long()> run; // returns the signature of one round
    std::vector<double> ms{};
    unsigned long long signature = 0;
};

// A template of one colour that the scene's noisy cells never hold.
void PaintMissingTemplate(CxImage& templ)
{
    templ.Create(17, 17, 24, 0);
    for (LONG y = 0; y < 17; ++y)
        for (LONG x = 0; x < 17; ++x)
            templ.SetPixelColor(x, y, RGB(90, 90, 90));
}

unsigned long long HitSignature(bool found, POINT hit)
{
    return found ? static_cast<unsigned long long>(hit.x) * 1000 + static_cast<unsigned long long>(hit.y) : 7;
}

bool ParseRounds(int argc, char** argv, int& rounds)
{
    if (argc == 1)
        return true;
    if (argc != 2)
        return false;
    const std::string_view text(argv[1]);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rounds);
    return error == std::errc{} && end == text.data() + text.size() && rounds >= 1;
}

} // namespace

int main(int argc, char** argv)
{
    int rounds = 15;
    if (!ParseRounds(argc, argv, rounds)) {
        std::fprintf(stderr, "usage: tessaro-pixel-bench [ROUNDS]  (ROUNDS: 1 or more, default 15)\n");
        return 2;
    }

    CxImage scene;
    PaintBenchScene(scene);
    CxImage region;
    CopyPictureArea(scene, kBenchSearchRegion, region);
    std::vector<CxImage> templates(kBenchTemplateCount);
    for (int i = 0; i < kBenchTemplateCount; ++i)
        CopyPictureArea(scene, BenchTemplateRect(i), templates[static_cast<std::size_t>(i)]);
    CxImage missing;
    PaintMissingTemplate(missing);

    const auto searchAll = [&](int tolerance, int percent) {
        MatchTolerance = tolerance;
        unsigned long long sum = 0;
        for (const CxImage& templ : templates) {
            POINT hit{-1, -1};
            const bool found = percent == 0 ? FindTemplateExact(region, templ, &hit)
                                            : FindTemplateFuzzy(region, templ, &hit, percent);
            sum += HitSignature(found, hit);
        }
        MatchTolerance = 0;
        return sum;
    };
    const auto searchMissing = [&](int tolerance, int percent) {
        MatchTolerance = tolerance;
        POINT hit{-1, -1};
        const bool found = percent == 0 ? FindTemplateExact(region, missing, &hit)
                                        : FindTemplateFuzzy(region, missing, &hit, percent);
        MatchTolerance = 0;
        return HitSignature(found, hit);
    };

    std::vector<Timing> timings;
    timings.push_back({"17 x FindTemplateExact 17 x 17 in 430 x 380", [&] { return searchAll(0, 0); }});
    timings.push_back({"17 x FindTemplateFuzzy 15 %, tolerance 25", [&] { return searchAll(25, 15); }});
    timings.push_back({"FindTemplateExact, no hit (whole scan)", [&] { return searchMissing(0, 0); }});
    timings.push_back(
        {"FindTemplateFuzzy 15 %, tolerance 25, no hit", [&] { return searchMissing(25, 15); }});
    timings.push_back({"1600 x CountColourPixelsInArea 25 x 25", [&] {
                           unsigned long long sum = 0;
                           for (int i = 0; i < kBenchCountAreas; ++i)
                               sum += static_cast<unsigned>(
                                   CountColourPixelsInArea(scene, RGB(200, 30, 30), BenchCountArea(i), 12));
                           return sum;
                       }});

    for (int round = 0; round < rounds; ++round) {
        for (Timing& t : timings) {
            const auto start = std::chrono::steady_clock::now();
            t.signature = t.run();
            const std::chrono::duration<double, std::milli> elapsed =
                std::chrono::steady_clock::now() - start;
            t.ms.push_back(elapsed.count());
        }
    }
    for (Timing& t : timings) {
        std::sort(t.ms.begin(), t.ms.end());
        std::printf("%-48s best %8.3f ms  median %8.3f ms  signature %llu\n", t.name, t.ms.front(),
                    t.ms[t.ms.size() / 2], t.signature);
    }
    return 0;
}
