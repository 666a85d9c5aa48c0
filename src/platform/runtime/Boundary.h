#pragma once

#include <sigc++/signal.h>

#include <exception>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/IRuntime.h"

namespace qx::runtime {

// The message of an error: what() of a std::exception, "unknown error" for any
// other thrown value, "no error" for none.
std::string errorMessage(const std::exception_ptr& error);

// The process's last resort, for errors that reach a runtime with no handler of its own
// (QtRuntime; ManualRuntime rethrows them instead): the standard error stream, unless
// the program sets another, as the test programs do to fail the test that let one
// through. Returns the handler it replaces; an empty one restores the standard error.
UncaughtErrorHandler setUnhandledErrorHandler(UncaughtErrorHandler handler);
// Hands the error to that last resort. Never throws.
void reportUnhandledError(const std::exception_ptr& error);

// Calls f inside the runtime's error boundary: what it throws goes to the
// runtime's uncaught-error handler instead of into the loop.
template <class F>
void callInBoundary(IRuntime& runtime, F&& f) {
    try {
        std::forward<F>(f)();
    } catch (...) {
        runtime.reportUncaughtError(std::current_exception());
    }
}

namespace detail {

// Calls every listener of an emission, keeping what each one throws, so that a
// failing listener costs the others nothing.
struct CollectErrors {
    using result_type = std::vector<std::exception_ptr>;
    template <class Iterator>
    result_type operator()(Iterator first, Iterator last) const {
        result_type errors;
        for (; first != last; ++first) {
            try {
                *first;
            } catch (...) {
                errors.push_back(std::current_exception());
            }
        }
        return errors;
    }
};

// The same listeners as a plain signal (the two share one slot list), emitted
// through CollectErrors. Listeners connect to the plain signal as usual.
template <class... Args>
class CollectingView final : public sigc::signal_with_accumulator<void, CollectErrors, Args...> {
public:
    explicit CollectingView(const sigc::signal_base& notice) { sigc::signal_base::operator=(notice); }
};

}  // namespace detail

// Emits one of the runtime's notices with each listener inside the boundary: one
// that throws is reported, and the listeners after it still hear the notice.
template <class... Args>
void emitInBoundary(IRuntime& runtime, const sigc::signal<void(Args...)>& notice,
                    std::type_identity_t<Args>... args) {
    for (const std::exception_ptr& error : detail::CollectingView<Args...>(notice).emit(args...)) {
        runtime.reportUncaughtError(error);
    }
}

}  // namespace qx::runtime
