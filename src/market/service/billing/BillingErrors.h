#pragma once

#include <string>

#include "core/errors/DataError.h"

namespace qx::market {

// A failed purchase. CANCEL: the player cancelled; PENDING: the store holds the
// payment for later (the pending run finishes it).
class PurchaseError : public DataError {
public:
    static constexpr int CANCEL = -1;
    static constexpr int PENDING = -2;

    explicit PurchaseError(const std::string& message = {}, int id = 0) : DataError(id, nullptr, message) {}
    bool isCanceled() const { return errorID() == CANCEL; }
    bool isPending() const { return errorID() == PENDING; }
};

// A store failure on Android. IS_NOT_SUPPORTED: billing is not on the device.
class PlayMarketBillingError : public DataError {
public:
    static constexpr int IS_NOT_SUPPORTED = -1000;

    explicit PlayMarketBillingError(const std::string& message = "Market error", int id = 0)
        : DataError(id, nullptr, message) {}
};

// The response codes of the Play store's billing.
struct PlayMarketBillingResponseCodes {
    static constexpr int OK = 0;
    static constexpr int USER_CANCELED = 1;
    static constexpr int SERVICE_UNAVAILABLE = 2;
    static constexpr int BILLING_UNAVAILABLE = 3;
    static constexpr int ITEM_UNAVAILABLE = 4;
    static constexpr int DEVELOPER_ERROR = 5;
    static constexpr int ERROR = 6;
    static constexpr int ITEM_ALREADY_OWNED = 7;
    static constexpr int ITEM_NOT_OWNED = 8;
};

}  // namespace qx::market
