#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"
#include "tourney/TourneyPopups.h"

namespace qx::theme {
class PopupManager;
}
namespace qx::inject {
class MediatorMap;
}
namespace qx::table {
class TableCriteria;
}

namespace qx::tourney {

// The registration's popups on the popup manager. The sit-and-go game popup and the
// information popup are not built yet: they say so.
class TourneyScreens final : public ITourneyPopups {
public:
    explicit TourneyScreens(inject::Injector& injector);

    void showSnGGame() override;
    bool isSnGOrInfoShowing() const override { return false; }
    void showFinish(const FinishTourneyContract& record) override;
    void showTourneyComing() override;
    void closeAllAndDestroy() override;
    // PopupExitTourneyView: to the lobby, or with criteria to a friend's table.
    void showExitTourney(std::shared_ptr<table::TableCriteria> friendTable);
    void closeAllButFinish() override;

private:
    std::shared_ptr<theme::PopupManager> popups_;
    logging::LoggerPtr logger_;
};

// The mediators of the coming prompt, the finish popup and the tourney panel.
void mapTourneyMediators(inject::MediatorMap& mediators);

}  // namespace qx::tourney
