/*
 * Carries collection requests from the event system to CollectionsService. The two loading
 * commands only fill in the steps their base classes leave open, while the exchange command runs
 * its whole course itself: it claims the collection's id, sends the request, reports to the
 * listener and releases the id on completion.
 */
#include "rewards/service/collection/CollectionCommands.h"

#include "core/locale/ILocaleUtil.h"
#include "rewards/service/collection/CollectionsService.h"
#include "theme/popups/IPromptManager.h"
#include "users/UserEvent.h"
#include "users/UserListeners.h"
#include "users/profile/UserBaseModel.h"
#include "users/rewards/UserRewardsModels.h"

namespace qx::rewards {

GetCollectionsConfigCommand::GetCollectionsConfigCommand(inject::Injector& injector)
    : ConfigLoadCommand(injector, {"contract is not valid: {0}", "error: {0}", "time out"}, TIME_OUT),
      service_(injector.getInstance<CollectionsService>()) {}

void GetCollectionsConfigCommand::load(double timeOutSeconds, std::shared_ptr<server::IResponder> responder) {
    service_->loadCollectionsConfig(timeOutSeconds, std::move(responder));
}

// A missing list and an empty one are both invalid. apply() dereferences the list untested, so it
// relies on this check having passed.
bool GetCollectionsConfigCommand::isValid(const CollectionConfigContract& record) const {
    return record.collectionsList && !record.collectionsList->empty();
}

void GetCollectionsConfigCommand::apply(const CollectionConfigContract& record) {
    service_->setCollectionConfig(*record.collectionsList);
}

GetUserCollectionsCommand::GetUserCollectionsCommand(inject::Injector& injector)
    : UserListCommand(injector, {&IGetUserCollectionsListener::onGetUserCollectionsComplete,
                                 &IGetUserCollectionsListener::onGetUserCollectionsError,
                                 "Fail to get user collections"}),
      service_(injector.getInstance<CollectionsService>()) {}

void GetUserCollectionsCommand::load(const std::string& globalUserId,
                                     std::shared_ptr<server::IResponder> responder) {
    service_->getUserCollections(globalUserId, std::move(responder));
}

ExchangeCollectionCommand::ExchangeCollectionCommand(inject::Injector& injector)
    : UserCommand(injector),
      service_(injector.getInstance<CollectionsService>()),
      prompts_(injector.getInstance<theme::IPromptManager>()),
      texts_(injector.getInstance<locale::ILocaleUtil>()) {
    if (const auto* data = eventData<ExchangeCollectionData>()) {
        collection_ = data->collectionModel;
        listener_ = data->listener;
    }
}

void ExchangeCollectionCommand::execute() {
    // The null test comes first, so nothing is claimed without a collection. With an exchange of
    // collection 7 pending, startExchange(7) returns false and this command ends, while collection
    // 8 can still go ahead.
    if (!collection_ || !service_->startExchange(collection_->id())) {
        log_->debug("exchange under way");
        dispatchComplete(false);
        return;
    }
    const std::int32_t id = collection_->id();
    // Registered only after the claim succeeded: a refused command must not release the id that
    // the pending exchange still holds.
    registerCompleteCallback([this, id](const inject::CommandOutcome&) {
        service_->endExchange(id);
        listener_.reset();
    });
    service_->exchangeCollectionToCurrency(
        id, guardedResponder(
                [this](const server::Result&) {
                    // The listener is called before completion, because the completion callback
                    // resets it.
                    if (listener_) {
                        listener_->onExchangeCollectionComplete(collection_);
                    }
                    dispatchComplete(true);
                },
                [this](const server::OperationError& e) {
                    log_->error("collection exchange error, {0}, model: {1}", e.what(), collection_->id());
                    fail();
                },
                [this] {
                    log_->error("collection exchange time out, model: {0}", collection_->id());
                    fail();
                }));
}

// Shared end of the error and time-out paths. The listener hears first, then the player is
// prompted, and completion comes last.
void ExchangeCollectionCommand::fail() {
    if (listener_) {
        listener_->onExchangeCollectionError(collection_);
    }
    // The inner call turns the collection's name key into text, which the outer phrase takes as
    // its argument.
    prompts_->showPrompt(
        texts_->getPhrase("prompt.collections.exchangeError", texts_->getPhrase(collection_->nameLocaleId)));
    dispatchComplete(false);
}

}  // namespace qx::rewards
