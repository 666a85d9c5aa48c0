/*
 * Turns caught errors into text and holds the one process-wide handler for those that no runtime
 * handles itself, with the standard error stream as the fallback.
 */
#include "platform/runtime/Boundary.h"

#include <cstdio>

namespace qx::runtime {

namespace {

void printUnhandled(const std::exception_ptr& error) {
    std::fprintf(stderr, "uncaught error in a runtime callback: %s\n", errorMessage(error).c_str());
}

// Kept past the exit handlers: a runtime may report while statics go.
UncaughtErrorHandler& unhandledErrorHandler() {
    static auto* handler = new UncaughtErrorHandler;
    return *handler;
}

}  // namespace

std::string errorMessage(const std::exception_ptr& error) {
    // Rethrowing a null pointer is undefined, so it is answered first.
    if (!error) {
        return "no error";
    }
    try {
        // An exception_ptr cannot be looked into directly; rethrowing it lets the catch clauses
        // sort out its type.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

UncaughtErrorHandler setUnhandledErrorHandler(UncaughtErrorHandler handler) {
    UncaughtErrorHandler previous = std::move(unhandledErrorHandler());
    unhandledErrorHandler() = std::move(handler);
    return previous;
}

void reportUnhandledError(const std::exception_ptr& error) {
    const UncaughtErrorHandler& handler = unhandledErrorHandler();
    if (!handler) {
        printUnhandled(error);
        return;
    }
    try {
        handler(error);
    } catch (...) {
        // A handler that throws must not hide the error it was given: that one is printed first,
        // then the handler's own.
        printUnhandled(error);
        printUnhandled(std::current_exception());
    }
}

}  // namespace qx::runtime
