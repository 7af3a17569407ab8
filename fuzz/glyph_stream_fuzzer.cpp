// Fuzz target: the glyph run-length streams and their comparison.
//
// Input: two glyph pictures, each a row count, a width and then one bit per pixel; every
// picture has a background column at each side, as every glyph cut from the screen has.
// Properties, besides no crash, leak or undefined behaviour:
//   - a picture's stream describes that picture again;
//   - the stream walk gives what laying the two pictures over each other pixel by pixel gives
//     (overlap and both ink totals), and the same with the two sides swapped;
//   - the score lies within 0 to 100, is 100 for a picture against itself when it has ink.
#include "fuzz/fuzz_check.h"
#include "tests/screen/glyph_art.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

namespace {

// Glyphs of the table are up to about 20 pixels each way; larger ones cost time, not paths.
constexpr int kMaxRows = 40;
constexpr int kMaxInner = 40;

GlyphArt TakeArt(FuzzedDataProvider& bytes)
{
    const int rows = bytes.ConsumeIntegralInRange(1, kMaxRows);
    const int inner = bytes.ConsumeIntegralInRange(0, kMaxInner);
    GlyphArt art;
    for (int y = 0; y < rows; ++y) {
        std::string row = ".";
        for (int x = 0; x < inner; ++x) {
            row += bytes.ConsumeBool() ? '#' : '.';
        }
        art.push_back(row + ".");
    }
    return art;
}

bool Same(const GlyphOverlap& a, const GlyphOverlap& b)
{
    return a.overlap == b.overlap && a.glyphInk == b.glyphInk && a.entryInk == b.entryInk;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider bytes(data, size);
    const GlyphArt glyph = TakeArt(bytes);
    const GlyphArt entry = TakeArt(bytes);
    const GlyphStream glyphStream = StreamOfArt(glyph);
    const GlyphStream entryStream = StreamOfArt(entry);
    Require(ArtOfStream(glyphStream.data()) == glyph, "a stream describes its picture");

    const GlyphOverlap walked = CompareGlyphStreams(glyphStream.data(), entryStream.data());
    Require(Same(walked, OverlayArt(glyph, entry)), "the stream walk agrees with the pixel overlay");
    const GlyphOverlap swapped = CompareGlyphStreams(entryStream.data(), glyphStream.data());
    Require(Same(swapped, {walked.overlap, walked.entryInk, walked.glyphInk}), "the walk is symmetric");

    const int score = GlyphScore(walked);
    Require(score >= 0 && score <= 100, "a score lies within 0 to 100");
    const GlyphOverlap self = CompareGlyphStreams(glyphStream.data(), glyphStream.data());
    Require(GlyphScore(self) == (self.glyphInk > 0 ? 100 : 0), "a picture scores 100 against itself");
    return 0;
}
