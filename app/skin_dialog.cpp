/*
 * Paints a dialog from one skin bitmap and draws five text slots over it, each slot anchored to
 * the client edges so that it follows the window's size. OnSize recomputes the slot rectangles
 * from the client size. OnPaint copies the skin, starting CollapseOffset rows down when collapsed,
 * then draws the texts in the text font, which it creates at the first paint if none is set.
 * SetText stores one text and invalidates only its rectangle, while the look setters swap button
 * faces and repaint everything.
 */
#include "app/skin_dialog.h"

#include "framework/paint_dc.h"
#include "resources/resource_ids.h"

using imaging_gdi::MemoryDc;
using imaging_gdi::Selection;

namespace {

// Each edge is a distance from 0, the client width W or the client height H.
enum class From { Zero, Width, Height };
struct Edge {
    From from;
    int offset;
    // Adds the chosen base to the offset: {From::Width, -75} at client width 400 gives 325.
    [[nodiscard]] LONG At(int w, int h) const
    {
        return offset + (from == From::Width ? w : from == From::Height ? h : 0);
    }
};
struct SlotLayout {
    Edge left, top, right, bottom;
    COLORREF colour;
};
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// Indexed by slot number, so the order must match TXT_STATUS, TXT_CLOCK and TXT_GAMES; OnPaint
// takes each slot's text colour from here. For a 400 x 300 client area the status slot is (9,
// 281)-(325, 298).
constexpr SlotLayout kSlots[kTextSlotCount] = {
    // status: along the status bar
    {{From::Zero, 9}, {From::Height, -19}, {From::Width, -75}, {From::Height, -2}, kWhite},
    // clock: the right end of the status bar
    {{From::Width, -59}, {From::Height, -19}, {From::Width, 0}, {From::Height, -4}, kWhite},
    // games counter and two spare slots: the light panel above the buttons
    {{From::Width, -218}, {From::Height, -138}, {From::Width, -116}, {From::Height, -125}, kBlack},
    {{From::Width, -115}, {From::Height, -138}, {From::Width, -5}, {From::Height, -125}, kBlack},
    {{From::Width, -218}, {From::Height, -125}, {From::Width, -5}, {From::Height, -110}, kBlack},
};

struct Face {
    UINT normal, hover, down, disabled;
};
constexpr Face kAutoplayFace{IDB_AUTOPLAY_NORMAL, IDB_AUTOPLAY_HOVER, IDB_AUTOPLAY_DOWN,
                             IDB_AUTOPLAY_DISABLED};
constexpr Face kStopFace{IDB_STOP_NORMAL, IDB_STOP_HOVER, IDB_STOP_DOWN, IDB_STOP_DISABLED};
constexpr Face kPlayHintFace{IDB_PLAYHINT_NORMAL, IDB_PLAYHINT_HOVER, IDB_PLAYHINT_DOWN,
                             IDB_PLAYHINT_DISABLED};
constexpr Face kShowHintFace{IDB_SHOWHINT_NORMAL, IDB_SHOWHINT_HOVER, IDB_SHOWHINT_DOWN,
                             IDB_SHOWHINT_DISABLED};
constexpr Face kCollapseFace{IDB_COLLAPSE_NORMAL, IDB_COLLAPSE_HOVER, IDB_COLLAPSE_DOWN,
                             IDB_COLLAPSE_DISABLED};
constexpr Face kExpandFace{IDB_EXPAND_NORMAL, IDB_EXPAND_HOVER, IDB_EXPAND_DOWN, IDB_EXPAND_DISABLED};

// The four bitmaps are passed in the order normal, hover, down, disabled.
void Show(CBitmapBtn& button, const Face& face)
{
    button.LoadBitmaps(face.normal, face.hover, face.down, face.disabled);
}

} // namespace

// `slot` indexes kSlots directly, so it must be 0..kTextSlotCount-1.
RECT TextSlotRect(int slot, int clientWidth, int clientHeight)
{
    const SlotLayout& s = kSlots[slot];
    return RECT{s.left.At(clientWidth, clientHeight), s.top.At(clientWidth, clientHeight),
                s.right.At(clientWidth, clientHeight), s.bottom.At(clientWidth, clientHeight)};
}

CSkinDialog::CSkinDialog(UINT templateId, UINT skinBitmapId, CWnd* parent) : CDialog(templateId, parent)
{
    Background.LoadBitmap(skinBitmapId);
}

BOOL CSkinDialog::SetText(UINT index, const std::string& text, BOOL repaint)
{
    if (index >= kTextSlotCount)
        return FALSE;
    Texts[index] = text;
    // TextRects stays all zero until the first OnSize, so a repaint asked for before then
    // invalidates an empty rectangle.
    if (repaint)
        InvalidateRect(GetSafeHwnd(), &TextRects[index], TRUE);
    return TRUE;
}

void CSkinDialog::SetTextFont(const std::string& faceName, int points, BOOL bold, BOOL italic)
{
    TextFont.Reset();
    // Points become pixels at a fixed 96 per inch: 10 points gives -MulDiv(10, 96, 72) = -13. The
    // negative height asks GDI for the character height rather than the cell height.
    const int height = -MulDiv(points, 96, 72);
    TextFont.Reset(CreateFontA(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic ? TRUE : FALSE, FALSE,
                               FALSE, DEFAULT_CHARSET, 0, 0, PROOF_QUALITY, 0, faceName.c_str()));
}

void CSkinDialog::SetAutoPlayLook(BOOL playing)
{
    if (playing) {
        Show(AutoPlayButton, kStopFace);
        // Show Hint stays off during auto-play; when it stops, Show Hint comes back only if the
        // window is expanded.
        ShowHintButton.EnableWindow(FALSE);
    } else {
        Show(AutoPlayButton, kAutoplayFace);
        ShowHintButton.EnableWindow(Expanded ? TRUE : FALSE);
    }
    PlayHintButton.EnableWindow(playing ? FALSE : TRUE);
    RedrawAll();
}

void CSkinDialog::SetCollapseLook(BOOL expanded)
{
    Show(CollapseButton, expanded ? kCollapseFace : kExpandFace);
    RedrawAll();
}

void CSkinDialog::RedrawAll()
{
    // Pending paints are flushed first. RDW_ALLCHILDREN then reaches the bitmap buttons too, so
    // their new faces appear.
    UpdateWindow();
    RedrawWindow(GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

BOOL CSkinDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The window starts expanded, which matches the collapse face loaded below.
    Expanded = TRUE;
    // ClientRect bounds the skin copy in OnPaint; each OnSize that is not minimised refreshes it.
    GetClientRect(&ClientRect);
    // Loading the faces after the buttons are attached also clears any hover state.
    Show(AutoPlayButton, kAutoplayFace);
    Show(PlayHintButton, kPlayHintFace);
    Show(ShowHintButton, kShowHintFace);
    Show(CollapseButton, kCollapseFace);
    return TRUE;
}

void CSkinDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_AUTOPLAY, AutoPlayButton);
    DDX_Control(exchange, IDC_PLAYHINT, PlayHintButton);
    DDX_Control(exchange, IDC_SHOWHINT, ShowHintButton);
    DDX_Control(exchange, IDC_COLLAPSE, CollapseButton);
}

const MessageMap* CSkinDialog::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnWmPaint<&CSkinDialog::OnPaint>(),           // void OnPaint()
        OnWmEraseBkgnd<&CSkinDialog::OnEraseBkgnd>(), // BOOL OnEraseBkgnd(HDC dc)
        OnWmSize<&CSkinDialog::OnSize>(),             // void OnSize(UINT type, int cx, int cy)
    };
    // Chained to CDialog's map so that messages not listed here reach the base dialog.
    static const MessageMap map = MakeMessageMap(CDialog::GetMessageMap(), entries);
    return &map;
}

void CSkinDialog::OnPaint()
{
    CPaintDC dc(this);
    const HDC target = dc.GetSafeHdc();
    if (target == nullptr)
        return;
    {
        // The inner scope deselects the skin and frees the memory DC before the text pass begins.
        MemoryDc skinDc(target);
        Selection skin(skinDc.Get(), Background.GetSafeHandle());
        // Without a successful selection the skin is skipped, but the texts are still drawn. When
        // collapsed, the copy starts at skin row CollapseOffset (232), not row 0.
        if (skin.Selected())
            BitBlt(target, 0, 0, ClientRect.right - ClientRect.left, ClientRect.bottom - ClientRect.top,
                   skinDc.Get(), 0, Expanded ? 0 : CollapseOffset, SRCCOPY);
    }
    if (!TextFont)
        SetTextFont("Arial", 10, FALSE, FALSE);
    Selection font(target, TextFont.Get());
    // Transparent mode lets the skin show between the glyphs.
    SetBkMode(target, TRANSPARENT);
    for (int slot = 0; slot < kTextSlotCount; ++slot) {
        SetTextColor(target, kSlots[slot].colour);
        // A length of -1 makes DrawTextA measure the terminated string itself.
        DrawTextA(target, Texts[slot].c_str(), -1, &TextRects[slot], DT_SINGLELINE);
    }
}

// Not erasing keeps the background colour from being filled in before OnPaint copies the skin over
// it.
BOOL CSkinDialog::OnEraseBkgnd(HDC)
{
    return FALSE; // the skin covers the whole client area
}

void CSkinDialog::OnSize(UINT, int, int cy)
{
    // The base handling of WM_SIZE runs before the slot rectangles are recomputed.
    Default();
    if (cy <= 0)
        return; // minimised: keep the rectangles of the visible window
    GetClientRect(&ClientRect);
    const int w = ClientRect.right - ClientRect.left;
    const int h = ClientRect.bottom - ClientRect.top;
    // Each slot is re-anchored to the new size; at 500 x 300 the clock slot becomes (441,
    // 281)-(500, 296).
    for (int slot = 0; slot < kTextSlotCount; ++slot)
        TextRects[slot] = TextSlotRect(slot, w, h);
}
