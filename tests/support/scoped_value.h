// Gives a variable another value for the lifetime of the guard, then its own back: how a test
// puts its recorder in place of a call the program makes through a replaceable pointer.
#pragma once

namespace testing_support {

template <typename T> class ScopedValue {
  public:
    ScopedValue(T& target, T value) : target_(target), saved_(target) { target_ = value; }
    ~ScopedValue() { target_ = saved_; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

  private:
    T& target_;
    T saved_;
};

} // namespace testing_support
