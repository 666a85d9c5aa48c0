#pragma once

#include <memory>

#include "core/events/IQXEventDispatcher.h"
#include "platform/events/ListenerGroup.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/DirectCommandMap.h"

namespace qx::app {

// Started by "init_application": runs start-up runs until one succeeds. While a run
// lasts the reconnect triggers are out of the map; a failed run that allows a
// restart waits for "init_application_try_again"; a successful one arms the
// reconnect triggers once, starts the after-start loading and the music.
class InitApplicationWrapperCommand final : public inject::AsyncCommand {
public:
    explicit InitApplicationWrapperCommand(inject::Injector& injector);
    ~InitApplicationWrapperCommand() override;

    void execute() override;
    bool afterLogout() const { return afterLogout_; }

private:
    void runSequence();
    void onComplete();
    void onError();
    void onTryAgain();
    void removeListeners();

    inject::Injector& injector_;
    std::shared_ptr<IQXEventDispatcher> dispatcher_;
    std::shared_ptr<inject::CommandMap> commandMap_;
    std::shared_ptr<inject::DirectCommandMap> commands_;
    bool afterLogout_ = false;
    // The end of a run; the restart request, heard only while a failed run waits for it.
    events::ListenerGroup runListeners_, tryAgainListener_;
};

// Whether the data of "init_application" asks for the run after a sign-out.
bool isAfterLogoutInitialize(const EventData& data);

}  // namespace qx::app
