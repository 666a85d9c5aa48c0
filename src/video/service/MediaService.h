#pragma once

#include <cstdint>
#include <memory>

#include "server/IResponder.h"

namespace qx::server {
class IMediaProvider;
}

namespace qx::video {

class IMediaService {
public:
    virtual ~IMediaService() = default;
    // "getStreamByPlayerIndex" {index, gameTableId}, read as a StreamContractWrapper;
    // it leaves 1 s after the call and its time-out counts from then.
    virtual void getStreamByPlayerIndex(std::int32_t placeNumber, std::int32_t gameTableId,
                                        std::shared_ptr<server::IResponder> responder,
                                        double timeOutSeconds) = 0;
};

class MediaService final : public IMediaService {
public:
    static constexpr double REQUEST_DELAY_SECONDS = 1;

    explicit MediaService(server::IMediaProvider& provider) : provider_(provider) {}
    void getStreamByPlayerIndex(std::int32_t placeNumber, std::int32_t gameTableId,
                                std::shared_ptr<server::IResponder> responder,
                                double timeOutSeconds) override;

private:
    server::IMediaProvider& provider_;
};

}  // namespace qx::video
