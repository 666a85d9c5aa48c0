#pragma once

#include <string>

namespace qx::app {

// The data of "init_application_error": the message in the current language,
// whether a tap may start a new run, and whether the store button is shown (an
// outdated version only).
struct InitApplicationErrorData {
    std::string error;
    bool restartAvailable = false;
    bool visitMarket = false;

    bool operator==(const InitApplicationErrorData&) const = default;
};

// Where the start-up's properties come from: the file packed for the environment and
// the overrides given to this run (applied after it, so their values win).
struct PropertiesSource {
    std::string embedded;
    std::string overrides;
};

}  // namespace qx::app
