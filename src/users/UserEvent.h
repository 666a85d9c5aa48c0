/*
 * Names the event types by which user data is requested, answered and announced. A request goes
 * out on the application-wide dispatcher, and the answer comes back on the user model concerned,
 * so a screen listens to the user it shows and need not sort out answers for others. Load requests
 * carry a UserRequestData, which names the user and the object to be answered. The strings are the
 * types that dispatchers match on, so two constants used on one dispatcher must not share a value.
 */
#pragma once

#include <memory>
#include <string>

#include "core/events/DataEvent.h"

namespace qx {

// A declaration is enough for the shared pointer below; code that looks inside a user must include
// the full class.
class UserBaseModel;

// The event class of user data: requests on the application-wide dispatcher,
// answers raised on the user model itself, and two notices for screens.
class UserEvent : public DataEvent {
public:
    using DataEvent::DataEvent;
    // Names UserEvent explicitly, so a copy keeps this class and a cast to it still holds.
    std::unique_ptr<events::Event> clone() const override { return cloneAs<UserEvent>(); }

    // Requests.
    static constexpr const char* GET_USER_AVATAR_MODEL = "get_user_avatar_model";
    static constexpr const char* GET_USER_PROFILE_MODEL = "get_user_profile_model";
    static constexpr const char* GET_FULL_USER_PROFILE = "get_full_user_profile";
    static constexpr const char* UNLOCK_SOCIAL_PROFILE = "unlock_social_profile";
    // Neither this request nor the anonymity one below has answer types of its own in this class.
    static constexpr const char* ON_USER_CHANGE_NICKNAME_REQUEST = "on_user_change_nickname_request";
    static constexpr const char* ON_USER_CHANGE_ANONYMITY_REQUEST = "on_user_change_anonymity_request";
    static constexpr const char* GET_USER_ACHIEVEMENTS = "get_user_achievements";
    static constexpr const char* GET_USER_GIFTS = "get_user_gifts";
    // This request, like sending and deleting a gift below, has no result and error pair here;
    // ON_GIFT_ADDED is the only other gift type outside the pair for loading gifts.
    static constexpr const char* SUBSCRIBE_ON_ACCEPT_GIFT = "subscribe_on_accept_gift";
    static constexpr const char* SEND_GIFT = "send_gift";
    static constexpr const char* DELETE_USER_GIFT = "delete_user_gift";
    static constexpr const char* GET_USER_COLLECTIONS = "get_user_collections";
    static constexpr const char* ON_EXCHANGE_COLLECTIONS = "on_exchange_collections";
    static constexpr const char* GET_USER_CURRENCIES = "get_user_currencies";
    // Exchanging a currency has no answer pair here, unlike exchanging collections, which has a
    // complete and an error type.
    static constexpr const char* EXCHANGE_CURRENCY = "exchange_currency";
    static constexpr const char* BECOME_VIP = "become_vip";
    static constexpr const char* GET_USER_RESPECTS = "get_user_respects";
    static constexpr const char* GET_AVAILABLE_RESPECTS = "get_available_respects";
    static constexpr const char* SEND_RESPECT = "send_respect";
    // The value is in upper case, unlike the other requests. It also differs from its result only
    // by the suffix, and since both travel on the same dispatcher, that suffix is what keeps a
    // listener for the result from hearing the request.
    static constexpr const char* ON_GET_USERS_ONLINE = "ON_GET_USERS_ONLINE";

    // Notices on the application-wide dispatcher.
    static constexpr const char* ON_GET_USERS_ONLINE_RESULT = "ON_GET_USERS_ONLINE_RESULT";
    static constexpr const char* RESPECT_RECEIVED = "respect_received";

    // Answers on the user model.
    static constexpr const char* ON_GET_USER_AVATAR_MODEL_RESULT = "on_get_user_avatar_model_result";
    // Loads are answered by one of two types, so a listener that waits for an end must attach to
    // both the result and the error.
    static constexpr const char* ON_GET_USER_AVATAR_MODEL_ERROR = "on_get_user_avatar_model_error";
    static constexpr const char* ON_GET_USER_PROFILE_MODEL_RESULT = "on_get_user_profile_model_result";
    static constexpr const char* ON_GET_USER_PROFILE_MODEL_ERROR = "on_get_user_profile_model_error";
    static constexpr const char* ON_GET_FULL_USER_PROFILE_RESULT = "on_get_full_user_profile_result";
    static constexpr const char* ON_GET_FULL_USER_PROFILE_ERROR = "on_get_full_user_profile_error";
    static constexpr const char* ON_UNLOCK_SOCIAL_RESULT = "on_unlock_social_result";
    static constexpr const char* ON_UNLOCK_SOCIAL_ERROR = "on_unlock_social_error";
    // From here on, the loads of achievements, gifts, collections, currencies and respects end in
    // RESPONSE_COMPLETE or RESPONSE_ERROR instead of RESULT or ERROR. Take the name from this list
    // rather than deriving it from the request.
    static constexpr const char* ON_USER_ACHIEVEMENTS_RESPONSE_COMPLETE =
        "on_user_achievements_response_complete";
    static constexpr const char* ON_USER_ACHIEVEMENTS_RESPONSE_ERROR = "on_user_achievements_response_error";
    // Stands outside the pair above: it has no error counterpart, and the same holds for
    // ON_GIFT_ADDED and the two notices about collection items and completed collections.
    static constexpr const char* ON_USER_NEW_ACHIEVEMENT = "on_user_new_achievement";
    static constexpr const char* ON_USER_GIFTS_RESPONSE_COMPLETE = "on_user_gifts_response_complete";
    static constexpr const char* ON_USER_GIFTS_RESPONSE_ERROR = "on_user_gifts_response_error";
    static constexpr const char* ON_GIFT_ADDED = "on_gift_added";
    static constexpr const char* ON_USER_COLLECTIONS_RESPONSE_COMPLETE =
        "on_user_collections_response_complete";
    static constexpr const char* ON_USER_COLLECTIONS_RESPONSE_ERROR = "on_user_collections_response_error";
    static constexpr const char* ON_COLLECTION_ITEM_ADDED = "on_collection_item_added";
    static constexpr const char* ON_COLLECTION_FULL_COMPLETED = "on_collection_full_completed";
    // Answers ON_EXCHANGE_COLLECTIONS, whose name also begins with ON_ although it is a request;
    // the suffix tells them apart.
    static constexpr const char* ON_EXCHANGE_COLLECTIONS_COMPLETE = "on_exchange_collections_complete";
    static constexpr const char* ON_EXCHANGE_COLLECTIONS_ERROR = "on_exchange_collections_error";
    static constexpr const char* ON_USER_CURRENCIES_RESPONSE_COMPLETE =
        "on_user_currencies_response_complete";
    static constexpr const char* ON_USER_CURRENCIES_RESPONSE_ERROR = "on_user_currencies_response_error";
    static constexpr const char* ON_USER_RESPECTS_RESPONSE_COMPLETE = "on_user_respects_response_complete";
    static constexpr const char* ON_USER_RESPECTS_RESPONSE_ERROR = "on_user_respects_response_error";
    static constexpr const char* ON_GET_AVAILABLE_RESPECTS_RESPONSE_COMPLETE =
        "on_get_available_respects_response_complete";
    static constexpr const char* ON_GET_AVAILABLE_RESPECTS_RESPONSE_ERROR =
        "on_get_available_respects_response_error";
};

// The data of a load request: the user it is about and the object the command
// answers. Either of the first two may be left empty where the request does not
// name it.
template <class Listener>
struct UserRequestData {
    // Shared, so the user model stays alive as long as the request data does.
    std::shared_ptr<UserBaseModel> user;
    // Lets a request name a user by id when no model is at hand.
    std::string globalUserId;
    // The data reaches a command as const through UserCommand::eventData, while executeForListener
    // takes a reference it can reset. A command therefore has to copy this pointer into a field of
    // its own first, and that field must last until the command completes.
    std::shared_ptr<Listener> listener;
};

}  // namespace qx
