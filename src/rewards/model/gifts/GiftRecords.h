/*
 * Describes gifts from two sides: the catalogue of gifts for sale and the gifts a user owns. An
 * owned gift points to its catalogue entry by presentId, so the caption, icon and price come from
 * the catalogue, while the sender, message and dates come from the owned record.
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

// One gift of the catalogue.
struct GiftItemContract {
    std::int32_t presentId = 0;
    std::int32_t category = 0;
    std::string caption;
    std::string iconUrl;
    // May be absent and starts at 0, so a missing duration looks like a duration of 0.
    std::int32_t displayDurationH = 0;
    std::int32_t purchaseCurrency = 0;
    // NaN until a price is read. A test such as cost <= balance is false for NaN, whereas a
    // default of 0 would make the gift look free.
    double purchaseCost = std::numeric_limits<double>::quiet_NaN();
    // Starts as false, so a gift counts as hidden until its record says otherwise.
    bool visible = false;
    bool vip = false;
    static constexpr auto fields() {
        using R = GiftItemContract;
        return std::tuple{server::records::field("presentId", &R::presentId),
                          server::records::field("category", &R::category),
                          server::records::field("caption", &R::caption),
                          server::records::field("iconUrl", &R::iconUrl),
                          server::records::field("displayDurationH", &R::displayDurationH).mayBeAbsent(),
                          server::records::field("purchaseCurrency", &R::purchaseCurrency),
                          server::records::field("purchaseCost", &R::purchaseCost),
                          server::records::field("visible", &R::visible),
                          server::records::field("vip", &R::vip).mayBeAbsent()};
    }
};

// The reply of "getPresentsConfig".
struct GiftsConfigVectorContract {
    // An empty optional means no catalogue was read, which is not the same as a catalogue without
    // gifts.
    std::optional<std::vector<GiftItemContract>> presentsList;
    static constexpr auto fields() {
        using R = GiftsConfigVectorContract;
        return std::tuple{server::records::field("presentsList", &R::presentsList)};
    }
};

// A gift a user owns: an item of "getUserPresents" and the body of push 1.
struct UserGiftItemContract {
    // Names the owned copy, while presentId names the kind: two copies can share one presentId.
    std::int32_t id = 0;
    std::int32_t presentId = 0;
    std::int32_t visibility = 0;
    // This and the texts below may be absent, so readers must accept an empty sender, message or
    // date.
    std::string senderId;
    std::string nickname;
    std::string message;
    // Dates stay as text here; parsing them, and handling an empty one, is left to the reader.
    std::string creationDate;
    std::string displayTill;
    static constexpr auto fields() {
        using R = UserGiftItemContract;
        return std::tuple{server::records::field("id", &R::id),
                          server::records::field("presentId", &R::presentId),
                          server::records::field("visibility", &R::visibility).mayBeAbsent(),
                          server::records::field("senderId", &R::senderId).mayBeAbsent(),
                          server::records::field("nickname", &R::nickname).mayBeAbsent(),
                          server::records::field("message", &R::message).mayBeAbsent(),
                          server::records::field("creationDate", &R::creationDate).mayBeAbsent(),
                          server::records::field("displayTill", &R::displayTill).mayBeAbsent()};
    }
};

// The reply of "getUserPresents".
struct UserGiftsContract {
    // A plain vector marked mayBeAbsent, so it can be iterated without a test; a missing key and a
    // user without gifts look the same.
    std::vector<UserGiftItemContract> presents;
    static constexpr auto fields() {
        using R = UserGiftsContract;
        return std::tuple{server::records::field("presents", &R::presents).mayBeAbsent()};
    }
};

}  // namespace qx::rewards
