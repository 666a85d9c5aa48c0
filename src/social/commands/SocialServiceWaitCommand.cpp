#include "social/commands/SocialServiceWaitCommand.h"

#include "platform/inject/Injector.h"
#include "social/realms/SocialService.h"

namespace qx::social {

SocialServiceWaitCommand::SocialServiceWaitCommand(inject::Injector& injector)
    : service_(injector.getInstance<SocialService>()) {}

SocialServiceWaitCommand::~SocialServiceWaitCommand() = default;

void SocialServiceWaitCommand::cancel() {
    stopListening();
    inject::AsyncCommand::cancel();
}

void SocialServiceWaitCommand::listen(std::string_view type, std::function<void()> handler) {
    listeners_.emplace_back(*service_, type,
                            guarded([handler = std::move(handler)](events::Event&) { handler(); }));
}

void SocialServiceWaitCommand::finish(bool success, async::Error error) {
    stopListening();
    dispatchComplete(success, {}, std::move(error));
}

}  // namespace qx::social
