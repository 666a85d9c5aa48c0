/*
 * Describes collections, their items and their reward, for the configuration, for the user's own
 * amounts and for a newly won item. The same structs serve all of these, so a full description and
 * a bare id with amounts have one shape. That is why many fields are marked mayBeAbsent, and a
 * reader must know which reply a record came from before relying on them.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "server/records/Record.h"

namespace qx::rewards {

struct CollectionItemContract {
    std::int32_t id = 0;
    std::string name;
    std::string itemIconURL;
    std::string nameLocaleId;
    // Starts at 0, so a missing amount looks the same as a real 0.
    std::int32_t amount = 0;
    static constexpr auto fields() {
        using R = CollectionItemContract;
        return std::tuple{server::records::field("id", &R::id),
                          server::records::field("name", &R::name).mayBeAbsent(),
                          server::records::field("itemIconURL", &R::itemIconURL).mayBeAbsent(),
                          server::records::field("nameLocaleId", &R::nameLocaleId).mayBeAbsent(),
                          server::records::field("amount", &R::amount).mayBeAbsent()};
    }
};

struct CollectionContract {
    // Its key is "collectionId", while an item's id uses the key "id".
    std::int32_t id = 0;
    std::string descriptionLocaleId;
    // Not marked mayBeAbsent, as both the configuration and the user's reply carry items.
    std::optional<std::vector<CollectionItemContract>> items;
    std::string name;
    std::string nameLocaleId;
    // NaN shows that no reward was read. rewardCurrency starts at 0 and cannot show this, so test
    // the amount.
    double rewardAmount = std::numeric_limits<double>::quiet_NaN();
    std::int32_t rewardCurrency = 0;
    static constexpr auto fields() {
        using R = CollectionContract;
        return std::tuple{
            server::records::field("collectionId", &R::id),
            server::records::field("descriptionLocaleId", &R::descriptionLocaleId).mayBeAbsent(),
            server::records::field("items", &R::items),
            server::records::field("name", &R::name).mayBeAbsent(),
            server::records::field("nameLocaleId", &R::nameLocaleId).mayBeAbsent(),
            server::records::field("rewardAmount", &R::rewardAmount).mayBeAbsent(),
            server::records::field("rewardCurrency", &R::rewardCurrency).mayBeAbsent()};
    }
};

// The reply of "getCollectionsConfig".
struct CollectionConfigContract {
    std::optional<std::vector<CollectionContract>> collectionsList;
    static constexpr auto fields() {
        using R = CollectionConfigContract;
        return std::tuple{server::records::field("collectionsList", &R::collectionsList)};
    }
};

// The reply of "getUserCollections": of each collection its id and its items' amounts.
struct UserCollectionConfigContract {
    // The key differs from the configuration's "collectionsList". Names may be missing here, so
    // match collections and items to the configuration by id.
    std::optional<std::vector<CollectionContract>> collections;
    static constexpr auto fields() {
        using R = UserCollectionConfigContract;
        return std::tuple{server::records::field("collections", &R::collections)};
    }
};

// Push 6: an item won.
struct CollectionItemPrizeContract {
    std::int32_t collectionId = 0;
    // Test it before reading the item; collectionId alone does not tell what was won.
    std::optional<CollectionItemContract> userCollectionItem;
    static constexpr auto fields() {
        using R = CollectionItemPrizeContract;
        return std::tuple{server::records::field("collectionId", &R::collectionId),
                          server::records::field("userCollectionItem", &R::userCollectionItem)};
    }
};

}  // namespace qx::rewards
