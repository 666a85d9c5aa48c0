/*
 * Keeps a user's balances and respects up to date from loads and from direct updates. A load sets
 * its in-flight mark and raises a request with the model itself as listener; the callback clears
 * the mark, stores the data and replies on the owner. Direct updates are checked first, throw on a
 * bad value, and are announced by the model's own signals instead of the owner's events.
 */
#include "users/currency/UserCurrenciesModel.h"

#include <cmath>

#include "core/utils/StringUtil.h"

namespace qx {

void UserCurrenciesModel::getCurrencies() {
    // A call during a running load sends nothing, and its caller hears the reply of that load.
    // shared_from_this() needs the model to be held by a shared_ptr already; the share it gives
    // keeps the model alive until the command lets go.
    startLoad(inFlight_, UserEvent::GET_USER_CURRENCIES,
              UserRequestData<IGetUserCurrencyListener>{ownerShared(), ownerId(), shared_from_this()});
}

void UserCurrenciesModel::onGetUserCurrencyComplete(const std::vector<Currency>* currencies) {
    // Cleared before the reply, so whoever hears the reply can start the next load at once.
    inFlight_ = false;
    if (currencies == nullptr) {
        // A refused answer still ends the load with a reply, so nobody waits for ever.
        logger().error("get currencies error, globalUserId: {0}, error: {1}", ownerId(), INVALID_RESULT);
        reply(UserEvent::ON_USER_CURRENCIES_RESPONSE_ERROR);
        return;
    }
    // Builds new objects and leaves the old ones alone: a Currency pointer taken before this load
    // keeps its old amount and gets no further updates.
    std::vector<std::shared_ptr<Currency>> list;
    list.reserve(currencies->size());
    for (const Currency& c : *currencies) {
        list.push_back(std::make_shared<Currency>(c));
    }
    currencies_ = std::move(list);
    isReady_ = true;
    reply(UserEvent::ON_USER_CURRENCIES_RESPONSE_COMPLETE);
}

void UserCurrenciesModel::onGetUserCurrencyError(const Error& error) {
    // The balances and isReady_ stay as they were, so a failed reload does not lose an earlier
    // good list.
    inFlight_ = false;
    logger().error("get currencies error, globalUserId: {0}, error: {1}", ownerId(), error.what());
    reply(UserEvent::ON_USER_CURRENCIES_RESPONSE_ERROR);
}

void UserCurrenciesModel::update(std::int32_t id, double amount) {
    // NaN needs its own test, as NaN < 0 is false. Zero is accepted.
    if (std::isnan(amount) || amount < 0) {
        throw Error("Invalid currency amount " + StringUtil::numberText(amount));
    }
    // Only a currency already in the list can be updated. Before the first load the list is empty,
    // so every id is refused.
    const auto currency = getCurrencyById(id);
    if (!currency) {
        throw Error("Invalid currency id " + std::to_string(id));
    }
    // Changed in place, so holders of this pointer see the new amount even while announcements are
    // held back. The signal fires even when the amount is the same as before.
    currency->amount = amount;
    if (isUpdateEnabled_) {
        signal_.emit(currency);
    }
}

std::shared_ptr<Currency> UserCurrenciesModel::getCurrencyById(std::int32_t id) const {
    for (const auto& c : currencies_) {
        if (c->id == id) {
            return c;
        }
    }
    return nullptr;
}

void UserCurrenciesModel::setIsUpdateEnabled(bool value) {
    // Setting the same value again does nothing, so a second "on" does not announce the list
    // twice.
    if (value == isUpdateEnabled_) {
        return;
    }
    isUpdateEnabled_ = value;
    if (value && signal_.exists()) {
        // A copy: a listener may start a load that replaces the list.
        const auto list = currencies_;
        for (const auto& c : list) {
            signal_.emit(c);
        }
    }
}

void UserCurrenciesModel::destroy() {
    // Drops the owner first, so nothing that follows can raise an event on it.
    UserSubModel::destroy();
    currencies_.clear();
    signal_.reset();
}

void UserRespectsModel::getRespects() {
    startLoad(inFlight_, UserEvent::GET_USER_RESPECTS,
              UserRequestData<IGetUserRespectsListener>{ownerShared(), ownerId(), shared_from_this()});
}

void UserRespectsModel::getAvailableRespects() {
    startLoad(
        availableInFlight_, UserEvent::GET_AVAILABLE_RESPECTS,
        UserRequestData<IGetUserAvailableRespectsListener>{ownerShared(), ownerId(), shared_from_this()});
}

void UserRespectsModel::sendRespect() {
    if (owner() != nullptr) {
        // Sends the owner itself as data, with no listener and no in-flight mark, so each call
        // raises its own request.
        dispatchRequest(UserEvent::SEND_RESPECT, ownerShared());
    }
}

void UserRespectsModel::onGetUserRespectsComplete(double amount) {
    try {
        // The signal fires inside this call, while the in-flight mark is still set and, on the
        // first load, isReady() is still false. A refused amount takes the error path and returns,
        // so the owner hears one reply and not two.
        update(amount);
    } catch (const Error& e) {
        onGetUserRespectsError(e);
        return;
    }
    inFlight_ = false;
    isReady_ = true;
    reply(UserEvent::ON_USER_RESPECTS_RESPONSE_COMPLETE);
}

void UserRespectsModel::onGetUserRespectsError(const Error& error) {
    inFlight_ = false;
    logger().error("get respects error, globalUserId: {0}, error: {1}", ownerId(), error.what());
    reply(UserEvent::ON_USER_RESPECTS_RESPONSE_ERROR);
}

void UserRespectsModel::onGetUserAvailableRespectsComplete(double amount) {
    // Same course as the respects load, but with its own mark and without touching isReady_.
    try {
        updateAvailableRespectsAmount(amount);
    } catch (const Error& e) {
        onGetUserAvailableRespectsError(e);
        return;
    }
    availableInFlight_ = false;
    reply(UserEvent::ON_GET_AVAILABLE_RESPECTS_RESPONSE_COMPLETE);
}

void UserRespectsModel::onGetUserAvailableRespectsError(const Error& error) {
    availableInFlight_ = false;
    logger().error("get available respects error, globalUserId: {0}, error: {1}", ownerId(), error.what());
    reply(UserEvent::ON_GET_AVAILABLE_RESPECTS_RESPONSE_ERROR);
}

namespace {
// Stores a count that is a number of at least 0; fires only on a change.
void setCount(double& field, double value, const char* refusal, LazySignal<>& signal) {
    if (std::isnan(value) || value < 0) {
        throw Error(refusal + StringUtil::numberText(value));
    }
    // A field starts as NaN, so the first count fires even if it is 0. After that, 5 following 5
    // is silent and 4 following 5 fires.
    if (std::isnan(field) || field != value) {
        // Stored before the signal, so that a listener reading the amount gets the new one.
        field = value;
        signal.emit();
    }
}
}  // namespace

void UserRespectsModel::update(double amount) {
    setCount(amount_, amount, "Invalid respects amount ", respectsSignal_);
}

void UserRespectsModel::updateAvailableRespectsAmount(double amount) {
    setCount(availableAmount_, amount, "Invalid available respects amount ", availableSignal_);
}

void UserRespectsModel::destroy() {
    UserSubModel::destroy();
    respectsSignal_.reset();
    availableSignal_.reset();
}

}  // namespace qx
