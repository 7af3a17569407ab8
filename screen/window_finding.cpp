/*
 * Enumerates windows through the system callbacks and filters them by name and, for top-level
 * windows, by visibility and size. Top-level collection appends each eligible window to a
 * WindowList in the order EnumWindows reports it. Descendant searches run EnumChildWindows over a
 * WindowFilter whose found field carries the result back. A callback that returns FALSE stops the
 * enumeration at the first window that passes. The class and title searches share one filter
 * routine and differ only in the function that reads the name.
 */
#include "screen/window_finding.h"

#include "screen/top_window_names.h"

#include <shlwapi.h>

#include <cstring>
#include <new>

namespace {

// Name lengths read from top-level windows; longer names are cut before the tests.
constexpr int kTopTitleChars = 249;
constexpr int kTopClassChars = 99;
// Name lengths read from descendants.
constexpr int kChildNameChars = 16767;

bool IsEligibleTopWindow(HWND window)
{
    if (!IsWindowVisible(window))
        return false;
    if ((GetWindowLongA(window, GWL_STYLE) & WS_MINIMIZE) != 0)
        return false;
    char title[kTopTitleChars + 1] = "";
    // A window whose title cannot be read or is empty is skipped; the buffer holds the terminating
    // null, so at most 249 characters are tested.
    if (GetWindowTextA(window, title, sizeof title) <= 0 || title[0] == '\0')
        return false;
    char className[kTopClassChars + 1] = "";
    GetClassNameA(window, className, sizeof className);
    if (IsSkippedTopWindowName(className, title))
        return false;
    RECT r{};
    if (!GetWindowRect(window, &r))
        return false;
    // Both sides must exceed the limits strictly: a window exactly 450 pixels wide is not
    // eligible.
    return r.right - r.left > 450 && r.bottom - r.top > 400;
}

bool ContainsText(const char* name, const std::string& text, bool caseSensitive)
{
    return caseSensitive ? std::strstr(name, text.c_str()) != nullptr
                         : StrStrIA(name, text.c_str()) != nullptr;
}

using ReadName = int(WINAPI*)(HWND, LPSTR, int);

// Returns TRUE to go on with the enumeration and FALSE to stop it. Every include must occur in the
// name and no exclude may; with both lists empty, any non-empty name passes.
BOOL FilterChild(HWND window, WindowFilter& filter, ReadName readName)
{
    char name[kChildNameChars + 1] = "";
    if (readName(window, name, sizeof name) <= 0 || name[0] == '\0')
        return TRUE;
    for (const std::string& text : filter.include) {
        if (!ContainsText(name, text, filter.caseSensitive)) {
            filter.found = nullptr;
            return TRUE;
        }
    }
    for (const std::string& text : filter.exclude) {
        if (ContainsText(name, text, filter.caseSensitive)) {
            filter.found = nullptr;
            return TRUE;
        }
    }
    filter.found = window;
    return FALSE;
}

HWND FindChild(HWND parent, const std::vector<std::string>& include, const std::vector<std::string>& exclude,
               bool caseSensitive, WNDENUMPROC proc)
{
    WindowFilter filter{include, exclude, caseSensitive, nullptr};
    // The filter lives in this frame, so its address stays valid through the enumeration, which
    // visits descendants at every depth.
    EnumChildWindows(parent, proc, reinterpret_cast<LPARAM>(&filter));
    return filter.found;
}

} // namespace

BOOL CALLBACK CollectTopWindowsProc(HWND window, LPARAM candidates)
{
    if (!IsEligibleTopWindow(window))
        return TRUE;
    // No exception may unwind through the system's enumeration: out of memory ends the list.
    try {
        reinterpret_cast<WindowList*>(candidates)->push_back(window);
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    return TRUE;
}

int CollectTopWindows(WindowList& candidates)
{
    // The list is not cleared here, so the returned count also includes any handles it held
    // before.
    EnumWindows(CollectTopWindowsProc, reinterpret_cast<LPARAM>(&candidates));
    return static_cast<int>(candidates.size());
}

BOOL CALLBACK FindChildByClassProc(HWND window, LPARAM filter)
{
    return FilterChild(window, *reinterpret_cast<WindowFilter*>(filter), GetClassNameA);
}

BOOL CALLBACK FindChildByTitleProc(HWND window, LPARAM filter)
{
    return FilterChild(window, *reinterpret_cast<WindowFilter*>(filter), GetWindowTextA);
}

HWND FindChildByClassFilter(HWND parent, const std::vector<std::string>& include,
                            const std::vector<std::string>& exclude, bool caseSensitive)
{
    return FindChild(parent, include, exclude, caseSensitive, FindChildByClassProc);
}

HWND FindChildByTitleFilter(HWND parent, const std::vector<std::string>& include,
                            const std::vector<std::string>& exclude, bool caseSensitive)
{
    return FindChild(parent, include, exclude, caseSensitive, FindChildByTitleProc);
}

HWND FindChildByClass(HWND parent, const std::string& text, bool caseSensitive)
{
    // One include and no excludes: the class name need only contain text.
    return FindChildByClassFilter(parent, {text}, {}, caseSensitive);
}

HWND FindChildByTitle(HWND parent, const std::string& text, bool caseSensitive)
{
    return FindChildByTitleFilter(parent, {text}, {}, caseSensitive);
}
