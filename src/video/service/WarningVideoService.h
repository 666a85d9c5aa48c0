#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "server/operations/Builders.h"
#include "server/session/Neighbours.h"

namespace qx::server {
class IMediaProvider;
class IPokerUserProvider;
}  // namespace qx::server

namespace qx::locale {
class ILocaleUtil;
}
namespace qx::theme {
class IPromptManager;
}

namespace qx::video {

// The session's neighbour: started after every successful broker connection.
using IWarningVideoBanService = server::IWarningVideoBanService;

// The server's video warnings as prompts: a coming ban (push 36), no face in the
// camera (42), about to be put out of the game (media push 5). Started after every
// successful broker connection; each push shows its prompt once however often it starts.
class WarningVideoService final : public IWarningVideoBanService {
public:
    WarningVideoService(server::IMediaProvider& media, server::IPokerUserProvider& users,
                        std::shared_ptr<theme::IPromptManager> prompts,
                        std::shared_ptr<const locale::ILocaleUtil> texts);
    ~WarningVideoService() override;
    void start() override;

private:
    server::IMediaProvider& media_;
    server::IPokerUserProvider& users_;
    std::shared_ptr<theme::IPromptManager> prompts_;
    std::shared_ptr<const locale::ILocaleUtil> texts_;
    std::vector<server::ListenerBuilder> listeners_;
    std::vector<server::ResultHandler> handlers_;  // made once: their identity stops doubles
};

}  // namespace qx::video
