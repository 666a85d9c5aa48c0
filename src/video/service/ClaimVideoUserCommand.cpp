/*
 * Copies the complaint out of the injected event, has the worker encode the snapshot, and sends
 * the claim from the function that the encoding step returns. The command completes once the claim
 * is handed over, without waiting for the server's reply.
 */
#include "video/service/ClaimVideoUserCommand.h"

#include "core/events/EventDataOf.h"
#include "core/logging/ILogger.h"
#include "platform/media/SnapshotEncoding.h"
#include "server/IResponder.h"
#include "video/service/VideoBanService.h"

namespace qx::video {

ClaimVideoUserCommand::ClaimVideoUserCommand(inject::Injector& injector)
    : claims_(injector.getInstance<IVideoClaimService>()),
      worker_(injector.getInstance<media::CodecWorker>()),
      log_(injector.getInstance<logging::ILogger>()) {
    const auto event = injector.getInstance<events::Event>();
    // No event, or one with other data, leaves data_ null, and execute() then completes with
    // false.
    if (const auto* data = event ? dataOf<ClaimVideoUserData>(*event) : nullptr) {
        data_ = std::make_shared<ClaimVideoUserData>(*data);
    }
}

void ClaimVideoUserCommand::execute() {
    if (!data_ || !worker_) {
        dispatchComplete(false);
        return;
    }
    // Kept apart from data_, which is released before the claim is sent.
    accused_ = data_->globalUserId;
    tableId_ = data_->tableId;
    reason_ = data_->reason;
    // The command stays alive until it completes, so the completion may use it.
    worker_->submit([this, data = data_, alive = std::weak_ptr<bool>(alive_)]() -> std::function<void()> {
        // The encoding works on its own share of the data and uses no member. Members are touched
        // only in the returned function, after its test that the command still lives.
        auto text = media::encodePngBase64(data->snapshot);
        return [this, alive, text = std::move(text)] {
            if (auto live = alive.lock(); !live || !*live) {
                return;  // the command went first
            }
            data_.reset();  // the snapshot goes with the encoding
            if (!text) {
                log_->error("encoder error: {0}", std::string("the snapshot could not be encoded"));
                dispatchComplete(false);
                return;
            }
            // The reply may come after the command has completed, so the handlers hold the logger
            // and not the command.
            auto log = log_;
            claims_->claimVideoUser(
                accused_, tableId_, reason_, *text,
                server::Responder::make(
                    [log](const server::Result&) { log->debug("claimVideoUser answered"); },
                    [log](const server::OperationError& e) {
                        log->error("claimVideoUser error: {0}", e.errorID());
                    },
                    [log] { log->error("claimVideoUser timed out"); }));
            // True means that the claim was sent, not that the server took it.
            dispatchComplete(true);
        };
    });
}

}  // namespace qx::video
