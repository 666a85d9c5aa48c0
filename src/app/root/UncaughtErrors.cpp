/*
 * Rethrows a captured exception to learn its type, then gives the tracker a text and a data string
 * chosen by the branch that caught it.
 */
#include "app/root/UncaughtErrors.h"

#include <cstdio>

#include "core/errors/Error.h"

namespace qx::app {

std::string ErrorEvent::toString() const {
    return "[ErrorEvent type=\"" + type_ + "\" errorID=" + std::to_string(errorID_) + " text=\"" + text_ +
           "\"]";
}

namespace {

std::string describe(const std::exception& error) {
    std::string text = error.what();
    // Only the project's own Error gets the number prefix: ID 7 with the text "x" becomes "Error
    // #7: x", while another standard exception keeps its bare what().
    if (const auto* own = dynamic_cast<const Error*>(&error)) {
        text = "Error #" + std::to_string(own->errorID()) + ": " + text;
    }
    return text;
}

}  // namespace

void UncaughtErrorRouter::operator()(const std::exception_ptr& error) {
    if (!error) {
        return;
    }
    // Sibling handlers do not catch what a handler throws, so the outer try is needed for a
    // failing or empty track_.
    try {
        try {
            std::rethrow_exception(error);
        } catch (const ErrorEvent& event) {
            track_("ErrorEvent", event.toString());
        } catch (const std::exception& object) {
            if (loggerAvailable_) {
                // Cleared before the call, so a tracker that throws still uses up the one report.
                loggerAvailable_ = false;
                track_("Error", describe(object));
            }
        } catch (...) {
            track_(
                "a non-Error, non-ErrorEvent type was thrown and uncaught, [UncaughtErrorEvent], 0, unknown "
                "error",
                "unknown error");
        }
    } catch (...) {
        // The tracker itself failed (no logger yet): the standard error stream is all that is left.
        std::fputs("uncaught error while reporting an uncaught error\n", stderr);
    }
}

}  // namespace qx::app
