#pragma once

#include <memory>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"
#include "tourney/service/TourneyPopups.h"

namespace qx::theme {
class PopupManager;
}
namespace qx::table {
class TableCriteria;
}

namespace qx::tourney {

class TourneyTableModel;

// The sit-and-go feature's popups on the popup manager.
class TourneyScreens final : public ITourneyPopups {
public:
    explicit TourneyScreens(inject::Injector& injector);

    void showSnGGame() override;
    bool isSnGOrInfoShowing() const override;
    // PopupQuickTourneyView, without data.
    void showQuickTourney();
    // PopupTourneyInfo on that very model, or on a table it loads by id first.
    void showTourneyInfo(std::shared_ptr<TourneyTableModel> model);
    void showTourneyInfo(int tableId, const std::string& tableName);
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

}  // namespace qx::tourney
