// Linked into every test program: an error that reaches a runtime's boundary with no
// handler of the runtime's own (the process's last resort) fails the test it happened
// in. A test that expects one takes it with takeUncaughtErrors().
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/runtime/Boundary.h"
#include "support/UncaughtErrors.h"

namespace {

class FailOnUncaughtErrors final : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo&) override {
        // Called before the result is printed, while failures still count for the test.
        for (const std::string& line : qx::testing::takeUncaughtErrors()) {
            ADD_FAILURE() << "uncaught error: " << line;
        }
    }
};

[[maybe_unused]] const bool installed = [] {
    qx::runtime::setUnhandledErrorHandler([](std::exception_ptr error) {
        const std::string line = qx::runtime::errorMessage(error);
        std::fprintf(stderr, "uncaught error in a runtime callback: %s\n", line.c_str());
        qx::testing::recordUncaughtError(line);
    });
    ::testing::UnitTest::GetInstance()->listeners().Append(new FailOnUncaughtErrors);
    return true;
}();

}  // namespace
