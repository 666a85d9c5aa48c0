/*
 * Gives analytics events and their parameters one shared spelling, so that code sending them need
 * not repeat the texts. The nested structs hold no data and serve only as scopes, as in
 * AnalyticsData::EVENT::LOGIN. An event constant can be passed straight to logEventWith, which
 * takes a std::string. The texts are what leaves the program: renaming a constant is harmless to
 * reports, but changing its text makes the analytics service see a different event or parameter.
 */
#pragma once

namespace qx::device {

// The names of analytics events and of their parameters and user properties.
struct AnalyticsData {
    // These are plain character pointers, so == between two of them compares addresses; compare
    // through std::string or std::string_view instead.
    struct EVENT {
        static constexpr const char* LOGIN = "login";
        static constexpr const char* SEND_GIFT = "send_gift";
        // Begins with the whole text of SEND_GIFT, so a filter by prefix on "send_gift" catches
        // both events, while an exact match keeps them apart.
        static constexpr const char* SEND_GIFT_ALL = "send_gift_all";
        // Paid and free use are two separate events here, told apart by the ending of the name, so
        // a total needs both.
        static constexpr const char* PROFILE_UNLOCK_PAY = "profile_unlock_pay";
        static constexpr const char* PROFILE_UNLOCK_FREE = "profile_unlock_free";
        static constexpr const char* CHANGE_NICKNAME_PAY = "change_nickname_pay";
        static constexpr const char* CHANGE_NICKNAME_FREE = "change_nickname_free";
        static constexpr const char* PLAY_AUTOMATE_GAME = "play_automate_game";
        // Sent as "play_spin_game_" followed by the wheel type.
        static constexpr const char* PLAY_SPIN_GAME = "play_spin_game";
        // Does not begin with "play_spin_game", so a filter on that prefix finds the wheel types
        // but not this event.
        static constexpr const char* PLAY_MINI_SPIN_GAME = "play_mini_spin_game";
        static constexpr const char* PLAY_CARD_GAME = "play_card_game";
        static constexpr const char* CURRENCY_EXCHANGE = "currency_exchange";
        static constexpr const char* OPEN_REWARDED_VIDEO_LOBBY = "open_rewarded_video_lobby";
        static constexpr const char* OPEN_REWARDED_VIDEO_MARKET = "open_rewarded_video_market";
        static constexpr const char* SHOW_TOP = "show_top";
        static constexpr const char* BUY_VIP = "buy_vip";
        static constexpr const char* OPEN_MINI_GAME = "open_mini_game";
        static constexpr const char* CLICK_TABLES_LOBBY = "click_tables_lobby";
        static constexpr const char* CLICK_VIDEO_TABLES_LOBBY = "click_video_tables_lobby";
        static constexpr const char* CLICK_PLAY_GAME_LOBBY = "click_play_game_lobby";
        static constexpr const char* CLICK_TOURNEY_LOBBY = "click_tourney_lobby";
        static constexpr const char* PRIVATE_CHAT_SEND_PAY = "private_chat_send_pay";
        static constexpr const char* PRIVATE_CHAT_SEND_FREE = "private_chat_send_free";
        static constexpr const char* OPEN_MARKET_BOTTOM_LOBBY = "open_market_bottom_lobby";
        static constexpr const char* OPEN_MARKET_TOP_LOBBY = "open_market_top_lobby";
        static constexpr const char* OPEN_MARKET_GAME_AVATAR = "open_market_game_avatar";
        static constexpr const char* OPEN_MARKET_GAME_SIDE_PANEL = "open_market_game_side_panel";
        static constexpr const char* OPEN_VIDEO_PANEL = "open_video_panel";
        static constexpr const char* NOT_ENOUGH_CHIPS = "not_enough_chips";
        // Shares its beginning with NOT_ENOUGH_CHIPS; only an exact match separates the two.
        static constexpr const char* NOT_ENOUGH_CHIPS_ON_MINI_GAMES = "not_enough_chips_on_mini_games";
    };
    // Keys that go with an event's values. Several are close in wording, such as ID, ITEM_ID and
    // SOCIAL_ID, yet each is a key of its own.
    struct PARAM {
        static constexpr const char* REALM = "realm";
        static constexpr const char* SOCIAL_NET_TYPE = "social_net_type";
        static constexpr const char* SOCIAL_ID = "social_id";
        // The text is not the constant's name in small letters, as it is for its neighbours, so
        // search reports for "global_user_id", not "guid".
        static constexpr const char* GUID = "global_user_id";
        static constexpr const char* STAGE_VERSION = "stage_version";
        static constexpr const char* ID = "id";
        static constexpr const char* LEVEL = "level";
        static constexpr const char* PRICE = "price";
        static constexpr const char* CATEGORY = "category";
        static constexpr const char* VALUE = "value";
        static constexpr const char* QUANTITY = "quantity";
        static constexpr const char* INDEX = "index";
        static constexpr const char* CURRENCY = "currency";
        static constexpr const char* SUCCESS = "success";
        static constexpr const char* ITEM_NAME = "item_name";
        static constexpr const char* LOCATION = "location";
        static constexpr const char* ITEM_ID = "item_id";
        static constexpr const char* IS_FREE = "is_free";
    };
};

}  // namespace qx::device
