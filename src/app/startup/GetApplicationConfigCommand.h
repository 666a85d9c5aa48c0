#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"

namespace qx::inject {
class Injector;
}

namespace qx::app {

// Start-up step 17: the server configurations, each only while it is not loaded yet;
// the first that cannot be loaded fails the step with its error. None needs what another
// brings, so all the loads ask the server at once; each hears its replies only once the
// loads before it have succeeded. They are thus applied in the order below, and after the
// first failure none of the later ones is.
class GetApplicationConfigCommand final : public inject::AsyncCommand {
public:
    // The loads of the rewards, run by these names; each asks its guard when it starts.
    static constexpr char GET_GIFTS_CONFIG[] = "GetGiftsConfigCommand";
    static constexpr char GET_COLLECTIONS_CONFIG[] = "GetCollectionsConfigCommand";
    static constexpr char GET_ACHIEVEMENTS_CONFIG[] = "GetAchievementsConfigCommand";
    static constexpr char GET_LEVELS_CONFIG[] = "GetLevelsConfigCommand";
    static constexpr char GET_RESPECTS_CONFIG[] = "GetRespectsConfigCommand";
    static constexpr char INIT_WHEEL_OF_FORTUNE[] = "InitWheelOfFortuneCommand";

    // Every load of the step, in the order its results are applied.
    static const std::vector<const char*>& loads();

    explicit GetApplicationConfigCommand(inject::Injector& injector);
    ~GetApplicationConfigCommand() override;

    void execute() override;
    void cancel() override;

private:
    struct Load;
    void advance();
    void stopLoads();

    inject::Injector& injector_;
    logging::LoggerPtr logger_;
    std::vector<std::unique_ptr<Load>> loads_;
    // The load whose turn it is: the loads before it have succeeded.
    std::size_t next_ = 0;
    bool advancing_ = false;
};

}  // namespace qx::app
