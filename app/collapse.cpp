/*
 * Switches the dialog between expanded and collapsed. It moves the four buttons and resizes the
 * window by the same signed offset, hides or shows the preview, and updates the caption, Expanded
 * and the skin look.
 */
#include "app/collapse.h"

namespace {
// A child's rectangle in the dialog's client coordinates.
RECT ChildRect(HWND dialog, HWND child)
{
    RECT r{};
    ::GetWindowRect(child, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}
} // namespace

void ToggleExpandCollapse(CSkinDialog& dialog, HWND preview, bool playing)
{
    const HWND window = dialog.GetSafeHwnd();
    RECT frame{};
    ::GetWindowRect(window, &frame);
    const int buttonIds[] = {IDC_AUTOPLAY, IDC_SHOWHINT, IDC_PLAYHINT, IDC_COLLAPSE};
    // Rectangles are read before any move, so each button shifts from its current place.
    RECT buttons[4];
    for (int i = 0; i < 4; ++i)
        buttons[i] = ChildRect(window, dialog.GetDlgItem(buttonIds[i]));
    dialog.CollapseOffset = COLLAPSE_OFFSET;

    const bool collapsing = dialog.Expanded != FALSE;
    // Collapsing moves the buttons up and shrinks the window by COLLAPSE_OFFSET; expanding
    // reverses both, so two toggles restore the layout.
    const int shift = collapsing ? -COLLAPSE_OFFSET : COLLAPSE_OFFSET;
    ShowWindow(preview, collapsing ? SW_HIDE : SW_SHOW);
    for (int i = 0; i < 4; ++i)
        MoveWindow(dialog.GetDlgItem(buttonIds[i]), buttons[i].left, buttons[i].top + shift,
                   buttons[i].right - buttons[i].left, buttons[i].bottom - buttons[i].top, TRUE);
    MoveWindow(window, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top + shift,
               TRUE);
    dialog.ShowHintButton.EnableWindow(collapsing ? FALSE : (playing ? FALSE : TRUE));
    SetDlgItemTextA(window, IDC_COLLAPSE, collapsing ? "Expand" : "Collapse");
    // Set before SetCollapseLook, which receives the new state.
    dialog.Expanded = collapsing ? FALSE : TRUE;
    dialog.SetCollapseLook(dialog.Expanded);
}
