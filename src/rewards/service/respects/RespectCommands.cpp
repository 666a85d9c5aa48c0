/*
 * Runs the loading of the respect stars and the giving of one respect. SendRespectCommand lowers
 * the player's remaining count before the server answers, then uses lowered_, refused_ and the
 * service's push counter to decide at completion whether to give it back. execute does the
 * one-time preparation, while executeInternal holds only the request.
 */
#include "rewards/service/respects/RespectCommands.h"

#include <cmath>

#include "rewards/service/respects/RespectsService.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::rewards {

GetRespectsConfigCommand::GetRespectsConfigCommand(inject::Injector& injector)
    : ConfigLoadCommand(injector, {"contract is not valid: {0}", "error: {0}", "time out"}, TIME_OUT),
      service_(injector.getInstance<RespectsService>()) {}

void GetRespectsConfigCommand::load(double timeOutSeconds, std::shared_ptr<server::IResponder> responder) {
    service_->loadRespectsConfig(timeOutSeconds, std::move(responder));
}

bool GetRespectsConfigCommand::isValid(const RespectsConfigContract& record) const {
    return record.respectStars && !record.respectStars->empty();
}

void GetRespectsConfigCommand::apply(const RespectsConfigContract& record) {
    service_->setRespectsConfig(&record);
}

SendRespectCommand::SendRespectCommand(inject::Injector& injector)
    : UserCommand(injector),
      service_(injector.getInstance<RespectsService>()),
      me_(injector.getInstance<UserApplicationModel>()) {
    // Without a user in the event the receiver stays null, and execute then completes as failed
    // before touching the count.
    if (const auto* user = eventData<std::shared_ptr<UserBaseModel>>()) {
        receiver_ = *user;
    }
}

void SendRespectCommand::execute() {
    // Two attempts in total: the first request and one repeat after an error reply.
    setLimit(2);
    if (!receiver_) {
        dispatchComplete(false);
        return;
    }
    const double left = me_->availableRespectsAmount();
    // An unknown count (NaN) is taken as 0. With nothing left the request still goes out, but
    // lowered_ stays false, so a refusal adds nothing back.
    const auto count = std::isnan(left) ? 0 : static_cast<std::int32_t>(left);
    if (count > 0) {
        me_->updateAvailableRespectsAmount(count - 1);
        lowered_ = true;
    }
    // Only server pushes raise this counter, so the local change just above does not affect the
    // comparison made at completion.
    updatesBefore_ = service_->availableUpdates();
    registerCompleteCallback([this](const inject::CommandOutcome& outcome) {
        if (!outcome.success && refused_ && lowered_ && service_->availableUpdates() == updatesBefore_) {
            // Adds one to the present count: 3 drops to 2 and returns to 3 after a refusal. If a
            // push set it to 5 meanwhile, the counters differ and 5 stays.
            const double now = me_->availableRespectsAmount();
            me_->updateAvailableRespectsAmount((std::isnan(now) ? 0 : now) + 1);
        }
        // Released only at completion, because each attempt reads the receiver's id.
        receiver_.reset();
    });
    executeInternal();
}

void SendRespectCommand::executeInternal() {
    service_->sendRespect(
        receiver_->globalUserId(),
        server::Responder::make(guarded([this](const server::Result&) {
                                    log_->debug("complete");
                                    dispatchComplete(true);
                                }),
                                retryOnError<server::OperationError>([this](const server::OperationError& e) {
                                    log_->error("error : {0}", e.what());
                                    refused_ = true;
                                }),
                                guarded([this] {
                                    log_->error("time out");
                                    // Clears the mark an earlier error reply may have left. After
                                    // a refusal followed by a time-out the outcome is unknown, so
                                    // the count stays lowered.
                                    refused_ = false;
                                    dispatchComplete(false);
                                })));
}

}  // namespace qx::rewards
