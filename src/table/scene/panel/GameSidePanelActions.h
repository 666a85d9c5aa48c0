#pragma once

#include <memory>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/inject/InjectFwd.h"
#include "platform/inject/Injector.h"
#include "table/scene/panel/IGameSidePanelActions.h"

namespace qx::device {
class IAnalyticsTracker;
}
namespace qx::theme {
class PopupManager;
}

namespace qx::table {
class IMarketView;
}

namespace qx::table::scene {

// The drawer's actions over the shell's services: MovePlayerAwayCommand through the
// direct command map, the analytics tracker, the market and the popup manager (the
// rebuy popup). The settings popup and the tourney exit prompt are the lobby's and the
// tourneys' wirings', which wrap this class; any other class asked of it is a wiring
// fault, logged at error level.
class GameSidePanelActions final : public IGameSidePanelActions {
public:
    explicit GameSidePanelActions(inject::Injector& injector);
    ~GameSidePanelActions() override;

    void movePlayerAway(const PokerGameModelPtr& game) override;
    void logEvent(const std::string& name) override;
    void showMarket(const std::string& page) override;
    void showPopup(const std::string& popupClass) override;

private:
    std::shared_ptr<inject::DirectCommandMap> commands_;
    std::shared_ptr<device::IAnalyticsTracker> analytics_;
    std::shared_ptr<IMarketView> market_;
    std::shared_ptr<theme::PopupManager> popups_;
    logging::LoggerPtr logger_;
};

}  // namespace qx::table::scene
