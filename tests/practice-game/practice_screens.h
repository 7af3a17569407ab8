// The practice game's screens: the board, the board with its end-game button, and the pop-up
// screens of the game the assistant reads, each with its template, its words in our lettering
// and its button where that game has them; and the scripted order in which a run shows them.
#pragma once

#include "imaging/win_types.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

enum class PracticeScreen {
    Board,        // the board, played by swapping pieces
    BoardEndGame, // the board after the level's last move, with its end-game button
    PinkPanel,    // a pink panel with a green button above it
    LilacPanel,   // a lilac panel with a round close button beside it
    Invite,       // a close mark beside "invite your friends"
    WorldAlive,   // a close mark beside "world alive!"
    Completed,    // a close mark beside "completed!"
    CurvedPanel,  // a curved panel with a purple button high above it
    Continue,     // "continue"
    Skip,         // "skip"
    EndGame,      // "end game"
    Next,         // "next": the level is finished
    WoodenPanel,  // a wooden corner with a teal button far right below it
    Marker,       // a marker bar: nothing to press, it goes on by itself
    ActionButton, // a glossy button with "play" or another action: the next level
    YellowBar,    // a yellow bar at the left of its button
};
inline constexpr int kPracticeScreenCount = 16;

// "board", "board_end_game", "pink_panel", ...: how the state file names the screen.
[[nodiscard]] std::string_view ScreenName(PracticeScreen screen);
[[nodiscard]] std::optional<PracticeScreen> ScreenNamed(std::string_view name);

// Words of a pop-up: the area they are read from, relative to the template's centre
// (inclusive), their lettering (a glyph section) and colour, and the ways the game writes them
// ('*' a letter our lettering has no glyph for, ' ' a gap).
struct PopUpWords {
    int section = 0;
    RECT fromHit{};
    COLORREF colour = 0;
    std::vector<std::string_view> wordings;
};

struct PopUpLayout {
    PracticeScreen screen = PracticeScreen::Board;
    std::vector<WORD> templates; // the screen shows one of them
    POINT hit{};                 // the template's centre, in the page view
    std::optional<PopUpWords> words;
    std::vector<WORD> buttons; // a button picture in the middle of the button area, if any
    RECT buttonFromHit{};      // where a press is the button's, relative to the hit (inclusive)
    bool orangeBeside = false; // an orange mark right of the template, below its middle
};

// The layout of a pop-up screen; null for the two board screens.
[[nodiscard]] const PopUpLayout* FindPopUpLayout(PracticeScreen screen);

// Which of `options` templates or wordings the screen shows in this run and level.
[[nodiscard]] std::size_t ScreenVariant(std::uint32_t runSeed, int level, PracticeScreen screen,
                                        std::size_t options);

// The screens after a level's last move, in order: the board with its end-game button,
// `popUps` pop-ups (the run's shuffled order of the twelve, level after level), the level's
// "next" screen and the play button that starts the next level.
[[nodiscard]] std::vector<PracticeScreen> LevelEnding(std::uint32_t runSeed, int level, int popUps);
