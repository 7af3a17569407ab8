// Times the image work of one screen-reading pass on a real window: one CaptureWindowRect of
// an 860 x 760 window, 1,600 CountColourInWindow calls on 25 x 25 areas of it, and 17 template
// searches of 17 x 17 templates in a 430 x 380 region. For comparison it also counts the same
// areas through a GDI crop per call. Prints milliseconds (best and median of the rounds) and
// a signature of the results, which changes only when behaviour changes. Run it under Wine
// on a 24-bit display (see scripts/test for the prefix and the display).
#include "imaging/capture.h"
#include "imaging/search.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr LONG kWidth = 860;
constexpr LONG kHeight = 760;
constexpr int kRounds = 15;

COLORREF SceneColour(LONG x, LONG y)
{
    // Cells of a board-like grid with a little noise, so counts and searches do real work.
    unsigned v = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u;
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    v ^= v >> 15;
    const unsigned cell = static_cast<unsigned>((x / 50) * 7 + (y / 50) * 3) % 6;
    static const COLORREF cellColours[6] = {RGB(200, 30, 30),  RGB(30, 200, 30),  RGB(30, 30, 200),
                                            RGB(220, 220, 40), RGB(160, 40, 200), RGB(240, 140, 20)};
    const COLORREF base = cellColours[cell];
    return RGB(GetRValue(base) ^ (v & 7), GetGValue(base) ^ ((v >> 3) & 7), GetBValue(base) ^ ((v >> 6) & 7));
}

CxImage scene;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(window, &ps);
        SetDIBitsToDevice(dc, 0, 0, scene.GetWidth(), scene.GetHeight(), 0, 0, 0, scene.GetHeight(),
                          scene.GetBits(0), reinterpret_cast<const BITMAPINFO*>(scene.GetDib()),
                          DIB_RGB_COLORS);
        EndPaint(window, &ps);
        return 0;
    }
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProcA(window, message, wParam, lParam);
}

double Now()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Timing {
    const char* name;
    std::vector<double> ms;
    unsigned long long signature = 0;
};

void Report(Timing& t)
{
    std::sort(t.ms.begin(), t.ms.end());
    std::printf("%-48s best %8.3f ms  median %8.3f ms  signature %llu\n", t.name, t.ms.front(),
                t.ms[t.ms.size() / 2], t.signature);
}

// The 40 x 40 grid of 25 x 25 areas that a board reading counts on.
RECT CountArea(int i)
{
    const LONG x = 20 + (i % 40) * 20;
    const LONG y = 20 + (i / 40) * 18;
    return RECT{x, y, x + 24, y + 24};
}

} // namespace

int main()
{
    for (LONG y = 0; y < kHeight; ++y) {
        if (y == 0)
            scene.Create(kWidth, kHeight, 24, 0);
        for (LONG x = 0; x < kWidth; ++x)
            scene.SetPixelColor(x, kHeight - 1 - y, SceneColour(x, y));
    }

    WNDCLASSA wc{};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "TessaroImagingBench";
    RegisterClassA(&wc);
    const HWND window = CreateWindowExA(0, wc.lpszClassName, "bench", WS_POPUP | WS_VISIBLE, 20, 4, kWidth,
                                        kHeight, nullptr, nullptr, wc.hInstance, nullptr);
    UpdateWindow(window);
    MSG msg;
    const DWORD settle = GetTickCount();
    while (GetTickCount() - settle < 500) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
        Sleep(10);
    }

    // 17 templates cut from the scene, searched in a 430 x 380 region.
    const RECT region{200, 150, 629, 529};
    std::vector<HBITMAP> templates;
    CaptureWindowRect(window, &CachedWindowCapture);
    for (int i = 0; i < 17; ++i) {
        HBITMAP templ = nullptr;
        const LONG x = region.left + 10 + (i * 97) % 400;
        const LONG y = region.top + 10 + (i * 53) % 350;
        CropBitmap(CachedWindowCapture, RECT{x, y, x + 16, y + 16}, &templ);
        templates.push_back(templ);
    }

    Timing capture{"CaptureWindowRect 860 x 760", {}};
    Timing convert{"convert the capture's pixels (once per pass)", {}};
    Timing direct{"1600 x CountColourInWindow 25 x 25", {}};
    Timing cropped{"1600 x count through a GDI crop (old path)", {}};
    Timing search{"17 x FindTemplateInWindow 17 x 17 in 430 x 380", {}};
    for (int round = 0; round < kRounds; ++round) {
        double start = Now();
        CaptureWindowRect(window, &CachedWindowCapture);
        capture.ms.push_back(Now() - start);

        // The first count of a pass converts the capture; timed apart from the counts.
        start = Now();
        convert.signature = CachedCapturePixels().GetWidth();
        convert.ms.push_back(Now() - start);

        start = Now();
        unsigned long long sum = 0;
        for (int i = 0; i < 1600; ++i)
            sum += static_cast<unsigned>(CountColourInWindow(window, RGB(200, 30, 30), CountArea(i), 12));
        direct.ms.push_back(Now() - start);
        direct.signature = sum;

        start = Now();
        sum = 0;
        for (int i = 0; i < 1600; ++i) {
            HBITMAP picture = nullptr;
            CaptureArea(window, CountArea(i), &picture, false);
            sum += static_cast<unsigned>(CountColourPixels(picture, RGB(200, 30, 30), 12));
            DeleteObject(picture);
        }
        cropped.ms.push_back(Now() - start);
        cropped.signature = sum;

        start = Now();
        sum = 0;
        for (const HBITMAP templ : templates) {
            POINT hit{-1, -1};
            if (FindTemplateInWindow(window, templ, &hit, region, false, false))
                sum += static_cast<unsigned long long>(hit.x) * 1000 + hit.y;
        }
        search.ms.push_back(Now() - start);
        search.signature = sum;
    }
    for (Timing* t : {&capture, &convert, &direct, &cropped, &search})
        Report(*t);
    std::printf("direct and cropped counts %s\n", direct.signature == cropped.signature ? "agree" : "DIFFER");

    for (const HBITMAP templ : templates)
        DeleteObject(templ);
    DeleteObject(CachedWindowCapture);
    DestroyWindow(window);
    return direct.signature == cropped.signature ? 0 : 1;
}
