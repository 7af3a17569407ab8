#include "screen/mouse_hook_thread.h"

#include <future>
#include <utility>

MouseHookThread::MouseHookThread(HOOKPROC onMouseEvent)
{
    std::promise<bool> hooked;
    std::future<bool> result = hooked.get_future();
    std::promise<DWORD> threadId;
    std::future<DWORD> id = threadId.get_future();
    // The promises go with the thread, which may still be inside set_value as this returns.
    thread_ = std::thread([onMouseEvent, hooked = std::move(hooked), threadId = std::move(threadId)]() mutable {
        MSG msg;
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE); // the queue exists before WM_QUIT can come
        threadId.set_value(GetCurrentThreadId());
        const HHOOK hook = SetWindowsHookExA(WH_MOUSE_LL, onMouseEvent, GetModuleHandleA(nullptr), 0);
        hooked.set_value(hook != nullptr);
        if (hook == nullptr)
            return;
        while (GetMessageA(&msg, nullptr, 0, 0) > 0)
            DispatchMessageA(&msg);
        UnhookWindowsHookEx(hook);
    });
    threadId_ = id.get();
    hooked_ = result.get();
}

MouseHookThread::~MouseHookThread()
{
    if (hooked_)
        PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
    thread_.join();
}
