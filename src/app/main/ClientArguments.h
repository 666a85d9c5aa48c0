#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qx::app {

// What the desktop client was asked to do on its command line.
struct ClientArguments {
    std::string propertiesFile;
    int width = 1280;
    int height = 720;
    bool headless = false;
    std::string snapshot;
    std::optional<std::int64_t> afterMs;
    // Only parse and validate, then exit: scripts/run asks this before it starts any server.
    bool checkOnly = false;
};

// The arguments, or one line that names the first one refused ("qxpoker: bad --size 'abc'").
struct ParsedClientArguments {
    std::optional<ClientArguments> arguments;
    std::string error;
};

extern const char* const kClientUsage;

// args: the command line without the program's name.
ParsedClientArguments parseClientArguments(const std::vector<std::string>& args);

// What Qt reads to find a screen.
struct DisplayEnvironment {
    std::string display;         // DISPLAY
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string qpaPlatform;     // QT_QPA_PLATFORM
};

// Empty when the client can start as asked; otherwise what to do instead. Without this Qt
// aborts when it finds no display.
std::string displayProblem(const ClientArguments& arguments, const DisplayEnvironment& environment);

}  // namespace qx::app
