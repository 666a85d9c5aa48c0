/*
 * Shows a fixed prompt for each of three warning pushes from the server. The prompt handlers are
 * built on the first start() and kept, while the listeners are fetched again from the providers on
 * every start().
 */
#include "video/service/WarningVideoService.h"

#include <string>

#include "server/providers/IMediaProvider.h"
#include "server/providers/IPokerUserProvider.h"
#include "video/service/LocalisedPrompt.h"

namespace qx::video {

namespace {
constexpr const char* kIconWarning = "prompt_iconWarning";
}  // namespace

WarningVideoService::WarningVideoService(server::IMediaProvider& media, server::IPokerUserProvider& users,
                                         std::shared_ptr<theme::IPromptManager> prompts,
                                         std::shared_ptr<const locale::ILocaleUtil> texts)
    : media_(media), users_(users), prompts_(std::move(prompts)), texts_(std::move(texts)) {}

// Takes the handlers off the listeners fetched by the last start().
WarningVideoService::~WarningVideoService() {
    for (auto& listener : listeners_) {
        listener.destroy();
    }
}

void WarningVideoService::start() {
    if (handlers_.empty()) {
        // Each handler holds its own shared pointers and key instead of this, so it does not
        // depend on the service's lifetime. Without a prompt manager or texts the push is ignored.
        auto show = [prompts = prompts_, texts = texts_](std::string key) -> server::ResultHandler {
            return [prompts, texts, key](const server::Result&) {
                if (prompts && texts) {
                    showLocalisedPrompt(*prompts, *texts, key, kIconWarning);
                }
            };
        };
        handlers_ = {show("prompt.videoBan.warningBannedForVideoBoard3"),
                     show("prompt.videoBan.warningNoFaceForVideoBoard"),
                     show("prompt.videoBan.waitingLeaveGame")};
    }
    // A lost connection takes the providers' listeners with it, so every start puts
    // the same handlers on the listeners the providers hold now (a handler already
    // there is not added twice).
    listeners_.clear();
    // The order must match handlers_, because the loop below pairs them by index: listener 1, no
    // face, gets handler 1. A listener added here needs a handler at the same position.
    listeners_.push_back(users_.warningVideoBanUserListener());
    listeners_.push_back(users_.warningNoFaceVideoListener());
    listeners_.push_back(media_.leaveGameVideoListener());
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        listeners_[i].addResultHandler(handlers_[i]).execute();
    }
}

}  // namespace qx::video
