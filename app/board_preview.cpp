/*
 * Maps the board capture from game-window coordinates into the preview control and paints it in
 * layers. The skin comes first, then either a captured screen element or the scaled board with
 * special-piece markers, then the recommended-move markers. ShowMoves turns the first action into
 * hint points in control coordinates and resets the hint cycle. Each paint with a non-empty status
 * flips HintBlink, counts HintPaintCount and may clear points. Pictures come through
 * PreviewSources, and settings fall back to the globals when no settings function is bound.
 */
#include "app/board_preview.h"

#include "app/buffer_dc.h"
#include "state/app_state.h"
#include "imaging/gdi_handles.h"
#include "imaging/geometry.h"
#include "resources/resource_ids.h"
#include "solver/solver_state.h"

#include <algorithm>

namespace {
constexpr POINT kNoPoint{-1, -1};
constexpr int kHintMarker = 0;
constexpr int kColourBlastMarker = 1;
constexpr int kLineBlastMarker = 2;
constexpr int kSquareBlastMarker = 3;
// Offsets that centre the 23 x 23 hint marker and the 20 x 20 special-piece markers on a cell.
constexpr int kHintMarkerHalf = 12;
constexpr int kSpecialMarkerHalf = 10;

bool IsSet(POINT p)
{
    return p.x >= 0 && p.y >= 0;
}
} // namespace

PreviewScale::PreviewScale(RECT boardRect) : board_(boardRect)
{
    // Inclusive bounds: left 100 and right 519 give a width of 420.
    const long width = static_cast<long>(boardRect.right) - boardRect.left + 1;
    const long height = static_cast<long>(boardRect.bottom) - boardRect.top + 1;
    // A rectangle that covers nothing (no analysis yet) gives no picture rather than a
    // division by zero.
    if (width > 0 && height > 0) {
        // Each axis is capped on its own, so the picture shrinks but never grows and may change
        // aspect; 420 x 320 becomes 210 x 160 with both scales 0.5.
        picture_ = SIZE{std::min<long>(width, kPreviewMaxWidth), std::min<long>(height, kPreviewMaxHeight)};
        xScale_ = static_cast<double>(picture_.cx) / static_cast<double>(width);
        yScale_ = static_cast<double>(picture_.cy) / static_cast<double>(height);
    }
}

POINT PreviewScale::Map(POINT window) const
{
    // With scales 0.5 and a board starting at (100, 50), window point (300, 250) maps to (101,
    // 106); the cast truncates toward zero. With no picture both scales stay 0 and every point
    // maps to PREVIEW_ORIGIN.
    return POINT{static_cast<LONG>((window.x - board_.left) * xScale_ + PREVIEW_ORIGIN.x),
                 static_cast<LONG>((window.y - board_.top) * yScale_ + PREVIEW_ORIGIN.y)};
}

VellinDisplay::VellinDisplay()
{
    BackgroundBitmap.LoadBitmap(IDB_SKIN);
    const UINT markers[kMarkerCount] = {IDB_MARKER_HINT, IDB_MARKER_COLOUR_BLAST, IDB_MARKER_LINE_BLAST,
                                        IDB_MARKER_SQUARE_BLAST};
    for (int i = 0; i < kMarkerCount; ++i)
        MarkerBitmaps[i].LoadBitmap(markers[i]);
    ClearHintPoints(HintPoints);
    InitMarkerPositions();
}

void VellinDisplay::InitMarkerPositions()
{
    // Control coordinates where an element's picture and its single hint marker are drawn.
    MarkerPositions.fill(POINT{60, 80});
    // The two screens whose element sits higher in the game area.
    MarkerPositions[0] = POINT{60, 60};
    MarkerPositions[11] = POINT{60, 60};
}

void VellinDisplay::ClearHintPoints(HintPointArray& points)
{
    points.fill(kNoPoint);
}

RECT VellinDisplay::BoardRect() const
{
    // Without a bound rectangle, {0, 0, -1, -1} gives width and height 0, so PreviewScale leaves
    // the picture empty.
    return sources_.boardSnapshotRect != nullptr ? *sources_.boardSnapshotRect : RECT{0, 0, -1, -1};
}

PreviewSettings VellinDisplay::Settings() const
{
    if (sources_.settings)
        return sources_.settings();
    return PreviewSettings{showspecial, recommend, AlwaysHint};
}

void VellinDisplay::SetScreenStatus(std::string status)
{
    StatusString = std::move(status);
    Repaint();
}

void VellinDisplay::ShowMoves(const ActionList& actions)
{
    // NewHints lets the next paint draw the special-piece markers; HintPaintCount restarts the
    // count that expires points under AlwaysHint.
    NewHints = 1;
    HintPaintCount = 0;
    ClearHintPoints(HintPoints);

    // Only the first action is shown.
    if (!actions.empty()) {
        const ActionCode code = actions.front();
        if (code == ActionMove) {
            const PreviewScale scale(BoardRect());
            for (int i = 0; i < kHintPointCount; ++i) {
                const POINT move = MovePoints[i].Load();
                if (!PointsEqual(move, kNoPoint))
                    HintPoints[i] = scale.Map(move);
            }
        } else if (code >= 0 && code < kScreenElementCount) {
            // A screen-element action puts one hint at that element's marker position; any other
            // code leaves no hint.
            HintPoints[0] = MarkerPositions[code];
        }
    }

    // A new recommendation starts in the visible phase.
    for (int i = 0; i < kHintPointCount; ++i) {
        // The blink phase restarts only when some point differs from the last recommendation, so a
        // repeated move keeps blinking in step.
        if (!PointsEqual(HintPoints[i], PreviousHintPoints[i])) {
            HintBlink = 0;
            break;
        }
    }
    PreviousHintPoints = HintPoints;
    Repaint();
}

void VellinDisplay::Repaint()
{
    // Invalidating a null window would invalidate every window of the desktop.
    if (GetSafeHwnd() != nullptr)
        Invalidate(TRUE);
}

const MessageMap* VellinDisplay::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnWmPaint<&VellinDisplay::OnPaint>(),           // void OnPaint()
        OnWmEraseBkgnd<&VellinDisplay::OnEraseBkgnd>(), // BOOL OnEraseBkgnd(HDC dc)
    };
    static const MessageMap map = MakeMessageMap(CStatic::GetMessageMap(), entries);
    return &map;
}

BOOL VellinDisplay::OnEraseBkgnd(HDC)
{
    return FALSE; // the paint covers the whole control
}

void VellinDisplay::OnPaint()
{
    // Drawing goes to an off-screen buffer that reaches the window when dc is destroyed at the end
    // of this method.
    CBufferDC dc(this);
    if (dc.GetSafeHdc() == nullptr)
        return;
    RECT window{};
    GetWindowRect(GetSafeHwnd(), &window);
    PaintPreview(dc.GetSafeHdc(), SIZE{window.right - window.left, window.bottom - window.top});
}

void VellinDisplay::DrawBackground(HDC dc, SIZE controlSize) const
{
    imaging_gdi::MemoryDc skinDc(dc);
    if (!skinDc)
        return;
    imaging_gdi::Selection selection(skinDc.Get(), BackgroundBitmap.GetSafeHandle());
    if (!selection.Selected())
        return;
    BitBlt(dc, 0, 0, controlSize.cx, controlSize.cy, skinDc.Get(), kPreviewSkinOffset.x, kPreviewSkinOffset.y,
           SRCCOPY);
}

void VellinDisplay::DrawSpecialMarkers(HDC dc, const PreviewScale& scale) const
{
    const struct {
        const PointList& points;
        int marker;
    } layers[] = {
        {SquareBlastHints, kSquareBlastMarker},
        {LineBlastHints, kLineBlastMarker},
        {ColourBlastHints, kColourBlastMarker},
    };
    // Drawn square, line, then colour blast, so where cells coincide the colour-blast marker ends
    // on top.
    for (const auto& layer : layers) {
        for (const POINT cell : layer.points) {
            const POINT at = scale.Map(cell);
            MarkerBitmaps[layer.marker].Draw(dc, at.x - kSpecialMarkerHalf, at.y - kSpecialMarkerHalf);
        }
    }
}

void VellinDisplay::DrawHintMarkers(HDC dc, const PreviewSettings& settings)
{
    for (POINT& point : HintPoints) {
        if (!IsSet(point))
            continue;
        // With AlwaysHint a marker shows only on paints where HintBlink is 0, so it blinks;
        // without it each set point is drawn once. With recommend off nothing is drawn, but points
        // still expire.
        if ((HintBlink == 0 || !settings.alwaysHint) && settings.recommend)
            MarkerBitmaps[kHintMarker].Draw(dc, point.x - kHintMarkerHalf, point.y - kHintMarkerHalf);
        // HintPaintCount reaches 6 on the seventh paint after ShowMoves, so under AlwaysHint
        // points survive six paints; without it each point is cleared after its first paint.
        if (HintPaintCount > 5 || !settings.alwaysHint)
            point = kNoPoint;
    }
}

void VellinDisplay::PaintPreview(HDC dc, SIZE controlSize)
{
    DrawBackground(dc, controlSize);
    // Nothing analysed yet: only the skin, and the hint cycle stands still.
    if (StatusString.empty())
        return;

    const PreviewSettings settings = Settings();

    // A screen element to click replaces the board picture.
    const int elementSlots = 12;
    int element = -1;
    // The first 'X' among the first 12 status characters wins; a shorter status is scanned only to
    // its end.
    for (int k = 0; k < elementSlots && k < static_cast<int>(StatusString.size()); ++k) {
        if (StatusString[k] == 'X') {
            element = k;
            break;
        }
    }
    if (element >= 0) {
        if (sources_.buttonSnapshots != nullptr)
            sources_.buttonSnapshots[element].Draw(dc, MarkerPositions[element].x,
                                                   MarkerPositions[element].y);
    } else {
        const PreviewScale scale(BoardRect());
        if (sources_.boardSnapshot != nullptr)
            sources_.boardSnapshot->StretchDraw(dc, PREVIEW_ORIGIN.x, PREVIEW_ORIGIN.y,
                                                scale.PictureSize().cx, scale.PictureSize().cy);
        // A running search owns the hint lists.
        if (settings.showspecial && NewHints != 0 && EngineThinking.load(std::memory_order_acquire) == 0)
            DrawSpecialMarkers(dc, scale);
    }

    DrawHintMarkers(dc, settings);
    ++HintPaintCount;
    HintBlink = HintBlink != 0 ? 0 : 1;
    NewHints = 0;
}
