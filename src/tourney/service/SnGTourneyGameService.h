#pragma once

#include <sigc++/connection.h>

#include <memory>
#include <optional>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/events/EventDispatcher.h"
#include "platform/inject/InjectFwd.h"
#include "platform/inject/Injector.h"
#include "server/Result.h"
#include "server/session/Neighbours.h"
#include "social/commands/LogoutNeighbours.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/leave/LeaveNeighbours.h"
#include "tourney/model/SnGTourneyModel.h"
#include "tourney/model/TourneyListeners.h"

namespace qx {
class IQXEventDispatcher;
class CurrentDateTimeUtil;
class ICurrencyService;
}  // namespace qx
namespace qx::server {
class IPokerUserProvider;
}
namespace qx::theme {
class IPromptManager;
}
namespace qx::locale {
class ILocaleUtil;
}

namespace qx::tourney {

class ITourneyNotifications;
class ITourneyPopups;

// The single owner of the player's sit-and-go registration for the whole run. It checks
// and starts a registration, follows the server's pushes about it, counts down to the
// start on the server clock and tells its views through its own events.
class SnGTourneyGameService final : public events::EventDispatcher,
                                    public ITourneyRegisterListener,
                                    public ITourneyDeregisterListener,
                                    public table::ISnGTourneyGameService,
                                    public table::ISnGLeaving,
                                    public server::ISnGTourneyGameService,
                                    public social::ISnGTourneyGameService,
                                    public std::enable_shared_from_this<SnGTourneyGameService> {
public:
    static constexpr int TOURNEY_START_WAITING_MINUTES = 2;
    static constexpr int TOURNEY_GAME_IS_COMING_SECONDS = 5;
    static constexpr const char* START_TOURNEY_TICK = "start_tourney_tick";
    static constexpr const char* START_TOURNEY = "start_tourney";
    static constexpr const char* UPDATE_USERS_COUNT = "update_users_count";
    static constexpr const char* UPDATE_STATUS = "update_status";
    static constexpr const char* NOT_AVAILABLE = "Tourney model not available";

    explicit SnGTourneyGameService(inject::Injector& injector);
    ~SnGTourneyGameService() override;

    // Throws std::logic_error for a table that fails a check (id, camera, chips, status)
    // or while a registration is held; the screens test first.
    void registerTourney(const std::shared_ptr<table::ITableModel>& table);
    // Throws "TourneyModel not found" without a registration.
    void deregister();

    void onCompleteTourneyRegisterHandler(const table::ITableModel& table) override;
    void onErrorTourneyRegisterHandler(const table::ITableModel& table,
                                       const std::optional<std::string>& registerStatus) override;
    void onCompleteTourneyDeregisterHandler(int tableId) override;
    void onErrorTourneyDeregisterHandler() override;

    void validateCompleteWithTourney(const ValidateSnGTourneyModel& holder);
    void validateCompleteWithOutTourney() { destroyTourneyModel(); }
    void destroyTourneyModel();
    void subscribeTourneyListeners() override;

    bool isTourneyAvailable() const override { return model_ != nullptr; }
    // The queries below throw NOT_AVAILABLE without a registration.
    TourneyTableModel& tableModel() const;
    int tableId() const;
    std::string tourneyStatus() const override;
    bool isVideoTableModel() const;
    // Start of play minus server time; NaN while the start is not set.
    double timeToStartTourney() const;
    // The model itself, for the popups that show the countdown.
    SnGTourneyModel* registration() const { return model_.get(); }

    // Within the last seconds before the start: refuses and opens the coming prompt.
    bool approveTourneyIsComing() override;
    void takeSngPlace(table::ISnGTourneyGameService::Done done) override;
    void validateRegisterSnG(table::ISnGTourneyGameService::Done done) override;
    void destroySngGameTable(const table::PokerGameModelPtr& model, table::StepDone done) override;
    void closePopupsButFinishSnG() override;

private:
    void createTourneyModel(const table::ITableModel& table);
    void onStatusPush(const server::Result& data);
    void onUsersPush(const server::Result& data);
    void onFinishPush(const server::Result& data);
    void onCountdown(DateTimer& timer);
    void announce(const char* type);

    inject::Injector& injector_;
    logging::LoggerPtr logger_;
    std::shared_ptr<server::IPokerUserProvider> pokerUser_;
    std::shared_ptr<IQXEventDispatcher> bus_;
    std::shared_ptr<CurrentDateTimeUtil> clock_;
    std::shared_ptr<runtime::IRuntime> runtime_;
    std::shared_ptr<ICurrencyService> currencies_;
    std::shared_ptr<table::ICameraService> camera_;
    std::shared_ptr<ITourneyPopups> popups_;
    std::shared_ptr<theme::IPromptManager> prompts_;
    std::shared_ptr<locale::ILocaleUtil> texts_;
    std::shared_ptr<ITourneyNotifications> notifications_;
    std::shared_ptr<inject::DirectCommandMap> direct_;

    std::unique_ptr<SnGTourneyModel> model_;
    events::ScopedListener usersListener_;
    events::ScopedListener statusListener_;
    sigc::connection countdown_;
    server::ResultHandler statusPush_;
    server::ResultHandler usersPush_;
    server::ResultHandler finishPush_;
};

}  // namespace qx::tourney
