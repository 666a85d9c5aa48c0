/*
 * Builds the paths of the sandbox's scenario files from one directory, which the build must define
 * as a string literal in QX_SANDBOX_SCENARIO_DIR.
 */
#pragma once

#include <string>

namespace qx::testing {

// The sandbox's scenario files of the source tree.
inline const std::string kScenarios = QX_SANDBOX_SCENARIO_DIR;
// Each path brings its own leading slash. Initialisation follows the order of definition, so
// kScenarios is already built when it is read here.
inline const std::string kLobbyScenario = kScenarios + "/lobby.json";
inline const std::string kTourneyScenario = kScenarios + "/tourney.json";
inline const std::string kSitNGoScenario = kScenarios + "/sng.json";
inline const std::string kSitNGoClosingScenario = kScenarios + "/sng-closing.json";
inline const std::string kMiniGamesScenario = kScenarios + "/mini-games.json";
inline const std::string kProfileActionsScenario = kScenarios + "/profile-actions.json";
inline const std::string kGiftsTableScenario = kScenarios + "/gifts-table.json";
inline const std::string kSessionScenario = kScenarios + "/session.json";

}  // namespace qx::testing
