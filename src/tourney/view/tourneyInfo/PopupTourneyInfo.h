#pragma once

#include <memory>
#include <string>

#include "platform/inject/Mediator.h"
#include "theme/popups/PopupMultiView.h"

namespace qx {
class IQXEventDispatcher;
}
namespace qx::inject {
class DirectCommandMap;
}
namespace qx::locale {
class ILocaleUtil;
}
namespace qx::table {
class IGameService;
}
namespace qx::theme {
class PopupManager;
}

namespace qx::tourney {

class TourneyTableModel;

// The second form of the popup's data: the table is loaded by its id first.
struct TourneyInfoRequest {
    int tableId = 0;
    std::string tableName;
};

// One sit-and-go tourney: its description, players, prizes and tables on four icon tabs.
class PopupTourneyInfo final : public theme::PopupMultiView {
public:
    static constexpr double WIDTH_SHP = 111;
    static constexpr double HEIGHT_SHP = 85;
    static constexpr const char* INFO = "tourney";
    static constexpr const char* PLAYERS = "tourneyPlayersView";
    static constexpr const char* PRIZES = "TourneyPrizesView";
    static constexpr const char* TABLES = "TourneyTablesView";

    explicit PopupTourneyInfo(const theme::PopupEnvironment& environment);
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupTourneyInfo, PopupMultiView, BasePopupView, BasePopup>();
    }
    // The tab of a type, as a tap on it.
    void selectTab(const std::string& type) { setSidePanelTabBarSelectedIndex(tabIndex(type)); }
    static int tabIndex(const std::string& type);
};

// Gives the popup its model (ready or loaded by id), keeps its status and count current
// from the table pushes, reloads the players when the count changes, switches pages.
class PopupTourneyInfoMediator final : public inject::ViewMediator<PopupTourneyInfo> {
public:
    explicit PopupTourneyInfoMediator(inject::Injector& injector);
    ~PopupTourneyInfoMediator() override;
    void initialize() override;
    void destroy() override;

    const std::shared_ptr<TourneyTableModel>& model() const { return model_; }

private:
    void takeModel(std::shared_ptr<TourneyTableModel> model);
    void listenTabs();
    void loadPlayers();

    std::shared_ptr<IQXEventDispatcher> bus_;
    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<table::IGameService> games_;
    std::shared_ptr<inject::DirectCommandMap> direct_;
    std::shared_ptr<TourneyTableModel> model_;
    int requestedId_ = 0;
    events::ListenerId answerListener_ = 0;
    events::ScopedListener usersListener_;
};

}  // namespace qx::tourney
