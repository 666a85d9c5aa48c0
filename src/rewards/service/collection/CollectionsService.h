#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/logging/ILogger.h"
#include "rewards/model/ModelListener.h"
#include "rewards/model/collection/CollectionRecords.h"
#include "rewards/service/RewardServices.h"
#include "server/IResponder.h"
#include "server/Result.h"
#include "server/providers/IPokerUserProvider.h"
#include "users/rewards/CollectionModel.h"

namespace qx::rewards {

// The configured collections, the users' collection loads, the exchange and the item push.
class CollectionsService {
public:
    using Services = RewardServices;

    using Collections = std::vector<std::shared_ptr<CollectionModel>>;

    explicit CollectionsService(Services services);

    void loadCollectionsConfig(double timeOutSeconds, std::shared_ptr<server::IResponder> responder);
    // Builds the table afresh; a record that cannot be built stops the build there.
    void setCollectionConfig(const std::vector<CollectionContract>& collectionsList);
    bool configReady() const { return configReady_; }
    Collections getCopyCollections() const;
    // The copies with the reply's amounts, in configured order.
    Collections collectionsOf(const UserCollectionConfigContract& reply) const;
    // The responder receives a Collections.
    void getUserCollections(const std::string& globalUserId, std::shared_ptr<server::IResponder> responder);
    void subscribeOnGetCollectionItem();
    void exchangeCollectionToCurrency(std::int32_t collectionId,
                                      std::shared_ptr<server::IResponder> responder);
    // The name key of the configured collection holding an item of that name, or none.
    std::optional<std::string> getNameLocaleIdCollection(const CollectionItemModel& item) const;

    // One exchange per collection at a time: false while one waits for its reply.
    bool startExchange(std::int32_t collectionId) { return exchanging_.insert(collectionId).second; }
    void endExchange(std::int32_t collectionId) { exchanging_.erase(collectionId); }

private:
    void onCollectionItem(const server::Result& result);

    Services s_;
    Collections table_;
    bool configReady_ = false;
    std::set<std::int32_t> exchanging_;
    server::ResultHandler item_;
    ModelListener itemAdded_, fullCompleted_;
};

}  // namespace qx::rewards
