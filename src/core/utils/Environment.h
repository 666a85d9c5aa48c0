#pragma once

#include <string_view>

namespace qx {

// Build flags. The shipped build is the production build; test and development
// builds are told apart by the properties they load, not by these flags.
inline constexpr bool isProductionEnvironment = true;
inline constexpr bool isTestEnvironment = false;

// "production", else "test", else "dev": the analytics user property
// "stage_version" and the exported log's header carry it.
constexpr std::string_view releaseStage() {
    if constexpr (isProductionEnvironment) {
        return "production";
    } else if constexpr (isTestEnvironment) {
        return "test";
    } else {
        return "dev";
    }
}

}  // namespace qx
