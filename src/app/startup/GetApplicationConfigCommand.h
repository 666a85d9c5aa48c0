#pragma once

#include "core/logging/ILogger.h"
#include "platform/inject/SequenceCommand.h"

namespace qx::app {

// Start-up step 17: the server configurations, each only while it is not loaded yet;
// the first that cannot be loaded fails the step with its error.
class GetApplicationConfigCommand final : public inject::SequenceCommand {
public:
    // The loads of the rewards, run by these names; each asks its guard at its turn.
    static constexpr char GET_GIFTS_CONFIG[] = "GetGiftsConfigCommand";
    static constexpr char GET_COLLECTIONS_CONFIG[] = "GetCollectionsConfigCommand";
    static constexpr char GET_ACHIEVEMENTS_CONFIG[] = "GetAchievementsConfigCommand";
    static constexpr char GET_LEVELS_CONFIG[] = "GetLevelsConfigCommand";
    static constexpr char GET_RESPECTS_CONFIG[] = "GetRespectsConfigCommand";
    static constexpr char INIT_WHEEL_OF_FORTUNE[] = "InitWheelOfFortuneCommand";

    explicit GetApplicationConfigCommand(inject::Injector& injector);
    void execute() override;

private:
    logging::LoggerPtr logger_;
};

}  // namespace qx::app
