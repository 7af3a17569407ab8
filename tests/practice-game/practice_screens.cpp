/*
 * Lists the practice game's screens by name and gives each pop-up screen its layout: templates,
 * centre, words and button area. Picks the variant a run shows for a screen and level. Builds the
 * scripted order of screens after a level's last move. Names, layouts and orders are fixed tables
 * or follow from seeds alone, so equal seeds always give equal runs. The board screens have no
 * layout; FindPopUpLayout returns null for them.
 */
#include "practice_screens.h"

#include "resources/template_ids.h"

#include <algorithm>
#include <array>
#include <random>

namespace {

// A name's position is its PracticeScreen value: ScreenName indexes by it and ScreenNamed casts
// the found position back. Keep this in the enum's order.
constexpr std::array<std::string_view, kPracticeScreenCount> kNames{
    "board",        "board_end_game", "pink_panel",    "lilac_panel", "invite",   "world_alive",
    "completed",    "curved_panel",   "continue",      "skip",        "end_game", "next",
    "wooden_panel", "marker",         "action_button", "yellow_bar",
};

// The twelve pop-ups that come between a level's end-game button and its "next" screen.
constexpr std::array<PracticeScreen, 12> kPopUpPool{
    PracticeScreen::PinkPanel,   PracticeScreen::LilacPanel, PracticeScreen::Invite,
    PracticeScreen::WorldAlive,  PracticeScreen::Completed,  PracticeScreen::CurvedPanel,
    PracticeScreen::Continue,    PracticeScreen::Skip,       PracticeScreen::EndGame,
    PracticeScreen::WoodenPanel, PracticeScreen::Marker,     PracticeScreen::YellowBar,
};

constexpr COLORREF kWhite = 0xFFFFFF;

// Most pop-ups stand where the last one stood, as the game shows them in one dialog frame;
// those whose words or buttons lie far from the template stand where those fit.
constexpr POINT kFrame{200, 200};
// Centre of the three close-mark pop-ups. Their words lie hundreds of pixels to its left.
constexpr POINT kCloseMark{700, 150};
constexpr POINT kCurved{200, 300};

// Each entry holds the screen, template choices, centre, optional words, button pictures and
// button area. A PopUpWords holds the glyph section, the area relative to the centre, the colour
// and the wordings.
std::vector<PopUpLayout> MakeLayouts()
{
    using S = PracticeScreen;
    // clang-format off
    const PopUpWords invite{2009, {-535, 13, -114, 65}, 0x7707C6, {"**vite your **ien**", "**vite your **ien**!"}};
    const PopUpWords world{2011, {-247, 40, -143, 60}, 0x264F75, {"world alive!", "*orld alive!", "*orld alive"}};
    const PopUpWords completed{2012, {-178, 36, -21, 71}, 0xFF9900, {"co**leted!", "co**leted"}};
    // One press area round the close mark, shared by Invite, WorldAlive and Completed.
    const RECT closeMark{-18, -20, 23, 22};
    // Continue, Skip and EndGame use their words' area as the press area. Marker's {0, 0, -1, -1}
    // has right below left, which marks it as having no button area. Its final true sets
    // orangeBeside.
    return {
        {S::PinkPanel, {IDB_PINK_PANEL}, kFrame, {}, {IDB_PINK_PANEL_BUTTON}, {-48, -158, 44, -135}},
        {S::LilacPanel, {IDB_LILAC_PANEL}, kFrame, {}, {IDB_LILAC_PANEL_CLOSE, IDB_LILAC_PANEL_CLOSE_DARK},
         {130, -56, 168, -28}},
        {S::Invite, {IDB_CLOSE_MARK, IDB_CLOSE_MARK_THIN}, kCloseMark, invite, {}, closeMark},
        {S::WorldAlive, {IDB_CLOSE_MARK, IDB_CLOSE_MARK_THIN}, kCloseMark, world, {}, closeMark},
        {S::Completed, {IDB_CLOSE_MARK, IDB_CLOSE_MARK_THIN}, kCloseMark, completed, {}, closeMark},
        {S::CurvedPanel, {IDB_CURVED_PANEL}, kCurved, {}, {IDB_CURVED_PANEL_BUTTON}, {42, -269, 104, -243}},
        {S::Continue, {IDB_CONTINUE_GREEN}, kFrame, PopUpWords{2008, {21, -16, 131, 16}, 0xFEFEFE, {"cntinue"}}, {},
         {21, -16, 131, 16}},
        {S::Skip, {IDB_SKIP_STRIP, IDB_SKIP_STRIP_DARK}, kFrame,
         PopUpWords{2007, {-17, 4, 39, 21}, 0xFEF6FE, {"skip", "s*ip>"}}, {}, {-17, 4, 39, 21}},
        {S::EndGame, {IDB_END_GAME_BAR, IDB_END_GAME_BAR_DARK}, kFrame,
         PopUpWords{2006, {3, -14, 118, 15}, kWhite, {"ed game"}}, {}, {3, -14, 118, 15}},
        {S::Next, {IDB_NEXT_STRIPES, IDB_NEXT_STRIPES_SHIFTED}, kFrame,
         PopUpWords{2005, {14, -17, 144, 15}, kWhite, {"nxt"}}, {}, {19, -17, 130, 14}},
        {S::WoodenPanel, {IDB_WOODEN_CORNER}, kFrame, {}, {IDB_WOODEN_PANEL_BUTTON, IDB_WOODEN_PANEL_BUTTON_DARK},
         {462, 46, 538, 80}},
        {S::Marker, {IDB_MARKER_BAR, IDB_MARKER_BAR_TALL, IDB_MARKER_BAR_WIDE}, kFrame, {}, {}, {0, 0, -1, -1}, true},
        {S::ActionButton, {IDB_ACTION_GLOSS, IDB_ACTION_GLOSS_SMALL}, kFrame,
         PopUpWords{2004,
                    {10, -37, 203, 11},
                    kWhite,
                    {"pay", "*ntinae", "pa", "tayain", "tgain", "tagain", "*ntinue", "te gold", "seet", "*aim rwad"}},
         {}, {35, -33, 162, 10}},
        // The bar is the button's left end; its face runs right of it.
        {S::YellowBar, {IDB_YELLOW_BAR, IDB_YELLOW_BAR_SHORT}, kFrame, {}, {}, {-5, -9, 78, 11}},
    };
    // clang-format on
}

} // namespace

std::string_view ScreenName(PracticeScreen screen)
{
    return kNames[static_cast<std::size_t>(screen)];
}

std::optional<PracticeScreen> ScreenNamed(std::string_view name)
{
    const auto found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end())
        return std::nullopt;
    return static_cast<PracticeScreen>(found - kNames.begin());
}

// The table is built once, on the first call, and searched linearly. The pointer stays valid for
// the program's life.
const PopUpLayout* FindPopUpLayout(PracticeScreen screen)
{
    static const std::vector<PopUpLayout> layouts = MakeLayouts();
    const auto found = std::find_if(layouts.begin(), layouts.end(),
                                    [screen](const PopUpLayout& layout) { return layout.screen == screen; });
    return found == layouts.end() ? nullptr : &*found;
}

// One option or none gives 0 with no draw. Otherwise the mix of seed, level and screen wraps in 32
// bits and seeds a fresh generator, so a screen keeps its variant within one level.
std::size_t ScreenVariant(std::uint32_t runSeed, int level, PracticeScreen screen, std::size_t options)
{
    if (options <= 1)
        return 0;
    std::mt19937 dice(runSeed * 7919u + static_cast<std::uint32_t>(level) * 104729u +
                      static_cast<std::uint32_t>(screen));
    return dice() % options;
}

std::vector<PracticeScreen> LevelEnding(std::uint32_t runSeed, int level, int popUps)
{
    // Shuffles the twelve pop-ups with a generator seeded by the run seed alone, so every level of
    // a run uses the same order.
    std::array<PracticeScreen, kPopUpPool.size()> order = kPopUpPool;
    std::mt19937 dice(runSeed);
    for (std::size_t i = order.size() - 1; i > 0; --i)
        std::swap(order[i], order[dice() % (i + 1)]);
    std::vector<PracticeScreen> ending{PracticeScreen::BoardEndGame};
    // Levels walk on through the one order, wrapping at twelve. With popUps 4, level 1 takes
    // positions 4 to 7, and level 3 takes 12 to 15, which wrap to 0 to 3.
    for (int k = 0; k < popUps; ++k)
        ending.push_back(order[static_cast<std::size_t>(level * popUps + k) % order.size()]);
    // The ending always has popUps + 3 screens. With popUps 0 it is just the end-game board,
    // "next" and the action button.
    ending.push_back(PracticeScreen::Next);
    ending.push_back(PracticeScreen::ActionButton);
    return ending;
}
