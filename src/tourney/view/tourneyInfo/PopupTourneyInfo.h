#pragma once

#include <memory>
#include <string>

#include "platform/inject/StageTree.h"
#include "theme/popups/PopupMultiView.h"

namespace qx::tourney {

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
    // The tabs in their order, as their buttons announce them.
    static constexpr const char* TAB_TYPES[] = {INFO, PLAYERS, PRIZES, TABLES};

    explicit PopupTourneyInfo(const theme::PopupEnvironment& environment);
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupTourneyInfo, PopupMultiView, BasePopupView, BasePopup>();
    }
    // The tab of a type, as a tap on it.
    void selectTab(const std::string& type) { setSidePanelTabBarSelectedIndex(tabIndex(type)); }
    static int tabIndex(const std::string& type);
};

}  // namespace qx::tourney
