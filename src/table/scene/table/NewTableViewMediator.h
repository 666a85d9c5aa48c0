#pragma once

#include <memory>
#include <vector>

#include "core/logging/ILogger.h"
#include "platform/events/EventDispatcher.h"
#include "table/model/players/IPokerUserService.h"
#include "video/avatar/AvatarMenu.h"

namespace qx::table {
class PokerGameModel;
class RewardModel;
}  // namespace qx::table

namespace qx::table::scene {

class NewTableView;

// Keeps the drawn table in step with its game: blinds, the waiting banner, the
// croupier's menu, and the seat views the awards and refunds fly to and from.
class NewTableViewMediator {
public:
    static constexpr const char* SIMPLE_PROMO = "view.waitForOpponent.simplePromo";
    static constexpr const char* TOURNEY_PROMO = "view.waitForOpponent.tourneyPromo";
    static constexpr const char* SEND_GIFTS = "sendGifts";
    static constexpr const char* SEND_CHIPS = "sendChips";

    struct Services {
        const table::IPokerUserService* users = nullptr;
        logging::LoggerPtr logger;
    };

    NewTableViewMediator(NewTableView& view, Services services);
    ~NewTableViewMediator();

    // The game of the remembered "create_game" (the first one only).
    void bindGame(std::shared_ptr<PokerGameModel> model);
    // "on_language_changed".
    void onLanguageChanged() { waitingCheck(); }

    bool waiting() const { return waiting_; }
    const std::vector<video::AvatarMenuItem>& croupierItems() const { return items_; }

private:
    void waitingCheck();
    void updateCroupierMenu();
    void prepareReward(const std::vector<std::shared_ptr<RewardModel>>& rewards);
    bool isOwn(const std::string& globalUserId) const;

    NewTableView& view_;
    Services services_;
    std::shared_ptr<PokerGameModel> model_;
    std::vector<video::AvatarMenuItem> items_;
    bool menuMade_ = false;
    bool waiting_ = false;
    std::vector<events::ScopedListener> listeners_;
};

}  // namespace qx::table::scene
