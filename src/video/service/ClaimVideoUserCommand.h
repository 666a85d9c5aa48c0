#pragma once

#include <memory>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"
#include "platform/media/CodecWorker.h"
#include "platform/scene/Bitmap.h"

namespace qx::video {

class IVideoClaimService;

// The data of "claim_video_user".
struct ClaimVideoUserData {
    std::string globalUserId;
    int tableId = 0;
    std::string reason;  // "obscene_gesture", "spam" or "porn"
    scene::Bitmap snapshot;
};

// Sends a complaint about a player's video: the snapshot encoded as PNG and Base64
// off the loop, then "claimVideoUser" {accusedId, boardId, reason, screenshot}. The
// reply is only logged; an encoder failure sends nothing.
class ClaimVideoUserCommand final : public inject::AsyncCommand {
public:
    explicit ClaimVideoUserCommand(inject::Injector& injector);
    ~ClaimVideoUserCommand() override { *alive_ = false; }
    void execute() override;

private:
    std::shared_ptr<ClaimVideoUserData> data_;
    std::string accused_;
    int tableId_ = 0;
    std::string reason_;
    std::shared_ptr<IVideoClaimService> claims_;
    std::shared_ptr<media::CodecWorker> worker_;
    logging::LoggerPtr log_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qx::video
