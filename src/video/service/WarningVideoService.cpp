#include "video/service/WarningVideoService.h"

#include <string>

#include "server/providers/IMediaProvider.h"
#include "server/providers/IPokerUserProvider.h"
#include "video/service/VideoPrompts.h"

namespace qx::video {

namespace {
constexpr const char* kIconWarning = "prompt_iconWarning";
}  // namespace

WarningVideoService::WarningVideoService(server::IMediaProvider& media, server::IPokerUserProvider& users,
                                         std::shared_ptr<IVideoPrompts> prompts)
    : media_(media), users_(users), prompts_(std::move(prompts)) {}

WarningVideoService::~WarningVideoService() {
    for (auto& listener : listeners_) {
        listener.destroy();
    }
}

void WarningVideoService::start() {
    if (!listeners_.empty()) {
        return;  // after a reconnect: the handlers are there already
    }
    auto show = [prompts = prompts_](std::string key) {
        return [prompts, key](const server::Result&) {
            if (prompts) {
                prompts->show(key, kIconWarning);
            }
        };
    };
    listeners_.push_back(users_.warningVideoBanUserListener());
    listeners_.back().addResultHandler(show("prompt.videoBan.warningBannedForVideoBoard3")).execute();
    listeners_.push_back(users_.warningNoFaceVideoListener());
    listeners_.back().addResultHandler(show("prompt.videoBan.warningNoFaceForVideoBoard")).execute();
    listeners_.push_back(media_.leaveGameVideoListener());
    listeners_.back().addResultHandler(show("prompt.videoBan.waitingLeaveGame")).execute();
}

}  // namespace qx::video
