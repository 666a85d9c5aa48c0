/*
 * Turns each call into one delayed provider request for a seat's stream, with the reply typed as
 * StreamContractWrapper, and leaves the outcome entirely to the caller's responder.
 */
#include "video/service/MediaService.h"

#include "server/providers/IMediaProvider.h"
#include "video/service/StreamContract.h"

namespace qx::video {

void MediaService::getStreamByPlayerIndex(std::int32_t placeNumber, std::int32_t gameTableId,
                                          std::shared_ptr<server::IResponder> responder,
                                          double timeOutSeconds) {
    provider_.getStreamByPlayerIndex(placeNumber, gameTableId)
        .setResultClassType<StreamContractWrapper>()
        .timeOut(timeOutSeconds)
        .delay(REQUEST_DELAY_SECONDS)
        .addResponder(std::move(responder))
        .execute();
}

}  // namespace qx::video
