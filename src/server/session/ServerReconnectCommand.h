#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/inject/InjectFwd.h"
#include "platform/inject/SequenceCommand.h"
#include "platform/runtime/IRuntime.h"

namespace qx {
class IQXEventDispatcher;
}

namespace qx::server {

// The data of "show_network_error_view".
struct NetworkErrorViewData {
    std::string localeTag;
    bool showLoading = true;

    std::string toString() const {
        return "{localeTag: " + localeTag + ", showLoading: " + (showLoading ? "true" : "false") + "}";
    }
};

// Failed reconnects in a row, for the whole run; one instance in the injector. It
// also holds the pause before the next try, which outlives the failed run.
struct ReconnectAttempts {
    unsigned failed = 0;
    runtime::ScopedTimer retry;
};

// Repairs a lost session: overlay, disconnect without logout, wait for the network,
// lookup, connect (push listeners again), sign-in, registration, keep-alive, own user
// information, popups cleared, user initialised. A failed run is retried up to
// MAX_CONNECTION_ATTEMPTS times, each after a longer pause, so that an outage of a
// minute is outlived; then the overlay shows the error for good.
class ServerReconnectCommand final : public inject::SequenceCommand {
public:
    static constexpr unsigned MAX_CONNECTION_ATTEMPTS = 5;
    // The pause before retry n (after the n-th failed run in a row): 62 s in all, so
    // that a broker or server restart of up to a minute is outlived, while a short
    // outage is still repaired within seconds.
    static constexpr std::array<std::int64_t, MAX_CONNECTION_ATTEMPTS> RETRY_PAUSES_MS = {2'000, 4'000, 8'000,
                                                                                          16'000, 32'000};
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
    std::shared_ptr<runtime::IRuntime> runtime_;
    std::shared_ptr<inject::CommandMap> commandMap_;
    std::shared_ptr<ReconnectAttempts> attempts_;
    logging::LoggerPtr log_;
    std::string type_;
};

}  // namespace qx::server
