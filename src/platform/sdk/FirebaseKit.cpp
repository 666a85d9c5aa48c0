/*
 * Records kit calls as text lines and controls when an initialisation is answered: inside the
 * call, or later when finish() releases the callbacks kept so far.
 */
#include "platform/sdk/FirebaseKit.h"

#include <sstream>

namespace qx::sdk {

void RecordingFirebaseKit::initializeApp(const std::optional<FirebaseOptions>& options,
                                         std::function<void(bool)> done) {
    calls.push_back(options ? "initializeApp with options" : "initializeApp");
    if (answerAtOnce) {
        done(succeed);
    } else {
        waiting_.push_back(std::move(done));
    }
}

void RecordingFirebaseKit::finish(bool ok) {
    // The list is taken out before any callback runs, so one that calls initializeApp again adds
    // to a fresh list, not the one being walked, and waits for the next finish().
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& done : waiting) {
        done(ok);
    }
}

void RecordingAnalyticsKit::logEvent(const std::string& name, const KitParams& params) {
    calls.push_back("logEvent " + name + (params.empty() ? "" : " {" + describe(params) + "}"));
}

void RecordingCrashlyticsKit::setCustomKey(const std::string& key, double value) {
    // A stream drops trailing zeros and keeps six significant digits by default: 1.5 gives "1.5",
    // where std::to_string would give "1.500000".
    std::ostringstream text;
    text << value;
    calls.push_back("setCustomKey number " + key + "=" + text.str());
}

std::string describe(const KitParams& params) {
    std::ostringstream out;
    bool first = true;
    for (const auto& [name, value] : params) {
        out << (first ? "" : ", ") << name << "=";
        first = false;
        std::visit(
            [&](const auto& v) {
                // A stream would print a bool as 1 or 0, the same as an integer; spelled out, an
                // integer 1 and a true give "a=1, b=true".
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, bool>) {
                    out << (v ? "true" : "false");
                } else {
                    out << v;
                }
            },
            value);
    }
    return out.str();
}

}  // namespace qx::sdk
