/*
 * Reads Tessaro's main dialog from screen pixels. Expected pictures are built by drawing a text
 * over the skin bitmap in the slot's font and colour, then compared with a copy of the client area
 * taken from the screen, over the text's area only. Waits poll through PumpUntil and restack the
 * dialog as topmost at most once a second, so a window the game activates does not stay over it.
 * Press clicks with real input inside a button's rectangle, inset from its edges.
 */
#include "dialog_face.h"

#include "imaging/gdi_handles.h"
#include "resources/resource_ids.h"
#include "screen/mouse_input.h"
#include "tests/support/test_window.h"

#include <algorithm>

using testing_support::Canvas;
using testing_support::CountDifferences;
using testing_support::PumpUntil;
using testing_support::ResourcePicture;

namespace {

// The shortest time between two restackings in WaitRaising.
constexpr DWORD kRaiseEveryMs = 1000;

// The font the program draws its slots' texts in.
imaging_gdi::UniqueFont SlotFont()
{
    // A negative height asks for a character height of 13 pixels. The pictures compare equal only
    // if this matches the font the program draws with.
    return imaging_gdi::UniqueFont(CreateFontA(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0,
                                               PROOF_QUALITY, 0, "Arial"));
}

int AreaDifferences(HDC a, HDC b, RECT r)
{
    // Compares the same rectangle in both pictures; the width and height are right minus left and
    // bottom minus top.
    return CountDifferences(a, r.left, r.top, b, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

} // namespace

HWND PlacedDialog(ChildProcess& program)
{
    // Waits up to 20 seconds for a visible window of the standard dialog class.
    const HWND dialog = program.Started() ? program.WaitForWindow("#32770", 20000) : nullptr;
    // MoveToBottomRight runs only when a dialog was found.
    return dialog != nullptr && testing_support::MoveToBottomRight(dialog) ? dialog : nullptr;
}

RECT PressRect(HWND dialog, int buttonId)
{
    RECT dialogRect{};
    RECT button{};
    GetWindowRect(dialog, &dialogRect);
    GetWindowRect(GetDlgItem(dialog, buttonId), &button);
    // The rectangle is relative to the dialog's window rectangle, frame included, and inset by 4
    // pixels on each side. For example, a button from screen x 300 to 406 in a dialog whose left
    // edge is at 200 gives left 104 and right 202.
    return RECT{button.left - dialogRect.left + 4, button.top - dialogRect.top + 4,
                button.right - dialogRect.left - 4, button.bottom - dialogRect.top - 4};
}

std::unique_ptr<Canvas> SlotPicture(SIZE client, const TextSlot& slot, const std::string& text, TextDrawn drawn)
{
    const ResourcePicture skin(IDB_SKIN);
    auto picture = std::make_unique<Canvas>(client);
    // The skin is copied at the client's top-left, and any part of it beyond the client size is
    // cut off.
    BitBlt(picture->Dc(), 0, 0, client.cx, client.cy, skin.Dc(), 0, 0, SRCCOPY);
    const imaging_gdi::UniqueFont font = SlotFont();
    const imaging_gdi::Selection selected(picture->Dc(), font.Get());
    SetBkMode(picture->Dc(), TRANSPARENT);
    SetTextColor(picture->Dc(), slot.colour);
    // For kStatusSlot in a 227 x 328 client, this gives left 9, top 309, right 152 and bottom 326.
    RECT rect = slot.In(client);
    // Without DT_NOCLIP the text is clipped to the rectangle, which is how CutAtSlotEdge
    // reproduces the program's cut text; with Whole the text runs past the right edge.
    DrawTextA(picture->Dc(), text.c_str(), -1, &rect,
              DT_SINGLELINE | (drawn == TextDrawn::Whole ? DT_NOCLIP : 0));
    return picture;
}

RECT TextArea(SIZE client, const TextSlot& slot, const std::string& text)
{
    const RECT area = slot.In(client);
    const imaging_gdi::ScreenDc screen;
    const imaging_gdi::UniqueFont font = SlotFont();
    const imaging_gdi::Selection selected(screen.Get(), font.Get());
    RECT whole = area;
    // With DT_CALCRECT, DrawTextA only measures: it sets whole's right and bottom to the text's
    // extent and draws nothing on the screen DC.
    DrawTextA(screen.Get(), text.c_str(), -1, &whole, DT_SINGLELINE | DT_CALCRECT);
    // Only the right edge can grow; the top and bottom stay the slot's. A text narrower than the
    // slot keeps the full slot, so stray pixels after a short text also count as differences.
    return RECT{area.left, area.top, std::max(area.right, whole.right), area.bottom};
}

int SlotDifferences(HDC a, HDC b, SIZE client, const TextSlot& slot)
{
    return AreaDifferences(a, b, slot.In(client));
}

int TextDifferences(HDC a, HDC b, SIZE client, const TextSlot& slot, const std::string& text)
{
    return AreaDifferences(a, b, TextArea(client, slot, text));
}

DialogFace::DialogFace(HWND dialog) : dialog_(dialog)
{
    RECT client{};
    GetClientRect(dialog, &client);
    // The client rectangle's left and top are 0, so its right and bottom are the width and height.
    size_ = SIZE{client.right, client.bottom};
}

int DialogFace::DifferencesFrom(const TextSlot& slot, const std::string& text) const
{
    // The expected picture always has the whole text, so a text cut off on screen differs in the
    // widened part of TextArea.
    const auto expected = SlotPicture(size_, slot, text);
    Canvas shown(size_);
    POINT origin{0, 0};
    // The copy starts at the client origin, not the window origin, so the frame and caption are
    // left out. Any window lying over the dialog is copied too.
    ClientToScreen(dialog_, &origin);
    const imaging_gdi::ScreenDc screen;
    BitBlt(shown.Dc(), 0, 0, size_.cx, size_.cy, screen.Get(), origin.x, origin.y, SRCCOPY);
    return TextDifferences(shown.Dc(), expected->Dc(), size_, slot, text);
}

std::string DialogFace::ShownText(const TextSlot& slot, std::initializer_list<std::string> texts) const
{
    // Texts are tried in order, and the first exact match wins; if none matches, an empty string
    // comes back.
    for (const std::string& text : texts)
        if (DifferencesFrom(slot, text) == 0)
            return text;
    return {};
}

bool DialogFace::ShowsButtonFace(int buttonId, UINT bitmapId) const
{
    const ResourcePicture face(bitmapId);
    const SIZE size = face.Size();
    // A zero width, as from a bitmap that did not load, counts as not shown.
    if (size.cx <= 0)
        return false;
    POINT origin{0, 0};
    // The button's client top-left in screen coordinates; the comparison covers an area of the
    // face's size starting there.
    ClientToScreen(GetDlgItem(dialog_, buttonId), &origin);
    // One copy of the screen, then the comparison in memory: reading the screen pixel by pixel
    // would take a good part of a second.
    Canvas shown(size);
    const imaging_gdi::ScreenDc screen;
    BitBlt(shown.Dc(), 0, 0, size.cx, size.cy, screen.Get(), origin.x, origin.y, SRCCOPY);
    return CountDifferences(shown.Dc(), 0, 0, face.Dc(), 0, 0, size.cx, size.cy) == 0;
}

bool DialogFace::WaitForButtonFace(int buttonId, std::initializer_list<UINT> bitmapIds, DWORD timeoutMs) const
{
    return WaitRaising(
        [&] {
            return std::any_of(bitmapIds.begin(), bitmapIds.end(),
                               [&](UINT bitmapId) { return ShowsButtonFace(buttonId, bitmapId); });
        },
        timeoutMs);
}

std::string DialogFace::WaitForText(const TextSlot& slot, std::initializer_list<std::string> texts,
                                    DWORD timeoutMs) const
{
    std::string shown;
    (void)WaitRaising(
        [&] {
            // The result is read from shown rather than from WaitRaising's return value; if the
            // wait times out, shown keeps the last, empty, result.
            shown = ShownText(slot, texts);
            return !shown.empty();
        },
        timeoutMs);
    return shown;
}

bool DialogFace::WaitRaising(const std::function<bool()>& shown, DWORD timeoutMs) const
{
    // Starting one period in the past makes the first failed poll restack at once. Unsigned DWORD
    // subtraction keeps the interval right when GetTickCount wraps around.
    DWORD raisedAt = GetTickCount() - kRaiseEveryMs;
    return PumpUntil(
        [&] {
            if (shown())
                return true;
            if (GetTickCount() - raisedAt >= kRaiseEveryMs) {
                RaiseAboveTheGame();
                raisedAt = GetTickCount();
            }
            return false;
        },
        timeoutMs);
}

bool DialogFace::Press(int buttonId) const
{
    return PumpUntil([&] {
        // After each failed click the dialog is restacked before PumpUntil polls again, and
        // PumpUntil's default deadline applies.
        if (ClickInRect(dialog_, PressRect(dialog_, buttonId), 0, false, false, 0, 20))
            return true;
        RaiseAboveTheGame();
        return false;
    });
}

void DialogFace::RaiseAboveTheGame() const
{
    constexpr UINT kKeep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    // Taking the dialog out of the topmost band and putting it back places it above the other
    // windows. SWP_NOACTIVATE leaves activation where it was.
    SetWindowPos(dialog_, HWND_NOTOPMOST, 0, 0, 0, 0, kKeep);
    SetWindowPos(dialog_, HWND_TOPMOST, 0, 0, 0, 0, kKeep);
}
