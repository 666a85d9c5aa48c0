#pragma once

#include <memory>
#include <optional>

#include "lobby/view/quick/PopupQuickGameTablesView.h"
#include "platform/inject/Mediator.h"
#include "table/session/criteria/TableCriteria.h"

namespace qx {
class IQXEventDispatcher;
}
namespace qx::locale {
class ILocaleUtil;
}
namespace qx::table {
class RoomModel;
}
namespace qx::theme {
class PopupManager;
}

namespace qx::lobby {

class ITourneyPopups;

// Loads the room's tables by the criteria, follows them while the list is open, enters
// the chosen one (a tourney table opens its information popup instead), and clears the
// room when the list closes.
class PopupQuickGameTablesViewMediator final : public inject::ViewMediator<PopupQuickGameTablesView> {
public:
    explicit PopupQuickGameTablesViewMediator(inject::Injector& injector);
    ~PopupQuickGameTablesViewMediator() override;
    void initialize() override;
    void destroy() override;

private:
    void showRoomTables();
    void enter(table::TableModel* table);
    void stopListening();

    std::shared_ptr<IQXEventDispatcher> bus_;
    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
    std::shared_ptr<ITourneyPopups> tourneys_;
    std::shared_ptr<table::RoomModel> room_;
    std::optional<table::TableCriteria> criteria_;
    std::vector<std::pair<std::string, events::ListenerId>> roomListeners_;
};

}  // namespace qx::lobby
