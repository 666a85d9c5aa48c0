/*
 * Loads the daily bonus configuration and collects bonuses, with a limited number of attempts.
 * InitBonusesCommand renews the models and then queues the configuration load for the new daily
 * one. CollectBonusCommand changes something on the server, so an unclear outcome must not simply
 * be repeated: it compares the server's last collection time with the one known beforehand, and
 * fails the attempt only if no newer collection shows.
 */
#include "rewards/service/bonus/BonusCommands.h"

#include "core/time/TimeUtil.h"
#include "rewards/model/bonus/BonusEvent.h"
#include "rewards/model/bonus/BonusType.h"
#include "rewards/service/bonus/BonusService.h"

namespace qx::rewards {

InitBonusesCommand::InitBonusesCommand(inject::Injector& injector)
    : SequenceCommand(injector, Mode::RunEveryStep), log_(injector.getInstance<logging::ILogger>()) {
    auto service = injector.getInstance<BonusService>();
    // Must run before getBonusByType, which searches the models that init creates. Since this
    // happens in the constructor, merely creating the command already replaces the models.
    service->init();
    addStep<GetBonusConfigCommand>().withPayload<BonusModel>(service->getBonusByType(BonusType::DAILY_BONUS));
    registerCompleteCallback(
        [this](const inject::CommandOutcome& outcome) { log_->debug("complete: {0}", outcome.success); });
}

void InitBonusesCommand::execute() {
    log_->debug("execute");
    SequenceCommand::execute();
}

GetBonusConfigCommand::GetBonusConfigCommand(inject::Injector& injector)
    : UserCommand(injector),
      service_(injector.getInstance<BonusService>()),
      model_(injector.tryGetInstance<BonusModel>()) {}

void GetBonusConfigCommand::execute() {
    setLimit(3);
    // executeInternal uses the model without a test, so a missing one ends the command here.
    // Further attempts could not supply it.
    if (!model_) {
        log_->error("no bonus model");
        dispatchComplete(false);
        return;
    }
    executeInternal();
}

void GetBonusConfigCommand::executeInternal() {
    const std::string name = model_->name();
    service_->getBonusConfig(
        name,
        retryingResponder(
            [this, name](const server::Result& r) {
                const auto* record = r.get<BonusConfigContractWrapper>();
                // All three levels are needed: the record, its bonusConfig and the bonusList
                // inside. If any is missing, the model keeps its former configuration and the
                // attempt fails.
                if (record == nullptr || !record->bonusConfig || !record->bonusConfig->bonusList) {
                    log_->error("complete with, contract {0}, name: {1}", r.toString(), name);
                    dispatchFail();
                    return;
                }
                model_->setConfig(*record);
                dispatchComplete(true);
            },
            [this, name](const server::OperationError& e) {
                log_->error("error {0}, name: {1}", e.what(), name);
            },
            [this, name] { log_->error("time out, name: {0}", name); },
            // Whatever the error, it costs one attempt.
            {.connectionEndsAtOnce = false}),
        TIME_OUT);
}

CollectBonusCommand::CollectBonusCommand(inject::Injector& injector)
    : UserCommand(injector), service_(injector.getInstance<BonusService>()) {
    if (const auto* data = eventData<CollectBonusData>()) {
        name_ = data->name;
        listener_ = data->listener;
    }
    // The time is read while the command is built, before any request goes out, so that it shows
    // the state before this collection. Only a listener that is itself a BonusModel can supply it;
    // otherwise before_ stays empty.
    if (const auto* model = dynamic_cast<const BonusModel*>(listener_.get())) {
        before_ = model->lastTimeCollected();
    }
}

void CollectBonusCommand::execute() {
    log_->debug("execute");
    executeForListener(3, listener_, &ICollectBonusListener::onCollectBonusError, "Fail to collect bonus");
}

// Sends one collect request. An error from the server leads to another attempt directly, whereas a
// time-out or an unreadable reply goes through checkCollected, because the bonus may have been
// paid in those cases.
void CollectBonusCommand::executeInternal() {
    service_->collectBonus(
        name_,
        server::Responder::make(guarded([this](const server::Result& r) {
                                    const auto* record = r.get<CollectBonusResponseContract>();
                                    if (record == nullptr) {
                                        log_->error("complete with error, contract: {0}, name: {1}",
                                                    r.toString(), name_);
                                        // An unreadable reply does not prove that the payment
                                        // failed, so it is treated like a lost one.
                                        checkCollected();
                                        return;
                                    }
                                    log_->debug("complete");
                                    if (listener_) {
                                        listener_->onCollectBonusResult(*record);
                                    }
                                    dispatchComplete(true);
                                }),
                                retryOnError<server::OperationError>([this](const server::OperationError& e) {
                                    log_->error("error: {0}, name: {1}", e.what(), name_);
                                }),
                                // A lost reply may have paid the bonus: ask before trying again.
                                guarded([this] {
                                    log_->error("time out, name: {0}", name_);
                                    checkCollected();
                                })),
        TIME_OUT);
}

// Decides an unclear collection by reading the bonus configuration, which pays nothing. A newer
// collection time ends the command as a success; otherwise the attempt counts as failed.
void CollectBonusCommand::checkCollected() {
    service_->getBonusConfig(name_,
                             retryingResponder(
                                 [this](const server::Result& r) {
                                     const auto* record = r.get<BonusConfigContractWrapper>();
                                     const auto date =
                                         record ? dateOf(record->lastTimeCollected) : std::nullopt;
                                     // With before_ at 1000, a date of 1000 is the old collection
                                     // and the attempt fails, while 2000 shows that the unanswered
                                     // request was paid. If no earlier time is known, any readable
                                     // date is enough.
                                     if (date && (!before_ || *date > *before_)) {
                                         log_->debug("collected before the reply was lost, name: {0}", name_);
                                         if (listener_) {
                                             // Stands in for the reply that was lost. Only the
                                             // collection time is known here; the other members
                                             // keep their defaults, so the listener cannot read
                                             // the amount paid from it.
                                             CollectBonusResponseContract collected;
                                             collected.lastTimeCollected = record->lastTimeCollected;
                                             listener_->onCollectBonusResult(collected);
                                         }
                                         dispatchComplete(true);
                                         return;
                                     }
                                     dispatchFail();
                                 },
                                 [this](const server::OperationError& e) {
                                     log_->error("check error: {0}, name: {1}", e.what(), name_);
                                 },
                                 [this] { log_->error("check time out, name: {0}", name_); }),
                             CHECK_TIME_OUT);
}

// Gives the time in milliseconds, the unit compared with before_. Absent or unreadable text yields
// none instead of an exception, and checkCollected then sees no proof of payment.
std::optional<double> CollectBonusCommand::dateOf(const std::optional<std::string>& text) const {
    if (!text) {
        return std::nullopt;
    }
    try {
        return static_cast<double>(toMilliseconds(TimeUtil::parseDateFromISO8601(*text)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace qx::rewards
