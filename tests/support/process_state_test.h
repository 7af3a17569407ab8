// A test fixture whose tests start and end with the whole process state as at program start.
#pragma once

#include "tests/support/process_state.h"

#include <gtest/gtest.h>

namespace testing_support {

class ProcessStateTest : public testing::Test {
  protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

} // namespace testing_support
