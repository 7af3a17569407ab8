/*
 * Implements TestWindow and the waits that pump this thread's messages. The constructor registers
 * the class and creates the window, passing the object itself as the create parameter. WindowProc
 * stores that pointer in GWLP_USERDATA on WM_NCCREATE, so later WM_PAINT messages reach the stored
 * painter. Repaint swaps the painter, paints at once and then waits in WaitUntilScreenShows, which
 * polls ScreenShowsWindow through PumpUntil. Every wait sleeps a millisecond between rounds.
 */
#include "tests/support/test_window.h"


namespace testing_support {

LRESULT CALLBACK TestWindow::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    // Messages that arrive before WM_NCCREATE find no pointer yet, which is why painting checks
    // self for null.
    auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (msg == WM_PAINT && self != nullptr) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT client;
        GetClientRect(hwnd, &client);
        if (self->paint_)
            self->paint_(dc, client);
        else
            FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        EndPaint(hwnd, &ps);
        return 0;
    }
    // Reporting the background as erased leaves all drawing to WM_PAINT.
    if (msg == WM_ERASEBKGND)
        return 1;
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

TestWindow::TestWindow(const std::string& className, RECT r, HWND parent,
                       std::function<void(HDC, RECT)> paint, DWORD style)
    : paint_(std::move(paint))
{
    WNDCLASSA wc{};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = className.c_str();
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    RegisterClassA(&wc); // fails harmlessly when the class already exists
    if (style == 0)
        style = parent ? (WS_CHILD | WS_VISIBLE) : (WS_POPUP | WS_VISIBLE);
    window_ = CreateWindowExA(0, className.c_str(), className.c_str(), style, r.left, r.top,
                              r.right - r.left, r.bottom - r.top, parent, nullptr,
                              GetModuleHandleA(nullptr), this);
    if (window_ != nullptr) {
        UpdateWindow(window_);
        // UpdateWindow paints synchronously; the pump then drains whatever else creation queued.
        PumpPending();
    }
}

TestWindow::~TestWindow()
{
    if (window_ != nullptr)
        DestroyWindow(window_);
    PumpPending();
}

bool TestWindow::Repaint(std::function<void(HDC, RECT)> paint)
{
    paint_ = std::move(paint);
    // FALSE skips erasing; UpdateWindow then paints with the new painter before Shown starts
    // waiting.
    InvalidateRect(window_, nullptr, FALSE);
    UpdateWindow(window_);
    GdiFlush();
    return Shown();
}

bool TestWindow::Shown() const
{
    return WaitUntilScreenShows(window_);
}

void PumpPending()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    while (!done()) {
        // Unsigned subtraction keeps elapsed time right across a GetTickCount wraparound; on
        // timeout done() still gets one last check.
        if (GetTickCount() - start > timeoutMs)
            return done();
        PumpPending();
        Sleep(1);
    }
    return true;
}

bool PumpUntilTimerRan(HWND window, UINT_PTR id, int times, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    int ran = 0;
    while (ran < times) {
        if (GetTickCount() - start > timeoutMs)
            return false;
        MSG msg;
        // The inner loop stops as soon as the count is reached, which leaves later messages queued
        // for the caller.
        while (ran < times && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // Only WM_TIMER for this window and id counts; every other message is still
            // dispatched.
            const bool ours = msg.message == WM_TIMER && msg.hwnd == window && msg.wParam == id;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
            ran += ours ? 1 : 0;
        }
        Sleep(1);
    }
    return true;
}

bool MoveToBottomRight(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    const int left = GetSystemMetrics(SM_CXSCREEN) - (rect.right - rect.left);
    const int top = GetSystemMetrics(SM_CYSCREEN) - (rect.bottom - rect.top);
    if (!SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE))
        return false;
    // The move is confirmed by polling GetWindowRect until it shows the target corner; e.g. a
    // 200x120 window on a 1920x1080 screen must reach (1720, 960).
    return PumpUntil([&] {
        GetWindowRect(window, &rect);
        return rect.left == left && rect.top == top;
    });
}

bool WaitUntilScreenShows(HWND window, DWORD timeoutMs)
{
    return PumpUntil([&] { return ScreenShowsWindow(window); }, timeoutMs);
}

} // namespace testing_support
