// The screens of the game that a location pass tells apart, and everything the screen reader
// needs to know of each: the templates that find it, the tolerance of their search, what must
// also hold at the hit, and the ScreenStatus slots it shows. One row per screen: a new or
// changed screen is one row of kScreenKinds (and, for a new kind of confirmation, one case of
// GameScreen::Confirms).
#pragma once

#include "imaging/win_types.h"
#include "resources/template_ids.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>

// The values of ScreenKind: what the last location pass recognised.
enum ScreenKindId : int {
    kNoScreenKind = 0,            // nothing recognised, no window, or the pass was skipped
    kPinkPanelScreenKind = 1,     // a pink panel with cream shapes
    kLilacPanelScreenKind = 2,    // a lilac panel with blue edges
    kCloseMarkScreenKind = 3,     // a close mark beside an invite, world-alive or completed text
    kCurvedPanelScreenKind = 4,   // a grey-lilac curved surface
    kContinueScreenKind = 5,      // continue
    kSkipScreenKind = 6,          // skip
    kEndGameScreenKind = 7,       // end game
    kNextScreenKind = 8,          // next (the level is finished)
    kWoodenCornerScreenKind = 9,  // a brown wooden corner
    kBoardScreenKind = 10,        // the game board; every other kind is a pop-up screen
    kMarkerScreenKind = 11,       // the marker screen: nothing to click
    kActionButtonScreenKind = 12, // an action button
    kYellowBarScreenKind = 13,    // a yellow upright bar with orange ends
};

// What must also hold at a template's hit for its screen to count.
enum class ScreenConfirmation {
    None,
    OrangeBeside,           // orange pixels beside the marker bar, below or above it
    InviteWorldOrCompleted, // the invite, world-alive or completed words
    Continue,
    Skip,
    EndGame,
    Next,
    ActionButton,
};

// A short list of fixed capacity, written as a braced list in the table.
template <typename T, std::size_t Capacity> class FixedList {
  public:
    constexpr FixedList() = default;
    constexpr FixedList(std::initializer_list<T> items)
    {
        for (const T& item : items)
            items_[count_++] = item; // more than Capacity items fail to compile in the table
    }
    [[nodiscard]] constexpr const T* begin() const { return items_.data(); }
    [[nodiscard]] constexpr const T* end() const { return items_.data() + count_; }
    [[nodiscard]] constexpr std::size_t size() const { return count_; }
    [[nodiscard]] constexpr bool empty() const { return count_ == 0; }

  private:
    std::array<T, Capacity> items_{};
    std::size_t count_ = 0;
};

// One template that finds a screen; its hit is the template's centre in window coordinates.
struct ScreenTemplate {
    WORD id = 0;
    // The game area's anchor, relative to the hit (the board's halves lie far from it).
    POINT toAnchor{0, 0};
    // Too plain to tell the screen alone: tried only once the board's symbol has been seen
    // since the game window was last lost.
    bool onlyOnceBoardSeen = false;
};

// The test of a pop-up screen whose button is not always there: its slot shows only when one
// of the templates is found, in order, inside the slot's button rectangle.
struct ButtonCheck {
    FixedList<WORD, 2> templates{}; // none: the slots always show
    int tolerance = 0;              // MatchTolerance during the search
    // When set, a hit moves the slot's rectangle onto the button found: these offsets from it.
    std::optional<RECT> aroundHit{};
};

// What else a screen's hit does.
enum ScreenKindEffect : unsigned {
    kNoEffect = 0,
    kMarksLeftThird = 1,    // MarkerOnLeft when the hit lies in the window's left third
    kSetsBoardSeen = 2,     // seeing it lets the board's halves count from then on
    kPicturedEveryTime = 4, // its button changes, so its picture is taken anew every time
};

struct ScreenKindRow {
    ScreenKindId kind = kNoScreenKind;
    FixedList<ScreenTemplate, 3> templates{}; // tried in order; the first hit decides the row
    int tolerance = 0;                        // MatchTolerance of the searches and the confirmation
    ScreenConfirmation confirm = ScreenConfirmation::None;
    FixedList<int, 2> slots{}; // the ScreenStatus slots it shows
    ButtonCheck button{};      // for slots shown only when their button is found
    unsigned effects = kNoEffect;
};

// In the order a location pass tries them: the first row that passes decides the screen.
// The board's own end-game button (slot 7 on the board) is tested with the board's reading.
// clang-format off
inline constexpr std::array<ScreenKindRow, 13> kScreenKinds{{
    // kind, templates, tolerance, confirmation, slots, button check, effects
    {kMarkerScreenKind, {{IDB_MARKER_BAR}, {IDB_MARKER_BAR_TALL}, {IDB_MARKER_BAR_WIDE}}, 35,
     ScreenConfirmation::OrangeBeside, {}, {}, kMarksLeftThird},
    {kPinkPanelScreenKind, {{IDB_PINK_PANEL}}, 0, ScreenConfirmation::None, {1},
     {{IDB_PINK_PANEL_BUTTON}, 25}},
    {kLilacPanelScreenKind, {{IDB_LILAC_PANEL}}, 0, ScreenConfirmation::None, {2},
     {{IDB_LILAC_PANEL_CLOSE, IDB_LILAC_PANEL_CLOSE_DARK}, 25}},
    {kCloseMarkScreenKind, {{IDB_CLOSE_MARK}, {IDB_CLOSE_MARK_THIN}}, 100,
     ScreenConfirmation::InviteWorldOrCompleted, {3}},
    {kCurvedPanelScreenKind, {{IDB_CURVED_PANEL}}, 15, ScreenConfirmation::None, {4},
     {{IDB_CURVED_PANEL_BUTTON}, 150}},
    {kContinueScreenKind, {{IDB_CONTINUE_GREEN}}, 10, ScreenConfirmation::Continue, {5}},
    {kSkipScreenKind, {{IDB_SKIP_STRIP}, {IDB_SKIP_STRIP_DARK}}, 10, ScreenConfirmation::Skip, {6}},
    {kEndGameScreenKind, {{IDB_END_GAME_BAR}, {IDB_END_GAME_BAR_DARK}}, 10, ScreenConfirmation::EndGame, {7}},
    // The next button also finishes the level.
    {kNextScreenKind, {{IDB_NEXT_STRIPES}, {IDB_NEXT_STRIPES_SHIFTED}}, 55, ScreenConfirmation::Next, {8, 11}},
    {kWoodenCornerScreenKind, {{IDB_WOODEN_CORNER}}, 25, ScreenConfirmation::None, {9},
     {{IDB_WOODEN_PANEL_BUTTON, IDB_WOODEN_PANEL_BUTTON_DARK}, 25}},
    // The halves count only after the symbol, and lie far from the anchor that it gives.
    {kBoardScreenKind, {{IDB_BOARD_SYMBOL}, {IDB_BOARD_HALVES, {-322, 604}, true}}, 25,
     ScreenConfirmation::None, {}, {}, kSetsBoardSeen},
    {kActionButtonScreenKind, {{IDB_ACTION_GLOSS}, {IDB_ACTION_GLOSS_SMALL}}, 45,
     ScreenConfirmation::ActionButton, {0}, {}, kPicturedEveryTime},
    // The button's clickable face lies beside the bar that is found.
    {kYellowBarScreenKind, {{IDB_YELLOW_BAR}, {IDB_YELLOW_BAR_SHORT}}, 25, ScreenConfirmation::None, {10},
     {{IDB_YELLOW_BAR, IDB_YELLOW_BAR_SHORT}, 25, RECT{-5, -9, 78, 11}}},
}};
// clang-format on

// The row of `kind`; null for kNoScreenKind and values outside the table.
[[nodiscard]] const ScreenKindRow* FindScreenKindRow(int kind);
