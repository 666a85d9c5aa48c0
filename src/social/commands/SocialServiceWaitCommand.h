#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/inject/Command.h"
#include "platform/inject/InjectFwd.h"

namespace qx::social {

class SocialService;

// A command that listens on the social service for its answer. Handlers are
// registered before the service is asked (it may answer inside the call) and go
// when the command completes or is cancelled.
class SocialServiceWaitCommand : public inject::AsyncCommand {
public:
    explicit SocialServiceWaitCommand(inject::Injector& injector);
    ~SocialServiceWaitCommand() override;

    void cancel() override;

protected:
    SocialService& service() const { return *service_; }
    void listen(std::string_view type, std::function<void()> handler);
    void stopListening() { listeners_.clear(); }
    // Removes the handlers, then completes.
    void finish(bool success, async::Error error = {});

private:
    std::shared_ptr<SocialService> service_;
    std::vector<events::ScopedListener> listeners_;
};

}  // namespace qx::social
