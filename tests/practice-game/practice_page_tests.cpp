// The practice game's pictures read back as the game holds them: its cells through the
// assistant's own board reading (natively, on the page picture), and its screens' pieces where
// the reader looks for them.
#include "practice_layout.h"
#include "practice_page.h"
#include "practice_session.h"

#include "resources/template_ids.h"
#include "screen/board_reading.h"
#include "tools/solve/board_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

namespace {

using practice_layout::kBoardAnchor;
using practice_layout::kViewSize;

// Counts as the reader does on a capture: pixels within the tolerance of the colour on every
// channel, in an inclusive area.
int CountOnPage(const PagePicture& page, COLORREF colour, RECT area, int tolerance)
{
    int count = 0;
    for (LONG y = std::max<LONG>(area.top, 0); y <= std::min<LONG>(area.bottom, page.height - 1); ++y)
        for (LONG x = std::max<LONG>(area.left, 0); x <= std::min<LONG>(area.right, page.width - 1); ++x) {
            const COLORREF pixel = ColourOfPixel(page.At(x, y));
            bool match = true;
            for (int shift : {0, 8, 16})
                match = match && std::abs(static_cast<int>(pixel >> shift & 0xFF) -
                                          static_cast<int>(colour >> shift & 0xFF)) <= tolerance;
            count += match;
        }
    return count;
}

AreaColourCounter CounterOn(const PagePicture& page)
{
    return [&page](COLORREF colour, RECT area, int tolerance) {
        return CountOnPage(page, colour, area, tolerance);
    };
}

// Every square reads as the content the game shows there (holes and empty squares as empty).
void ExpectReadsAsHeld(const PracticeBoard& board, const PagePicture& page, const std::string& why)
{
    const Board read = ReadBoardAt(kBoardAnchor, CounterOn(page));
    ASSERT_EQ(read.size(), 81);
    for (int index = 0; index < PracticeBoard::kCells; ++index)
        EXPECT_EQ(FormatCellToken(read[index]), FormatCellToken(ShownCell(board.CellAt(index))))
            << why << ", cell " << index;
}

PagePicture BoardPage(const PracticeBoard& board, std::uint32_t lookSeed, int selected = -1)
{
    return PaintBoardScreen(board, 20, selected, false, lookSeed, kViewSize).page;
}

TEST(PracticePage, EveryDealtBoardReadsBackCellForCell)
{
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        const PracticeBoard board(seed);
        ExpectReadsAsHeld(board, BoardPage(board, seed * 7), "seed " + std::to_string(seed));
    }
}

// Play makes contents that no deal holds (special pieces where runs were, pieces fallen onto
// underlays): every board that play reaches still reads back as it is shown.
TEST(PracticePage, BoardsThatPlayReachesReadBackCellForCell)
{
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        PracticeBoard board(seed);
        std::uint32_t start = seed;
        for (int step = 0; step < 25; ++step) {
            bool swapped = false;
            for (int k = 0; k < 2 * PracticeBoard::kCells && !swapped; ++k) {
                const int index =
                    static_cast<int>((start + static_cast<std::uint32_t>(k)) % PracticeBoard::kCells);
                swapped = board.TrySwap(index, index + (k % 2 == 0 ? 1 : 9));
            }
            ASSERT_TRUE(swapped) << "seed " << seed << ", step " << step;
            start = start * 1103515245u + 12345u;
            ExpectReadsAsHeld(board, BoardPage(board, start),
                              "seed " + std::to_string(seed) + ", step " + std::to_string(step));
        }
    }
}

// Each content in every look: a square holding it, drawn with many look seeds, reads back as it.
TEST(PracticePage, EveryContentReadsBackInEveryLook)
{
    std::vector<std::string> contents = {"C", "S", "F", "M"};
    for (const char colour : std::string("123456")) {
        for (const char* kind : {"", "L", "H", "V", "Q", "U", "LU", "HU", "VU", "QU"})
            contents.push_back(std::string(1, colour) + kind);
    }
    for (const std::string& content : contents) {
        mainType cell;
        ASSERT_TRUE(ParseCellToken(content, cell));
        for (std::uint32_t look = 0; look < 200; ++look) {
            const PagePicture square = PaintSquare(cell, look);
            ASSERT_EQ(FormatCellToken(ReadCellAt(kSquarePictureCentre, CounterOn(square))), content)
                << "look " << look;
        }
    }
}

// The counts vary inside the reader's bands from look to look: a plain red piece is not
// always the reference count of 431 pixels, nor a lock's dark bars 60.
TEST(PracticePage, LookCountsSpreadInsideTheBands)
{
    struct Case {
        const char* content;
        COLORREF colour;
        bool strip;
        int low, high; // the band the reader accepts
    };
    for (const Case& c : {Case{"1", 0x0000FF, false, 345, 517}, Case{"4Q", 0x31E2FF, false, 244, 366},
                          Case{"2L", 0x0F0F0F, true, 48, 72}, Case{"C", 0x0B2B4D, false, 95, 195}}) {
        mainType cell;
        ASSERT_TRUE(ParseCellToken(c.content, cell));
        const RECT box = CellBoxAround(kSquarePictureCentre);
        const RECT strip = EdgeStripBeside(kSquarePictureCentre);
        std::set<int> counts;
        for (std::uint32_t look = 0; look < 200; ++look)
            counts.insert(CountOnPage(PaintSquare(cell, look), c.colour, c.strip ? strip : box, 10));
        EXPECT_GE(counts.size(), 15u) << c.content;
        EXPECT_GE(*counts.begin(), c.low) << c.content;
        EXPECT_LE(*counts.rbegin(), c.high) << c.content;
    }
}

TEST(PracticePage, ASelectionFrameChangesNoReading)
{
    const PracticeBoard board(7);
    for (const int selected : {1, 9, 40, 71, 79})
        ExpectReadsAsHeld(board, BoardPage(board, 3, selected), "selected " + std::to_string(selected));
}

TEST(PracticePage, AnUnderlayUnderAPieceWithoutColourIsNotShown)
{
    mainType cell;
    cell.sinker = cell.underlay = 1;
    const mainType shown = ShownCell(cell);
    EXPECT_EQ(FormatCellToken(shown), "S");
    cell = {};
    cell.colour = 2;
    cell.underlay = cell.locked = 1;
    EXPECT_EQ(FormatCellToken(ShownCell(cell)), "2LU");
}

// Every piece of every screen lies inside the page view, clear of the browser's home button.
TEST(PracticePage, EveryScreenFitsTheView)
{
    const RECT house{kViewSize.cx - 30 - 12, 120 - 12, kViewSize.cx - 30 + 12, 120 + 12};
    auto inView = [](RECT r) {
        return r.left >= 0 && r.top >= 0 && r.right < kViewSize.cx && r.bottom < kViewSize.cy;
    };
    auto clearOf = [](RECT a, RECT b) {
        return a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top;
    };
    const POINT last = practice_layout::CellCentre(kBoardAnchor, 8, 8);
    EXPECT_TRUE(inView({kBoardAnchor.x - 8, kBoardAnchor.y - 564, last.x + 35, kBoardAnchor.y + 8}));
    for (int s = 0; s < kPracticeScreenCount; ++s) {
        const PopUpLayout* layout = FindPopUpLayout(static_cast<PracticeScreen>(s));
        if (layout == nullptr)
            continue;
        const POINT h = layout->hit;
        std::vector<RECT> pieces = {{h.x - 13, h.y - 13, h.x + 13, h.y + 13}};
        if (layout->words)
            pieces.push_back({h.x + layout->words->fromHit.left, h.y + layout->words->fromHit.top,
                              h.x + layout->words->fromHit.right, h.y + layout->words->fromHit.bottom});
        if (layout->buttonFromHit.right >= layout->buttonFromHit.left)
            pieces.push_back({h.x + layout->buttonFromHit.left, h.y + layout->buttonFromHit.top,
                              h.x + layout->buttonFromHit.right, h.y + layout->buttonFromHit.bottom});
        for (const RECT& piece : pieces) {
            EXPECT_TRUE(inView(piece)) << ScreenName(layout->screen);
            EXPECT_TRUE(clearOf(piece, house)) << ScreenName(layout->screen);
        }
    }
}

// A pop-up's button picture lies wholly inside its button's area, where the reader searches it.
TEST(PracticePage, ButtonPicturesLieInsideTheirButtons)
{
    const std::map<WORD, SIZE> sizes = {
        {IDB_PINK_PANEL_BUTTON, {24, 12}},      {IDB_LILAC_PANEL_CLOSE, {15, 15}},
        {IDB_LILAC_PANEL_CLOSE_DARK, {15, 15}}, {IDB_CURVED_PANEL_BUTTON, {20, 12}},
        {IDB_WOODEN_PANEL_BUTTON, {20, 14}},    {IDB_WOODEN_PANEL_BUTTON_DARK, {20, 14}}};
    for (const PracticeScreen screen : {PracticeScreen::PinkPanel, PracticeScreen::LilacPanel,
                                        PracticeScreen::CurvedPanel, PracticeScreen::WoodenPanel}) {
        const PopUpLayout& layout = *FindPopUpLayout(screen);
        for (std::size_t variant = 0; variant < 2; ++variant) {
            const ScreenPicture picture = PaintPopUpScreen(layout, variant, 0, kViewSize);
            ASSERT_GE(picture.templates.size(), 2u);
            const TemplatePaste& button = picture.templates[1];
            const SIZE size = sizes.at(button.id);
            const LONG left = button.centre.x - size.cx / 2;
            const LONG top = button.centre.y - size.cy / 2;
            const RECT area{layout.hit.x + layout.buttonFromHit.left, layout.hit.y + layout.buttonFromHit.top,
                            layout.hit.x + layout.buttonFromHit.right,
                            layout.hit.y + layout.buttonFromHit.bottom};
            EXPECT_GE(left, area.left) << ScreenName(screen);
            EXPECT_GE(top, area.top) << ScreenName(screen);
            EXPECT_LE(left + size.cx - 1, area.right) << ScreenName(screen);
            EXPECT_LE(top + size.cy - 1, area.bottom) << ScreenName(screen);
        }
    }
}

} // namespace
