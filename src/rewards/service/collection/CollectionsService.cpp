/*
 * Holds the table of configured collections and combines it with what the server says about a
 * user. The table is filled by setCollectionConfig; later a user's reply passes through the result
 * processor into collectionsOf, which writes the amounts onto clones rather than onto the table's
 * own entries. Pushed items take another path: they go to the signed-in user's model, whose events
 * are then turned into notifications. A user's collections are therefore complete only if the
 * table was built before the reply is processed.
 */
#include "rewards/service/collection/CollectionsService.h"

#include <stdexcept>

#include "rewards/RewardsCommand.h"
#include "rewards/RewardsNeighbours.h"
#include "users/UserEvent.h"
#include "users/currency/ICurrencyService.h"
#include "users/profile/UserApplicationModel.h"
#include "users/rewards/UserRewardsModels.h"

namespace qx::rewards {

namespace {

// Turns the raw reply into a Collections before the responder sees it. It keeps a plain reference,
// so the service has to outlive the request.
class GetUserCollectionResultProcessor final : public server::IResultProcessor {
public:
    explicit GetUserCollectionResultProcessor(const CollectionsService& service) : service_(service) {}
    server::Result apply(const server::Result& value) override {
        const auto* reply = value.get<UserCollectionConfigContract>();
        if (reply == nullptr) {
            throw std::invalid_argument("not a user collections record");
        }
        return service_.collectionsOf(*reply);
    }

private:
    const CollectionsService& service_;
};

}  // namespace

// The push handler captures this, so the service must stay at the same address for as long as the
// handler can be called.
CollectionsService::CollectionsService(Services services) : s_(std::move(services)) {
    item_ = server::ResultHandler([this](const server::Result& r) { onCollectionItem(r); });
}

void CollectionsService::loadCollectionsConfig(double timeOutSeconds,
                                               std::shared_ptr<server::IResponder> responder) {
    sendRequest(s_.provider, responder, [&](server::IPokerUserProvider& p) {
        return p.getCollectionsConfig().setResultClassType<CollectionConfigContract>().timeOut(
            timeOutSeconds);
    });
}

void CollectionsService::setCollectionConfig(const std::vector<CollectionContract>& collectionsList) {
    // A rerun after a build that stopped part-way starts afresh, so no entry is doubled.
    table_.clear();
    for (const auto& record : collectionsList) {
        // Only a missing item list stops the build; an empty one is accepted. If the second of
        // three records has none, the table keeps the first alone, and configReady_ stays false on
        // a first build.
        if (!record.items) {
            s_.logger->error("error validate or create collections config: {0}",
                             "collection " + std::to_string(record.id) + " has no items");
            return;
        }
        std::vector<std::shared_ptr<CollectionItemModel>> items;
        for (const auto& item : *record.items) {
            // Item name keys are given a prefix here, so "rose" becomes
            // "common.collectionItems.rose", whereas the collection's own keys below are used as
            // they come.
            items.push_back(std::make_shared<CollectionItemModel>(
                item.id, item.name, item.itemIconURL, "common.collectionItems." + item.nameLocaleId));
        }
        auto model = std::make_shared<CollectionModel>(record.id, record.name, std::move(items));
        model->descriptionLocaleId = record.descriptionLocaleId;
        model->nameLocaleId = record.nameLocaleId;
        if (s_.currencies) {
            // A currency that yields no reward leaves the model's default in place, and the
            // collection is still added.
            if (auto reward = s_.currencies->getCurrency(record.rewardCurrency, record.rewardAmount)) {
                model->currency = *reward;
            }
        }
        table_.push_back(std::move(model));
    }
    configReady_ = true;
}

CollectionsService::Collections CollectionsService::getCopyCollections() const {
    Collections copies;
    copies.reserve(table_.size());
    for (const auto& collection : table_) {
        copies.push_back(collection->clone());
    }
    return copies;
}

CollectionsService::Collections CollectionsService::collectionsOf(
    const UserCollectionConfigContract& reply) const {
    // Starting from the full table means a user who owns nothing still gets every configured
    // collection.
    auto copies = getCopyCollections();
    if (!reply.collections) {
        return copies;
    }
    for (const auto& owned : *reply.collections) {
        std::shared_ptr<CollectionModel> copy;
        for (const auto& c : copies) {
            if (c->id() == owned.id) {
                copy = c;
                break;
            }
        }
        // A collection the table does not know, or one sent without items, is passed over; its
        // copy, if there is one, keeps the amounts it was cloned with.
        if (!copy || !owned.items) {
            continue;
        }
        for (const auto& item : *owned.items) {
            if (auto mine = copy->getCollectionItemById(item.id)) {
                // Clamped before the cast, because -1 as an unsigned 32-bit number would be
                // 4294967295; it becomes 0 instead.
                mine->setAmount(static_cast<std::uint32_t>(std::max(0, item.amount)));
            }
        }
    }
    return copies;
}

void CollectionsService::getUserCollections(const std::string& globalUserId,
                                            std::shared_ptr<server::IResponder> responder) {
    sendRequest(s_.provider, responder, [&](server::IPokerUserProvider& p) {
        return p.getUserCollections(globalUserId)
            .setResultClassType<UserCollectionConfigContract>()
            .setResultProcessor(std::make_shared<GetUserCollectionResultProcessor>(*this))
            .timeOut(5);
    });
}

void CollectionsService::subscribeOnGetCollectionItem() {
    // The listeners capture this pointer by value and do not need the service itself. It may be
    // null, in which case the events are ignored.
    auto notifications = s_.notifications;
    itemAdded_.listen(*s_.me, UserEvent::ON_COLLECTION_ITEM_ADDED, [notifications](events::Event& e) {
        const auto* data = dataOf<CollectionItemData>(e);
        if (notifications && data && data->collectionItemModel) {
            notifications->addOnCollectionItem(data->collectionItemModel);
        }
    });
    fullCompleted_.listen(*s_.me, UserEvent::ON_COLLECTION_FULL_COMPLETED, [notifications](events::Event& e) {
        const auto* data = dataOf<CollectionItemData>(e);
        if (notifications && data && data->collectionModel) {
            notifications->addOnCollectionFull(data->collectionModel);
        }
    });
    // The model's listeners above are in place even without a provider; only the server push is
    // left out.
    if (!s_.provider) {
        return;
    }
    s_.provider->getCollectionItemListener()
        .addResultHandler(item_)
        .setResultClassType<CollectionItemPrizeContract>()
        .execute();
}

void CollectionsService::onCollectionItem(const server::Result& result) {
    const auto* record = result.get<CollectionItemPrizeContract>();
    // A push of another type or without an item is logged and dropped before it can touch the
    // user's model.
    if (record == nullptr || !record->userCollectionItem) {
        s_.logger->error("collection item, invalid contract: {0}", result.toString());
        return;
    }
    s_.me->onCollectionItem(record->collectionId, record->userCollectionItem->id);
}

void CollectionsService::exchangeCollectionToCurrency(std::int32_t collectionId,
                                                      std::shared_ptr<server::IResponder> responder) {
    sendRequest(s_.provider, responder, [&](server::IPokerUserProvider& p) {
        return p.exchangeCollectionToCurrency(collectionId).timeOut(5);
    });
}

std::optional<std::string> CollectionsService::getNameLocaleIdCollection(
    const CollectionItemModel& item) const {
    for (const auto& collection : table_) {
        // Matches by name, not by id, and the first hit in configured order wins if two
        // collections hold an item of the same name.
        if (collection->getCollectionItemByName(item.name())) {
            return collection->nameLocaleId;
        }
    }
    return std::nullopt;
}

}  // namespace qx::rewards
