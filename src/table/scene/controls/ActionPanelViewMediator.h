#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/logging/ILogger.h"
#include "platform/events/EventDispatcher.h"
#include "table/model/players/IPokerUserService.h"
#include "table/model/players/PokerPlayerModel.h"
#include "table/scene/common/ISoundEffects.h"
#include "table/scene/controls/ActionPanelRules.h"
#include "table/scene/controls/IActionPanelView.h"

namespace qx::table {
class PokerGameModel;
}

namespace qx::table::scene {

// What the panel reads of the game and the own player at one moment.
struct TurnState {
    bool tourneyWaiting = false;  // a tourney table before "TOURNEY_STARTED"
    std::string tourneyStatus;
    bool away = false;
    bool active = false;  // the own player's turn
    std::string round;
    int status = 0;
    int action = 0;
    BettingRound betting;
    double futureBank = 0;
    int tableId = 0;
};

// The state of the game and its own player now (no own player: not the turn, balance 0).
TurnState turnStateOf(const PokerGameModel& model);

// Decides which set of buttons shows, with which amounts and labels, and sends the
// moves. It reads the game through TurnState; the game's events call update().
class ActionPanelViewMediator {
public:
    static constexpr const char* SHOW_ACTION_PANEL = "show_action_panel";
    static constexpr const char* HIDE_ACTION_PANEL = "hide_action_panel";
    static constexpr const char* SOUND_TURN = "Sound_Turn";
    static constexpr const char* SOUND_TURN_SHOWDOWN = "Sound_TurnWPC";
    static constexpr int VIBRATE_MS = 250;

    struct Services {
        // The locale text of a key.
        std::function<std::string(const std::string& key)> text;
        // The amount as the table writes it (grouped, no fraction).
        std::function<std::string(double amount)> amount;
        // "player_do_action" {amount, tableId} on the application bus.
        std::function<void(double amount, int tableId)> doPlayerAction;
        // "show_action_panel" / "hide_action_panel" on the application bus.
        std::function<void(const char* type)> announce;
        IShowCardsService* showCards = nullptr;
        ISoundEffects* sounds = nullptr;
        std::function<void(int ms)> vibrate;
        logging::LoggerPtr logger;
    };

    ActionPanelViewMediator(IActionPanelView& view, Services services);

    // The game of the first "create_game": its seat events, and the own player's turn
    // once the user sits. Nothing happens before, nor while the user has no seat.
    void bindGame(std::shared_ptr<PokerGameModel> model, const table::IPokerUserService* users);

    void update(const TurnState& state);
    // The round ended, the seat was freed or the player folded or mucked.
    void hide(const TurnState& state);

    void onFold();
    void onCheckCall();
    void onBetRaise();
    void onShow();
    void onMuck();
    void onSliderChange(double value);

    // For tests.
    double checkCallAmount() const { return checkCall_; }
    double minBet() const { return minBet_; }

private:
    std::string label(ActionLabel kind) const;
    std::string label(ActionLabel kind, bool withAmount, double amount) const;
    void updatePreAction1();
    bool carryOutPreAction();
    void updateButtons();
    void send(double amount, bool hidePanel = true);
    void hidePanel();
    void bindPlayer();
    void refresh();

    IActionPanelView& view_;
    Services s_;
    TurnState state_;
    double checkCall_ = 0;
    double minimum_ = 0;
    double minBet_ = 0;
    double preAction1_ = 0;
    std::shared_ptr<PokerGameModel> model_;
    const table::IPokerUserService* users_ = nullptr;
    PokerPlayerModelPtr me_;
    std::vector<events::ScopedListener> gameListeners_, playerListeners_;
};

}  // namespace qx::table::scene
