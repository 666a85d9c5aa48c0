#pragma once

#include <sigc++/connection.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "core/logging/ILogger.h"
#include "device/Analytics.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/ListenerGroup.h"
#include "platform/inject/RelaxedEventMap.h"
#include "table/model/game/PokerGameModel.h"
#include "table/scene/screen/GamesIterator.h"
#include "table/scene/screen/NewGameView.h"
#include "table/scene/screen/ScreenNeighbours.h"
#include "table/session/blinds/StakeLevels.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/table/TakeLookLikeTablesCommand.h"

namespace qx::table::scene {

// The logic of the game screen: a room for every new game, the swipe to the next or
// previous of the look-alike tables (asked for again after two minutes), the popups
// hidden during the player's turn, the Back key opening the drawer, and the staff
// label.
class NewGameViewMediator final : public GetTablesListener, public ScreenKeeper {
public:
    static constexpr double LOOK_ALIKE_REFRESH_SECONDS = 120;
    static constexpr const char* HELP_PAGE = "on_button_combination_type";
    static constexpr const char* OPEN_MINI_GAME = "open_mini_game";
    static constexpr const char* SHOW_NOTIFICATION_POPUP = "show_notification_popup";
    static constexpr const char* SHOW_ACTION_PANEL = "show_action_panel";
    static constexpr const char* HIDE_ACTION_PANEL = "hide_action_panel";
    static constexpr const char* SHOWDOWN = "SHOWDOWN";
    static constexpr const char* PRE_FLOP = "PRE_FLOP";

    struct Services {
        events::IEventDispatcher& bus;
        inject::RelaxedEventMap& relaxed;
        PriorityKeyDownEventDispatcher& keys;
        IGameScreenPopups& popups;
        IStaffRequests& staff;
        const IChatUserService& chat;
        ITableCriteriaFactory& criteria;
        // The stake levels of the blinds configuration.
        std::function<const StakeLevels&()> stakes;
        // The signed-in user's VIP flag.
        std::function<bool()> isVip;
        // The client's UTC clock, seconds.
        std::function<double()> clientSeconds;
        device::IAnalyticsTracker* analytics = nullptr;
        logging::LoggerPtr logger;
    };

    NewGameViewMediator(NewGameView& view, Services services);
    ~NewGameViewMediator() override;

    void onTablesComplete(const std::vector<TableContract>& tables) override;
    // The incoming room is on the screen and the overlay up: enter the current table
    // again, as a list holding only it would, so the enter flow takes both down.
    void onTablesError(const async::Error& error) override;

    const PokerGameModelPtr& game() const { return game_; }
    const GamesIterator& tables() const { return tables_; }

private:
    // Handed to the search, which holds it weakly: it goes with the logic.
    struct TablesListener final : GetTablesListener {
        NewGameViewMediator* owner = nullptr;
        // A search that kept the listener past the logic's end reaches nobody.
        void onTablesComplete(const std::vector<TableContract>& tables) override {
            if (owner) {
                owner->onTablesComplete(tables);
            }
        }
        void onTablesError(const async::Error& error) override {
            if (owner) {
                owner->onTablesError(error);
            }
        }
    };

    void onCreateGame(const PokerGameModelPtr& game);
    void forgetGame();
    void onSlide(bool next);
    void onSlideComplete();
    void askLookAlike();
    void enter(std::uint32_t tableId);
    void hideGamePopup();
    void hideInformer();
    void reopenGamePopup();
    void reopenInformer();
    bool mayReopen() const;
    void onRoundStart();
    void staffRequest();
    bool isStaff() const { return services_.chat.myUserChatRole() == IChatUserService::SUPER_ADMINISTRATOR; }
    void listenToBackKey();
    void stopBackKey();

    NewGameView& view_;
    Services services_;
    PokerGameModelPtr game_;
    GamesIterator tables_;
    std::optional<double> lastListSeconds_;
    bool reopenGamePopup_ = false;
    bool reopenInformer_ = false;
    std::shared_ptr<TablesListener> listener_ = std::make_shared<TablesListener>();
    events::ListenerGroup bus_;  // bound to the bus
    events::ListenerId relaxedId_ = 0;
    std::vector<events::ScopedListener> gameListeners_;
    std::vector<events::ScopedListener> viewListeners_;
    sigc::connection popupOpen_;
    // Staff answers for a game that has gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qx::table::scene
