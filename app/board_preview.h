// VellinDisplay: the board preview at the top of the main dialog (static control 1009). It
// shows the board picture of the last analysis scaled into 210 x 160 pixels, the blinking
// markers of the recommended swap and the markers of cells that would make special pieces,
// or, when the game shows a screen element to click, the picture of that element.
//
// Hint cycle: ShowMoves sets the hint points; each paint with a screen status advances the
// blink phase and the paint count, and the points expire at once without AlwaysHint, or on
// the seventh paint with it.
#pragma once

#include "state/app_state.h"
#include "framework/trans_bmp.h"
#include "framework/bitmap.h"
#include "framework/controls.h"
#include "solver/engine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

inline constexpr int kScreenElementCount = 15;
inline constexpr int kMarkerCount = 4;
// Top-left corner of the board picture inside the control, and its largest size.
inline constexpr POINT PREVIEW_ORIGIN{1, 6};
inline constexpr int kPreviewMaxWidth = 210;
inline constexpr int kPreviewMaxHeight = 160;
// Where the skin pixels behind the control start in the skin picture.
inline constexpr POINT kPreviewSkinOffset{8, 11};

// Maps game-window points inside the board picture's rectangle (inclusive) to control points.
class PreviewScale {
  public:
    explicit PreviewScale(RECT boardRect);
    // The picture's size in the control: at most 210 x 160, never larger than the capture.
    [[nodiscard]] SIZE PictureSize() const { return picture_; }
    [[nodiscard]] POINT Map(POINT window) const;

  private:
    RECT board_;
    SIZE picture_{};
    double xScale_ = 0.0;
    double yScale_ = 0.0;
};

// The settings that decide what the preview draws.
struct PreviewSettings {
    bool showspecial = true;
    bool recommend = true;
    bool alwaysHint = true;
};

// What the preview reads from the screen reader and the settings; the main dialog binds it.
struct PreviewSources {
    const CTransBmp* boardSnapshot = nullptr;   // the board picture of the last analysis
    const RECT* boardSnapshotRect = nullptr;    // what it covers, in game-window coordinates
    const CTransBmp* buttonSnapshots = nullptr; // kScreenElementCount pictures of screen elements
    std::function<PreviewSettings()> settings;  // none: the settings globals
};

class VellinDisplay : public CStatic {
  public:
    VellinDisplay();

    void SetSources(PreviewSources sources) { sources_ = std::move(sources); }
    // Keeps the analysis's screen status and repaints.
    void SetScreenStatus(std::string status);
    // Turns the first action into hint points (a move's cells or a screen element) and repaints.
    void ShowMoves(const ActionList& actions);

    void InitMarkerPositions();
    static void ClearHintPoints(HintPointArray& points);

    // Draws the current state into `dc`, whose (0, 0) is the control's top-left corner, and
    // advances the hint cycle as a paint does.
    void PaintPreview(HDC dc, SIZE controlSize);

    std::string StatusString;
    CBitmap BackgroundBitmap;
    HintPointArray HintPoints{};
    std::array<CTransBmp, kMarkerCount> MarkerBitmaps; // hint, colour, line, square blast
    std::array<POINT, kScreenElementCount> MarkerPositions{};

  protected:
    [[nodiscard]] const MessageMap* GetMessageMap() const override;
    void OnPaint();
    BOOL OnEraseBkgnd(HDC dc);

  private:
    void Repaint();
    [[nodiscard]] RECT BoardRect() const;
    void DrawBackground(HDC dc, SIZE controlSize) const;
    void DrawSpecialMarkers(HDC dc, const PreviewScale& scale) const;
    [[nodiscard]] PreviewSettings Settings() const;
    void DrawHintMarkers(HDC dc, const PreviewSettings& settings);

    PreviewSources sources_;
};
