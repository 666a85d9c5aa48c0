/*
 * Gives the start-up, network, sign-in, language and navigation signals one event class, told
 * apart by the type text. A sender picks one of the constants and may add data; a listener
 * registers under the same constant. The class adds no fields to its base, so what an event
 * carries travels in its type, data and two flags.
 */
#pragma once

#include <memory>
#include <string>

#include "core/events/DataEvent.h"

namespace qx {

// The application's life-cycle event on the application-wide dispatcher.
class ApplicationEvent : public DataEvent {
public:
    static constexpr const char* INIT_APPLICATION = "init_application";
    static constexpr const char* INIT_APPLICATION_COMPLETE = "init_application_complete";
    static constexpr const char* INIT_APPLICATION_ERROR = "init_application_error";
    static constexpr const char* INIT_APPLICATION_TRY_AGAIN = "init_application_try_again";
    static constexpr const char* LOAD_PROGRESS = "load_progress";
    // The two check types have texts of their own, apart from the network_state pair below, so a
    // listener for one pair hears nothing of the other.
    static constexpr const char* CHECK_NETWORK_IS_CONNECTED = "check_network_is_connected";
    static constexpr const char* CHECK_NETWORK_NOT_CONNECTED = "check_network_not_connected";
    static constexpr const char* SHOW_SOCIAL_AUTH_PANEL = "show_social_auth_panel";
    static constexpr const char* ON_USER_SOCIAL_CHANGE = "on_user_social_change";
    static constexpr const char* SOCIAL_COMPLETE_AUTH = "social_complete_auth";
    static constexpr const char* SOCIAL_ERROR_AUTH = "social_error_auth";
    static constexpr const char* SOCIAL_CANCEL_AUTH = "social_cancel_auth";
    static constexpr const char* CREATE_LOBBY = "create_lobby";
    static constexpr const char* CREATE_GAME = "create_game";
    // The text does not follow the constant's name, so a search of logs by type must look for
    // init_application_preloader.
    static constexpr const char* CREATE_PRELOADER = "init_application_preloader";
    static constexpr const char* INIT_MAIN_VIEW_CONTAINER_COMPLETE = "init_main_view_container_complete";
    static constexpr const char* NETWORK_NOT_CONNECTED = "network_state_not_connected";
    static constexpr const char* NETWORK_CONNECTED = "network_state_connected";
    static constexpr const char* TRY_TO_RECONNECT_AGAIN = "try_to_reconnect_again";
    static constexpr const char* SHOW_NETWORK_ERROR_VIEW = "show_network_error_view";
    static constexpr const char* HIDE_NETWORK_ERROR_VIEW = "hide_network_error_view";
    static constexpr const char* LEAVE_GAME = "leave_game";
    static constexpr const char* GET_USER_TOP = "get_user_top";
    static constexpr const char* ON_USER_TOP_RESPONSE = "on_user_top_response";
    static constexpr const char* CHANGE_LANGUAGE = "change_language";
    static constexpr const char* ON_LANGUAGE_CHANGED = "on_language_changed";
    static constexpr const char* GOTO_FRIEND_TABLE = "goto_friend_table";
    static constexpr const char* RECONNECT_COMPLETE = "reconnect_complete";

    // By default the event does not bubble and cannot be cancelled.
    explicit ApplicationEvent(std::string type, EventData data = {}, bool bubbles = false,
                              bool cancelable = false)
        : DataEvent(std::move(type), std::move(data), bubbles, cancelable) {}

    // Names this class so that the copy keeps its own toString; a subclass must override it again
    // or its copies become plain ApplicationEvents.
    std::unique_ptr<events::Event> clone() const override { return cloneAs<ApplicationEvent>(); }
    // Headed "MainEvent", as the log has always named it.
    std::string toString() const override;
};

}  // namespace qx
