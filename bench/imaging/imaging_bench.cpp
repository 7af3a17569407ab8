// Times the image work of one screen-reading pass on a real window: one CaptureWindowRect of
// an 860 x 760 window, 1,600 CountColourInWindow calls on 25 x 25 areas of it, and 17 template
// searches of 17 x 17 templates in a 430 x 380 region. For comparison it also counts the same
// areas through a crop bitmap per call (CaptureArea, then CountColourPixels of the bitmap).
// Prints milliseconds (best and median of the rounds) and a signature of the results, which
// changes only when behaviour changes. Run it under Wine on a 24-bit display (see
// scripts/test for the prefix and the display).
#include "bench/imaging/bench_scene.h"
#include "imaging/capture.h"
#include "imaging/search.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRounds = 15;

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

} // namespace

int main()
{
    PaintBenchScene(scene);

    WNDCLASSA wc{};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "TessaroImagingBench";
    RegisterClassA(&wc);
    const HWND window =
        CreateWindowExA(0, wc.lpszClassName, "bench", WS_POPUP | WS_VISIBLE, 20, 4, kBenchSceneWidth,
                        kBenchSceneHeight, nullptr, nullptr, wc.hInstance, nullptr);
    UpdateWindow(window);
    MSG msg;
    const DWORD settle = GetTickCount();
    while (GetTickCount() - settle < 500) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
        Sleep(10);
    }

    // 17 templates cut from the scene, searched in a 430 x 380 region.
    const RECT region = kBenchSearchRegion;
    std::vector<HBITMAP> templates;
    CaptureWindowRect(window, &CachedWindowCapture);
    for (int i = 0; i < kBenchTemplateCount; ++i) {
        HBITMAP templ = nullptr;
        CropBitmap(CachedWindowCapture, BenchTemplateRect(i), &templ);
        templates.push_back(templ);
    }

    Timing capture{"CaptureWindowRect 860 x 760", {}};
    Timing convert{"convert the capture's pixels (once per pass)", {}};
    Timing direct{"1600 x CountColourInWindow 25 x 25", {}};
    Timing cropped{"1600 x count through a crop bitmap per call", {}};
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
        for (int i = 0; i < kBenchCountAreas; ++i)
            sum +=
                static_cast<unsigned>(CountColourInWindow(window, RGB(200, 30, 30), BenchCountArea(i), 12));
        direct.ms.push_back(Now() - start);
        direct.signature = sum;

        start = Now();
        sum = 0;
        for (int i = 0; i < kBenchCountAreas; ++i) {
            HBITMAP picture = nullptr;
            CaptureArea(window, BenchCountArea(i), &picture, false);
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
