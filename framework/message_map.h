// The one way window messages and command ids reach member functions: every class that
// handles messages returns a static table of entries from GetMessageMap(), chained to its
// base class's table. Dispatch walks the tables from the most derived class to the base and
// stops at the first entry whose handler says it handled the message.
//
// An entry is built by one of the binders below; the comment on each binder gives the
// handler's typed signature, so a class's table reads as a list of what each message means:
//
//     static const MessageEntry entries[] = {
//         OnWmPaint<&CSkinDialog::OnPaint>(),          // void OnPaint()
//         OnWmSize<&CSkinDialog::OnSize>(),            // void OnSize(UINT type, int cx, int cy)
//         OnCommand<&CSkinDialog::OnAutoPlay>(1003),   // void OnAutoPlay()
//     };
#pragma once

#include "imaging/win_types.h"

#include <cstddef>

class CCmdTarget;

// Returns whether the message was handled; `result` is the message's answer when it was.
using MessageHandler = bool (*)(CCmdTarget& target, WPARAM wParam, LPARAM lParam, LRESULT& result);

struct MessageEntry {
    UINT message;    // the window message (WM_COMMAND for commands and control notifications)
    UINT notifyCode; // WM_COMMAND: the notification code (menu commands and clicks are 0)
    UINT firstId;    // WM_COMMAND: the range of command or control ids handled
    UINT lastId;
    MessageHandler handler;
    bool anyCommand = false; // WM_COMMAND: match every id and notification (raw entries)
};

struct MessageMap {
    const MessageMap* base; // the base class's table, null at the root
    const MessageEntry* entries;
    std::size_t count;
};

// Whether `entry` is meant for this message.
[[nodiscard]] bool EntryMatches(const MessageEntry& entry, UINT message, WPARAM wParam);

// The root of every handler class: holds the dispatch over the chained tables.
class CCmdTarget {
  public:
    CCmdTarget() = default;
    virtual ~CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // Runs the first matching handler that handles the message; false when none did.
    bool DispatchToHandlers(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // Routes a command id (a menu item, an accelerator, a control click) through the tables.
    bool OnCmdMsg(UINT id, UINT notifyCode);

  protected:
    // Each class with handlers overrides this and chains its table to its base's.
    [[nodiscard]] virtual const MessageMap* GetMessageMap() const;
};

namespace message_binding {

template <class T> struct MemberOf;
template <class C, class F> struct MemberOf<F C::*> {
    using type = C;
};
template <auto Method> using ClassOf = typename MemberOf<decltype(Method)>::type;

template <auto Method> ClassOf<Method>& Target(CCmdTarget& target)
{
    return static_cast<ClassOf<Method>&>(target);
}

inline POINT PointFromLParam(LPARAM lParam)
{
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

} // namespace message_binding

// Any message, raw: bool Method(WPARAM wParam, LPARAM lParam, LRESULT& result), returning
// whether it handled the message. Bound to WM_COMMAND it sees every command.
template <auto Method> constexpr MessageEntry OnMessage(UINT message)
{
    return {message,
            0,
            0,
            0,
            [](CCmdTarget& t, WPARAM w, LPARAM l, LRESULT& r) {
                return (message_binding::Target<Method>(t).*Method)(w, l, r);
            },
            true};
}

// A control's notification, e.g. CBN_SELCHANGE of a combo box: void Method()
template <auto Method> constexpr MessageEntry OnNotify(UINT notifyCode, UINT id)
{
    return {WM_COMMAND, notifyCode, id, id, [](CCmdTarget& t, WPARAM, LPARAM, LRESULT& r) {
                (message_binding::Target<Method>(t).*Method)();
                r = 0;
                return true;
            }};
}

// A command id (menu item or button click, notification code 0): void Method()
template <auto Method> constexpr MessageEntry OnCommand(UINT id)
{
    return OnNotify<Method>(0, id);
}

// WM_INITDIALOG: BOOL Method() — TRUE lets the dialog manager set the focus.
template <auto Method> constexpr MessageEntry OnWmInitDialog()
{
    return {WM_INITDIALOG, 0, 0, 0, [](CCmdTarget& t, WPARAM, LPARAM, LRESULT& r) {
                r = (message_binding::Target<Method>(t).*Method)();
                return true;
            }};
}

// WM_PAINT, WM_CLOSE and other messages without arguments or answer: void Method()
template <auto Method> constexpr MessageEntry OnWmVoid(UINT message)
{
    return {message, 0, 0, 0, [](CCmdTarget& t, WPARAM, LPARAM, LRESULT& r) {
                (message_binding::Target<Method>(t).*Method)();
                r = 0;
                return true;
            }};
}
template <auto Method> constexpr MessageEntry OnWmPaint()
{
    return OnWmVoid<Method>(WM_PAINT);
}
template <auto Method> constexpr MessageEntry OnWmClose()
{
    return OnWmVoid<Method>(WM_CLOSE);
}

// WM_ERASEBKGND: BOOL Method(HDC dc) — non-zero when the background was erased.
template <auto Method> constexpr MessageEntry OnWmEraseBkgnd()
{
    return {WM_ERASEBKGND, 0, 0, 0, [](CCmdTarget& t, WPARAM w, LPARAM, LRESULT& r) {
                r = (message_binding::Target<Method>(t).*Method)(reinterpret_cast<HDC>(w));
                return true;
            }};
}

// WM_MOUSEMOVE, WM_LBUTTONDOWN ...: void Method(UINT keyFlags, POINT client)
template <auto Method> constexpr MessageEntry OnWmMouse(UINT message)
{
    return {message, 0, 0, 0, [](CCmdTarget& t, WPARAM w, LPARAM l, LRESULT& r) {
                (message_binding::Target<Method>(t).*Method)(static_cast<UINT>(w),
                                                             message_binding::PointFromLParam(l));
                r = 0;
                return true;
            }};
}
template <auto Method> constexpr MessageEntry OnWmMouseMove()
{
    return OnWmMouse<Method>(WM_MOUSEMOVE);
}
template <auto Method> constexpr MessageEntry OnWmLButtonDown()
{
    return OnWmMouse<Method>(WM_LBUTTONDOWN);
}

// WM_SIZE: void Method(UINT type, int cx, int cy)
template <auto Method> constexpr MessageEntry OnWmSize()
{
    return {WM_SIZE, 0, 0, 0, [](CCmdTarget& t, WPARAM w, LPARAM l, LRESULT& r) {
                (message_binding::Target<Method>(t).*Method)(static_cast<UINT>(w), LOWORD(l), HIWORD(l));
                r = 0;
                return true;
            }};
}

// WM_TIMER: void Method(UINT_PTR timerId)
template <auto Method> constexpr MessageEntry OnWmTimer()
{
    return {WM_TIMER, 0, 0, 0, [](CCmdTarget& t, WPARAM w, LPARAM, LRESULT& r) {
                (message_binding::Target<Method>(t).*Method)(static_cast<UINT_PTR>(w));
                r = 0;
                return true;
            }};
}

// WM_KILLFOCUS: void Method(HWND gettingFocus); WM_CAPTURECHANGED: void Method(HWND gettingCapture)
template <auto Method> constexpr MessageEntry OnWmWindowArgument(UINT message, bool windowInLParam)
{
    if (windowInLParam)
        return {message, 0, 0, 0, [](CCmdTarget& t, WPARAM, LPARAM l, LRESULT& r) {
                    (message_binding::Target<Method>(t).*Method)(reinterpret_cast<HWND>(l));
                    r = 0;
                    return true;
                }};
    return {message, 0, 0, 0, [](CCmdTarget& t, WPARAM w, LPARAM, LRESULT& r) {
                (message_binding::Target<Method>(t).*Method)(reinterpret_cast<HWND>(w));
                r = 0;
                return true;
            }};
}
template <auto Method> constexpr MessageEntry OnWmKillFocus()
{
    return OnWmWindowArgument<Method>(WM_KILLFOCUS, false);
}
template <auto Method> constexpr MessageEntry OnWmCaptureChanged()
{
    return OnWmWindowArgument<Method>(WM_CAPTURECHANGED, true);
}

// WM_SETCURSOR: BOOL Method(HWND window, UINT hitTest, UINT mouseMessage) — TRUE when it set
// the cursor. Either answer is final; a handler that wants the default cursor calls Default().
template <auto Method> constexpr MessageEntry OnWmSetCursor()
{
    return {WM_SETCURSOR, 0, 0, 0, [](CCmdTarget& t, WPARAM w, LPARAM l, LRESULT& r) {
                r = (message_binding::Target<Method>(t).*Method)(reinterpret_cast<HWND>(w), LOWORD(l),
                                                                 HIWORD(l));
                return true;
            }};
}

// WM_HSCROLL: void Method(UINT code, UINT position, HWND scrollBar)
template <auto Method> constexpr MessageEntry OnWmHScroll()
{
    return {WM_HSCROLL, 0, 0, 0, [](CCmdTarget& t, WPARAM w, LPARAM l, LRESULT& r) {
                (message_binding::Target<Method>(t).*Method)(LOWORD(w), HIWORD(w), reinterpret_cast<HWND>(l));
                r = 0;
                return true;
            }};
}

// WM_SYSCOMMAND: void Method(UINT command, LPARAM lParam)
template <auto Method> constexpr MessageEntry OnWmSysCommand()
{
    return {WM_SYSCOMMAND, 0, 0, 0, [](CCmdTarget& t, WPARAM w, LPARAM l, LRESULT& r) {
                (message_binding::Target<Method>(t).*Method)(static_cast<UINT>(w), l);
                r = 0;
                return true;
            }};
}

// WM_QUERYDRAGICON: HCURSOR Method()
template <auto Method> constexpr MessageEntry OnWmQueryDragIcon()
{
    return {WM_QUERYDRAGICON, 0, 0, 0, [](CCmdTarget& t, WPARAM, LPARAM, LRESULT& r) {
                r = reinterpret_cast<LRESULT>((message_binding::Target<Method>(t).*Method)());
                return true;
            }};
}

// Builds a class's table chained to its base's: MakeMessageMap(Base::GetMessageMap(), entries).
template <std::size_t N> MessageMap MakeMessageMap(const MessageMap* base, const MessageEntry (&entries)[N])
{
    return MessageMap{base, entries, N};
}
