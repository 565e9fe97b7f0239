#pragma once
// Every test starts with nothing logged once, so a test of a once-logged line does not depend on the
// tests that ran before it in the same process.
#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace testing_support {

class LogOnceReset : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { engine::ResetLogOnce(); }
};

}  // namespace testing_support
