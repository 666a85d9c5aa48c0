#pragma once

#include <sigc++/connection.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/events/IQXEventDispatcher.h"
#include "core/logging/ILogger.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/ListenerGroup.h"
#include "table/model/players/IPokerUserService.h"
#include "table/model/players/PokerPlayerModel.h"
#include "table/scene/common/ISoundEffects.h"
#include "table/scene/seat/SeatNeighbours.h"

namespace qx {
class UserBaseModel;
}
namespace qx::table {
class PokerGameModel;
class PlaceModel;
struct NewCombinationData;
class IOwnCurrencies;
class ICameraService;
}  // namespace qx::table
namespace qx::locale {
class ILocaleUtil;
}
namespace qx::theme {
class IPromptManager;
}
namespace qx::video {
class GameAvatar;
}  // namespace qx::video

namespace qx::table::scene {

class PlaceView;

// Drives one seat from the table's game, its place and the player sitting there: sit
// button, reserved or taken seat, away veil, action word, turn timer, bets, balances,
// pocket cards, the own combination hint and the dealer mark; sends the seat-taking
// (after the video table's checks) and the avatar menu's requests.
class PlaceViewMediator {
public:
    static constexpr const char* STATUS_PREFIX = "game.gamePlayerStatus.";
    static constexpr const char* AWAY_KEY = "game.gamePlayerStatus.away";
    static constexpr const char* SOUND_TIK_TAK = "Sound_TikTak";
    static constexpr const char* SOUND_OPEN_CARDS = "Sound_OpenCards";
    static constexpr const char* SOUND_CHECK = "Sound_Check";
    static constexpr int TIK_TAK_LOOPS = 2147483647;
    static constexpr int ALERT_VIBRATE_MS = 100;
    static constexpr double MAX_SIT_ROUND_TRIP_MS = 1000;
    static constexpr const char* PERMISSION_PROMPT = "Errors.errorCameraPermission";
    static constexpr const char* NO_CAMERA_PROMPT = "Errors.errorMsgNoCamera";
    static constexpr const char* BAN_PROMPT = "prompt.videoBan.reasonBannedForVideoBoard";
    static constexpr const char* BAN_REASON_PREFIX = "view.chat.reasonsViolation.";
    static constexpr const char* CONNECTION_PROMPT = "prompt.videoConnectionSitWarning";
    static constexpr const char* ICON_INFO = "prompt_iconInfo";
    static constexpr const char* ICON_WARNING = "prompt_iconWarning";
    static constexpr const char* OPEN_PRIVATE_CHAT_POPUP = "open_private_chat_popup";
    static constexpr const char* OPEN_MARKET_EVENT = "open_market_game_avatar";

    struct Services {
        const table::IPokerUserService* users = nullptr;
        // Sends the seat's requests and hears "send_tips", "leave_game",
        // "on_language_changed" and "on_combo_on_setting_change".
        IQXEventDispatcher* bus = nullptr;
        // The popup manager's "open".
        events::IEventDispatcher* popupEvents = nullptr;
        ISeatPopups* popups = nullptr;
        ISeatOwnUser* me = nullptr;
        table::IOwnCurrencies* currencies = nullptr;
        table::ICameraService* camera = nullptr;
        // Toasts, of locale keys in texts.
        theme::IPromptManager* prompts = nullptr;
        const locale::ILocaleUtil* texts = nullptr;
        ISoundEffects* sounds = nullptr;
        // The setting "combo_on".
        std::function<bool()> comboOn;
        // The mean of the last three keep-alive round trips in ms; NaN with none.
        std::function<double()> keepAliveMean;
        // The text of a locale key now.
        std::function<std::string(const std::string& key)> text;
        // An instant in the locale's short date and short time form.
        std::function<std::string(double epochMs)> shortDateTime;
        // Vibrates (while the application is active and the setting allows).
        std::function<void(int ms)> vibrate;
        // An analytics event.
        std::function<void(const std::string& name)> track;
        // Attaches the avatar's own logic, once per avatar.
        std::function<void(video::GameAvatar& avatar)> mediateAvatar;
        logging::LoggerPtr logger;
    };

    PlaceViewMediator(PlaceView& view, Services services);
    ~PlaceViewMediator();
    PlaceViewMediator(const PlaceViewMediator&) = delete;
    PlaceViewMediator& operator=(const PlaceViewMediator&) = delete;

    // The game of the remembered "create_game" (the first one only).
    void bindGame(std::shared_ptr<PokerGameModel> model);
    // Stops hearing everything and forgets the place.
    void destroy();

    const PokerPlayerModelPtr& player() const { return player_; }
    const std::string& rememberedCombination() const { return comboKey_; }

private:
    bool isOwn(const std::string& globalUserId) const;
    bool isOwnPlayer() const;
    void onTakePlace(const std::string& globalUserId);
    void onFreePlace(const std::string& globalUserId);
    void onSitTriggered();
    void sitChecks();
    void prompt(const std::string& key, const char* icon, std::vector<std::string> parameters = {});

    void initPlayer();
    void clearPlayer();
    void showUser();
    void dropUserListeners();
    void updateAway();
    void updateAction(bool animate);
    void actionWord();
    void updateActive();
    void updateBet(bool animate);
    void ownChips();
    void onDistributionComplete(bool animate);
    void showCombination(const NewCombinationData& combination);
    void applyComboSetting();
    void updateHint();
    void onAvatarButton(const std::string& name);
    void claimVideo();

    PlaceView& view_;
    Services s_;
    std::shared_ptr<PokerGameModel> model_;
    PlaceModel* place_ = nullptr;
    PokerPlayerModelPtr player_;
    std::shared_ptr<UserBaseModel> user_;
    std::string comboKey_;
    std::vector<events::ScopedListener> gameListeners_, placeListeners_, viewListeners_, playerListeners_;
    events::ScopedListener freePlace_, newCombination_;
    events::ListenerGroup bus_, comboSetting_, popupOpen_, userHeard_;
    sigc::connection currency_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qx::table::scene
