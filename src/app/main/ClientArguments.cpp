/*
 * Turns the command line into checked settings and predicts whether a window could open.
 * parseClientArguments() stops at the first argument it refuses and then returns an error without
 * settings; rules between options wait until the whole list is read, so the order of options does
 * not matter. displayProblem() weighs the settings against the display variables it is given.
 */
#include "app/main/ClientArguments.h"

#include <charconv>
#include <string_view>

namespace qx::app {

const char* const kClientUsage =
    "usage: qxpoker [--properties FILE] [--size WxH] [--headless --snapshot FILE [--after MS]] "
    "[--check-arguments]\n";

namespace {

// The largest window side, in pixels.
constexpr int kMaxSide = 8192;
// The longest --after: an hour.
constexpr std::int64_t kMaxAfterMs = 3'600'000;

// Plain decimal digits only: from_chars takes a leading '-', so "-0" would pass as 0.
template <typename T>
std::optional<T> whole(std::string_view text, T low, T high) {
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return std::nullopt;
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters ("12x"), a number too large for T and a value outside low..high all give
    // no result.
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

std::string bad(const std::string& option, const std::string& value) {
    return "qxpoker: bad " + option + " '" + value + "'";
}

// True when one entry of QT_QPA_PLATFORM (a ';'-separated list) can start here.
bool platformCanStart(std::string_view platform, const DisplayEnvironment& environment) {
    if (platform.empty()) {
        return false;
    }
    // Compared by prefix, so a longer name such as "wayland-egl" in the next test follows the rule
    // of its family.
    if (platform.starts_with("xcb")) {
        return !environment.display.empty();
    }
    if (platform.starts_with("wayland")) {
        return !environment.waylandDisplay.empty();
    }
    return true;  // offscreen, vnc, eglfs, ...: chosen on purpose, no display server needed
}

}  // namespace

ParsedClientArguments parseClientArguments(const std::vector<std::string>& args) {
    ClientArguments parsed;
    bool hasSnapshot = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            parsed.headless = true;
            continue;
        }
        if (arg == "--check-arguments") {
            parsed.checkOnly = true;
            continue;
        }
        // Checked before a value is asked for, so a mistyped last option is reported as unknown,
        // not as lacking a value.
        if (arg != "--properties" && arg != "--size" && arg != "--snapshot" && arg != "--after") {
            return {std::nullopt, "qxpoker: unknown option '" + arg + "'"};
        }
        if (i + 1 == args.size()) {
            return {std::nullopt, "qxpoker: " + arg + " needs a value"};
        }
        // The next argument is taken whatever it looks like: in "--snapshot --headless" the second
        // word becomes the file name. A repeated option overwrites the earlier value.
        const std::string& value = args[++i];
        if (arg == "--properties") {
            if (value.empty()) {
                return {std::nullopt, bad(arg, value)};
            }
            parsed.propertiesFile = value;
        } else if (arg == "--size") {
            const std::string_view text = value;
            const auto x = text.find('x');
            // For "1280x720" this reads "1280" and the next step "720". Without an "x" the height
            // stays empty, so "1280" is refused; "800x600x2" fails because "600x2" is not a plain
            // number.
            const auto w = whole<int>(text.substr(0, x), 1, kMaxSide);
            const auto h =
                x == std::string_view::npos ? std::nullopt : whole<int>(text.substr(x + 1), 1, kMaxSide);
            if (!w || !h) {
                return {std::nullopt, bad(arg, value)};
            }
            parsed.width = *w;
            parsed.height = *h;
        } else if (arg == "--snapshot") {
            if (value.empty()) {
                return {std::nullopt, bad(arg, value)};
            }
            parsed.snapshot = value;
            hasSnapshot = true;
        } else {
            // The optional also records that --after was given, so "--after 0" still counts below
            // and needs --headless.
            parsed.afterMs = whole<std::int64_t>(value, 0, kMaxAfterMs);
            if (!parsed.afterMs) {
                return {std::nullopt, bad(arg, value)};
            }
        }
    }
    if (parsed.headless && !hasSnapshot) {
        return {std::nullopt, "qxpoker: --headless needs --snapshot FILE"};
    }
    // A window is never written to a file: asking for it would be silently ignored.
    if (hasSnapshot && !parsed.headless) {
        return {std::nullopt, "qxpoker: --snapshot needs --headless"};
    }
    if (parsed.afterMs && !parsed.headless) {
        return {std::nullopt, "qxpoker: --after needs --headless"};
    }
    return {parsed, {}};
}

std::string displayProblem(const ClientArguments& arguments, const DisplayEnvironment& environment) {
    // A headless run needs no display, so the variables are not looked at.
    if (arguments.headless) {
        return {};
    }
    // With no platform chosen, either display variable is enough.
    if (environment.qpaPlatform.empty()) {
        if (!environment.display.empty() || !environment.waylandDisplay.empty()) {
            return {};
        }
    } else {
        std::string_view rest = environment.qpaPlatform;
        while (!rest.empty()) {
            const auto end = rest.find(';');
            // One usable entry is enough: "wayland;xcb" with only DISPLAY set fails on the first
            // entry and passes on the second.
            if (platformCanStart(rest.substr(0, end), environment)) {
                return {};
            }
            // After the last entry rest becomes empty, which ends the loop and leads to the
            // message below.
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
    }
    return "qxpoker: no display: set DISPLAY, or use --headless --snapshot FILE";
}

}  // namespace qx::app
