#pragma once

#include <memory>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/inject/SequenceCommand.h"

namespace qx {
class IQXEventDispatcher;
}
namespace qx::inject {
class CommandMap;
class Injector;
}  // namespace qx::inject

namespace qx::server {

// The data of "show_network_error_view".
struct NetworkErrorViewData {
    std::string localeTag;
    bool showLoading = true;

    std::string toString() const {
        return "{localeTag: " + localeTag + ", showLoading: " + (showLoading ? "true" : "false") + "}";
    }
};

// Failed reconnects in a row, for the whole run; one instance in the injector.
struct ReconnectAttempts {
    unsigned failed = 0;
};

// Repairs a lost session: overlay, disconnect without logout, wait for the network,
// lookup, connect (push listeners again), sign-in, registration, keep-alive, own user
// information, popups cleared, user initialised. A failed run is retried at once up
// to MAX_CONNECTION_ATTEMPTS times; then the overlay shows the error for good.
class ServerReconnectCommand final : public inject::SequenceCommand {
public:
    static constexpr unsigned MAX_CONNECTION_ATTEMPTS = 5;
    static constexpr const char* WAITING_CONNECTION = "popups.error_view.waiting_connection";
    static constexpr const char* CONNECTION = "popups.error_view.connection";
    static constexpr const char* ERROR = "popups.error_view.error";
    static constexpr const char* RESTORE_GAME_AFTER_RECONNECT = "restore_game_after_reconnect";

    explicit ServerReconnectCommand(inject::Injector& injector);
    void execute() override;

    // "network_state_not_connected" and "invalid_session", once each.
    static void armTriggers(inject::CommandMap& map);
    // "try_to_reconnect_again", once.
    static void armRetry(inject::CommandMap& map);
    // The two above; withRetry also "try_to_reconnect_again".
    static void disarmTriggers(inject::CommandMap& map, bool withRetry = true);

private:
    void showOverlay(const char* key, bool loading);
    void startPushListeners();
    void completed(const inject::CommandOutcome& outcome);

    std::shared_ptr<IQXEventDispatcher> dispatcher_;
    std::shared_ptr<inject::CommandMap> commandMap_;
    std::shared_ptr<ReconnectAttempts> attempts_;
    logging::LoggerPtr log_;
    std::string type_;
};

}  // namespace qx::server
