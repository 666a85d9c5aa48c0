#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/logging/ILogger.h"
#include "platform/inject/Mediator.h"
#include "tourney/view/gameTables/PopupTourneyGameTablesView.h"

namespace qx::format {
class NumberFormatterUtil;
}
namespace qx::table {
class IGameInfoService;
struct StakeLevel;
}  // namespace qx::table
namespace qx::theme {
class PopupManager;
}

namespace qx::tourney {

// Loads the room's tourneys, picks and orders the rows, opens a row's information popup.
class PopupTourneyGameTablesViewMediator final : public inject::ViewMediator<PopupTourneyGameTablesView> {
public:
    explicit PopupTourneyGameTablesViewMediator(inject::Injector& injector);
    ~PopupTourneyGameTablesViewMediator() override;
    void initialize() override;
    void destroy() override;

    // The list's choice, from the room's tables in the room's order.
    static std::vector<table::TableModel*> choose(const TourneyTablesData& data,
                                                  const std::vector<table::TableModel*>& tables,
                                                  const table::StakeLevel* level);

private:
    void showTables();
    void stopListening();

    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
    std::shared_ptr<table::IGameInfoService> blinds_;
    logging::LoggerPtr logger_;
    format::NumberFormatterUtil* amounts_ = nullptr;
    std::optional<TourneyTablesData> data_;
    std::vector<std::pair<std::string, events::ListenerId>> roomListeners_;
};

}  // namespace qx::tourney
