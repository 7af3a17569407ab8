/*
 * Hosts a practice session in a Win32 top window with a painted toolbar and a child page view that
 * shows the session's picture. Both windows share WindowProc and find this object through
 * GWLP_USERDATA. Presses go to the session, then ShowChange repaints, starts the marker timer when
 * the marker comes up, and publishes. Publish puts the swap count in the title and rewrites the
 * state file with the session's state, whether a capture shows the window, the pointer and every
 * button event. Each paint starts a 15 ms check for the window on screen, kept up for at most 15
 * s.
 */
#include "practice_window.h"

#include "practice_layout.h"
#include "practice_page.h"

#include "imaging/capture.h"
#include "imaging/gdi_handles.h"
#include "resources/template_ids.h"
#include "tests/support/screen_shows.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdio>

namespace {

// Class names for the top window and the page view; WindowProc tells them apart by whether the
// window has a parent.
constexpr char kTopClass[] = "Chrome_WidgetWin_1";
constexpr char kViewClass[] = "Chrome_RenderWidgetHostHWND";
constexpr DWORD kTopStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
// Timer ids, both set on the top window.
constexpr UINT_PTR kShownTimer = 1;
constexpr UINT_PTR kMarkerTimer = 2;
// 400 tries 5 ms apart give a reader about two seconds to let go of the state file.
constexpr int kReplaceAttempts = 400;
constexpr DWORD kReplaceRetryMs = 5;
constexpr UINT kShownCheckMs = 15;
// How long after a paint the game watches for its picture on the screen. A window covered in
// part (by the assistant's dialog) never shows it whole, and two captures of the whole window
// every 15 ms for the rest of a test would load a busy machine further.
constexpr DWORD kShownWatchMs = 15000;

PracticeWindow* WindowObject(HWND window)
{
    // Null until WM_NCCREATE stores the pointer, so every handler checks self.
    return reinterpret_cast<PracticeWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

// Pastes a template bitmap of the program with its centre on `centre`.
void PasteTemplate(HDC dc, WORD id, POINT centre)
{
    // A template that fails to load is skipped.
    const imaging_gdi::GdiObject<HBITMAP> bitmap(LoadTemplateBitmap(id));
    if (!bitmap.Get())
        return;
    const SIZE size = GetBitmapSize(bitmap.Get());
    const imaging_gdi::MemoryDc memory(dc);
    const imaging_gdi::Selection selected(memory.Get(), bitmap.Get());
    // Half the size is taken off so the bitmap's centre lands on centre.
    BitBlt(dc, centre.x - size.cx / 2, centre.y - size.cy / 2, size.cx, size.cy, memory.Get(), 0, 0, SRCCOPY);
}

void ShowPicture(HDC dc, const PagePicture& page)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = page.width;
    info.bmiHeader.biHeight = -page.height; // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // Copies every row of the page's 32-bit pixels to the device context's origin.
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(page.width), static_cast<DWORD>(page.height), 0, 0, 0,
                      static_cast<UINT>(page.height), page.pixels.data(), &info, DIB_RGB_COLORS);
}

// Replaces the file as a whole, so a reader never sees half of it.
void WriteWholeFile(const std::string& path, const std::string& text)
{
    // The temporary file sits beside the target, so the move stays on one volume.
    const std::string temporary = path + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr)
        return;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // A failed open, write or close leaves the old file in place.
    if (std::fclose(file) != 0 || !written)
        return;
    // An observer reading the file at this moment keeps it from being replaced: try again
    // shortly, as a lost state would leave the observer waiting for it.
    for (int attempt = 0; attempt < kReplaceAttempts; ++attempt) {
        if (MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING))
            return;
        // After the last try the new text stays only in the temporary file.
        Sleep(kReplaceRetryMs);
    }
}

} // namespace

PracticeWindow::PracticeWindow(const PracticeOptions& options)
    : options_(options), session_(options.seed, options.moves, options.popUps)
{
}

PracticeWindow::~PracticeWindow()
{
    // WM_DESTROY clears top_, so a window already gone is not destroyed again.
    if (top_ != nullptr)
        DestroyWindow(top_);
}

bool PracticeWindow::Create(HINSTANCE instance)
{
    WNDCLASSA topClass{};
    topClass.style = CS_HREDRAW | CS_VREDRAW; // a resize redraws the page, whose corner moves
    topClass.lpfnWndProc = WindowProc;
    topClass.hInstance = instance;
    topClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    topClass.lpszClassName = kTopClass;
    WNDCLASSA viewClass = topClass;
    viewClass.lpszClassName = kViewClass;
    // Registration fails when the classes already exist, so a second Create in one process returns
    // false.
    if (!RegisterClassA(&topClass) || !RegisterClassA(&viewClass))
        return false;

    // The client area is the page view plus the toolbar above it; AdjustWindowRect grows it to the
    // outer size with caption and border.
    RECT frame{0, 0, options_.viewWidth, options_.viewHeight + practice_layout::kToolbarHeight};
    AdjustWindowRect(&frame, kTopStyle, FALSE);
    top_ =
        CreateWindowExA(0, kTopClass, "Practice Game", kTopStyle, options_.left, options_.top,
                        frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, this);
    if (top_ == nullptr)
        return false;
    view_ = CreateWindowExA(0, kViewClass, "", WS_CHILD | WS_VISIBLE, 0, practice_layout::kToolbarHeight,
                            options_.viewWidth, options_.viewHeight, top_, nullptr, instance, this);
    if (view_ == nullptr)
        return false;
    // Publishing before the first show gives observers a state file from the start.
    Publish();
    ShowWindow(top_, SW_SHOW);
    UpdateWindow(top_);
    return true;
}

LRESULT CALLBACK PracticeWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages that come before WM_NCCREATE see a null self.
    if (message == WM_NCCREATE)
        SetWindowLongPtrA(
            window, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    PracticeWindow* self = WindowObject(window);
    // Only the page view has a parent.
    const bool isView = GetParent(window) != nullptr;
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        if (self != nullptr && isView)
            self->PaintView(dc);
        else if (self != nullptr)
            self->PaintToolbar(dc);
        EndPaint(window, &paint);
        // Every paint of either window restarts the watch for the picture on the screen.
        if (self != nullptr)
            self->WatchForShown();
        return 0;
    }
    case WM_TIMER:
        if (self != nullptr && wParam == kShownTimer)
            self->CheckShown();
        if (self != nullptr && wParam == kMarkerTimer)
            self->MoveOnByItself();
        return 0;
    // Acts only for the top window and only while the marker shows; otherwise it does nothing.
    case kMarkerTimeUpMessage:
        if (self != nullptr && !isView && self->session_.MovesOnByItself())
            self->MoveOnByItself();
        return 0;
    case WM_SIZE:
        // The page view fills the window below the toolbar, as a browser's does.
        if (self != nullptr && !isView && self->view_ != nullptr)
            MoveWindow(self->view_, 0, practice_layout::kToolbarHeight, LOWORD(lParam),
                       std::max(HIWORD(lParam) - practice_layout::kToolbarHeight, 0), TRUE);
        return 0;
    case WM_LBUTTONUP:
        if (self != nullptr)
            self->NoteButton("up");
        return 0;
    // Both down and up are noted from either window; only the down acts.
    case WM_LBUTTONDOWN:
        if (self != nullptr)
            self->NoteButton("down");
        // Coordinates go through short so points left of or above the window stay negative.
        if (self != nullptr && isView)
            self->Press({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        else if (self != nullptr)
            self->PressToolbar({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_MOUSEMOVE:
        if (self != nullptr && isView)
            self->Hover({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_DESTROY:
        if (self != nullptr && !isView) {
            // Cleared so the destructor does not destroy the window again.
            self->top_ = nullptr;
            PostQuitMessage(0);
        }
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

void PracticeWindow::PaintToolbar(HDC dc) const
{
    // A plain browser toolbar: grey strip with a reload button and a white address field.
    RECT client{};
    GetClientRect(top_, &client);
    const RECT strip{0, 0, client.right, practice_layout::kToolbarHeight};
    // DC_BRUSH fills with the colour last set, so the address field reuses the white set for the
    // reload face.
    SetDCBrushColor(dc, RGB(222, 225, 230));
    FillRect(dc, &strip, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    const RECT& reload = practice_layout::kReloadButton;
    SetDCBrushColor(dc, RGB(160, 165, 175));
    FillRect(dc, &reload, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    const RECT face{reload.left + 6, reload.top + 6, reload.right - 6, reload.bottom - 6};
    SetDCBrushColor(dc, RGB(255, 255, 255));
    FillRect(dc, &face, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    const RECT address{90, 8, client.right - 60, practice_layout::kToolbarHeight - 8};
    FillRect(dc, &address, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void PracticeWindow::PaintView(HDC dc) const
{
    RECT client{};
    GetClientRect(view_, &client);
    const SIZE size{client.right, client.bottom};
    // A zero-sized view paints nothing.
    if (size.cx <= 0 || size.cy <= 0)
        return;
    const ScreenPicture screen = session_.Paint(size);
    ShowPicture(dc, screen.page);
    // Template bitmaps go on top of the page picture.
    for (const TemplatePaste& paste : screen.templates)
        PasteTemplate(dc, paste.id, paste.centre);
}

void PracticeWindow::Press(POINT viewPoint)
{
    // ShowChange compares against this to see whether the marker screen just came up.
    const PracticeScreen before = session_.screen();
    session_.Press(viewPoint);
    ShowChange(before);
}

void PracticeWindow::PressToolbar(POINT clientPoint)
{
    // kReloadButton is in the top window's client coordinates, which is where this press arrives.
    if (!PtInRect(&practice_layout::kReloadButton, clientPoint))
        return;
    const PracticeScreen before = session_.screen();
    session_.Reload();
    ShowChange(before);
}

void PracticeWindow::Hover(POINT viewPoint)
{
    // Repeated moves to the same point do not rewrite the state file.
    if (viewPoint.x == pointer_.x && viewPoint.y == pointer_.y)
        return;
    pointer_ = viewPoint;
    Publish();
}

void PracticeWindow::NoteButton(const char* change)
{
    // The point on the screen where the event happened, as the message says.
    const DWORD at = GetMessagePos();
    char line[96];
    // Each line is "button down|up TIME EXTRA X Y"; buttons_ keeps them all for the state file.
    std::snprintf(line, sizeof line, "button %s %lu 0x%llx %d %d\n", change,
                  static_cast<unsigned long>(GetMessageTime()),
                  static_cast<unsigned long long>(GetMessageExtraInfo()), static_cast<int>(GET_X_LPARAM(at)),
                  static_cast<int>(GET_Y_LPARAM(at)));
    buttons_ += line;
    Publish();
}

void PracticeWindow::MoveOnByItself()
{
    // Killing the timer first makes it fire only once per marker screen.
    KillTimer(top_, kMarkerTimer);
    const PracticeScreen before = session_.screen();
    session_.MoveOnByItself();
    ShowChange(before);
}

void PracticeWindow::ShowChange(PracticeScreen before)
{
    // The timer starts only when the screen has just changed to the marker, so presses on the
    // marker do not restart the wait.
    if (session_.screen() != before && session_.MovesOnByItself())
        SetTimer(top_, kMarkerTimer, options_.markerMs, nullptr);
    InvalidateRect(view_, nullptr, FALSE);
    // UpdateWindow paints at once, so the paint has started its watch before Publish reports the
    // new screen.
    UpdateWindow(view_);
    Publish();
}

void PracticeWindow::WatchForShown()
{
    const bool wasShown = shown_;
    shown_ = false;
    // The state file is rewritten with "shown 0" only when it had said otherwise.
    if (wasShown)
        Publish();
    watchStartedAt_ = GetTickCount();
    SetTimer(top_, kShownTimer, kShownCheckMs, nullptr);
}

void PracticeWindow::CheckShown()
{
    // Stops checking once a capture shows the window.
    if (testing_support::ScreenShowsWindow(top_)) {
        KillTimer(top_, kShownTimer);
        shown_ = true;
        Publish();
    } else if (GetTickCount() - watchStartedAt_ >= kShownWatchMs) {
        KillTimer(top_, kShownTimer); // "shown 0" until the next paint watches again
    }
}

std::string PracticeWindow::ShownText() const
{
    RECT view{};
    if (!shown_ || !GetClientRect(view_, &view))
        return "0";
    // e.g. "848x600" for the default view.
    return std::to_string(view.right) + "x" + std::to_string(view.bottom);
}

void PracticeWindow::Publish() const
{
    char title[64];
    std::snprintf(title, sizeof title, "Practice Game - swaps: %d", session_.swaps());
    // The title carries the swap count.
    SetWindowTextA(top_, title);
    if (!options_.stateFile.empty())
        WriteWholeFile(options_.stateFile, session_.StateText() + "shown " + ShownText() + "\npointer " +
                                               std::to_string(pointer_.x) + " " + std::to_string(pointer_.y) +
                                               "\n" + buttons_);
}
