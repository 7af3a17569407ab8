// Records every synthesised mouse input the program sends, with the tick at which it was sent,
// and passes it on, so the input still reaches the windows. A test may act after each input
// has gone out (play the user there, say).
#pragma once

#include "screen/mouse_input.h"
#include "tests/support/scoped_value.h"

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

namespace testing_support {

struct SentInput {
    MOUSEINPUT mouse;
    DWORD tick;     // GetTickCount as it was sent, the clock the program's own waits read
    double precise; // milliseconds of the steady clock, finer than the tick count under Wine
};

class MouseInputRecorder {
  public:
    using Reaction = std::function<void(const MOUSEINPUT&)>;
    explicit MouseInputRecorder(Reaction afterEach = {})
    {
        Inputs().clear();
        AfterEach() = std::move(afterEach);
    }
    ~MouseInputRecorder() { AfterEach() = {}; }
    MouseInputRecorder(const MouseInputRecorder&) = delete;
    MouseInputRecorder& operator=(const MouseInputRecorder&) = delete;

    static std::vector<SentInput>& Inputs()
    {
        static std::vector<SentInput> inputs;
        return inputs;
    }

  private:
    static Reaction& AfterEach()
    {
        static Reaction reaction;
        return reaction;
    }
    static void Record(INPUT& input)
    {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        Inputs().push_back(
            {input.mi, GetTickCount(), std::chrono::duration<double, std::milli>(now).count()});
        SendInput(1, &input, sizeof(INPUT));
        if (AfterEach())
            AfterEach()(input.mi);
    }
    ScopedValue<MouseInputSink> replaced_{SendMouse, &Record};
};

} // namespace testing_support
