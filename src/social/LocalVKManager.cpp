/*
 * Signs a user in to VK through a web dialog and then sends API requests with the token obtained.
 * login() opens the dialog, and onComplete(), the error callback, the denial check and
 * cancelFromKeys() each close it before they report one event to the listener. A connector built
 * from a fresh or stored token serves the request methods through call(). A closed dialog is
 * parked in closed_ until the next login() or the end of the manager.
 */
#include "social/LocalVKManager.h"

#include <stdexcept>

#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "core/utils/StringUtil.h"
#include "social/VKAPIConnector.h"

namespace qx::social {

LocalVKManager::LocalVKManager(Settings settings, net::IHttpClient& http, sdk::WebViewFactory webViews,
                               PriorityKeyDownEventDispatcher* keys, CurrentDateTimeUtil& clock,
                               logging::LoggerPtr logger)
    : settings_(std::move(settings)),
      http_(http),
      webViews_(std::move(webViews)),
      keys_(keys),
      clock_(clock),
      logger_(std::move(logger)) {}

LocalVKManager::~LocalVKManager() {
    if (keys_) {
        keys_->removeEventListener(this);
    }
}

// An event sent while no listener is set is dropped, not queued, so the listener has to be in
// place before init() or login().
void LocalVKManager::send(const char* type, std::string data, std::optional<AuthSocialData> record) {
    if (listener_) {
        Listener listener = listener_;  // the listener may replace itself
        listener(VKEvent{type, std::move(record), std::move(data)});
    }
}

void LocalVKManager::init() {
    send(VKEvent::INIT_SUCCESS);
}

void LocalVKManager::initFromStoredData(const AuthSocialData& record) {
    // The connector comes first because the event is sent inside this call: a listener may request
    // the profile right from it.
    makeConnector(record.token.value_or(""));
    send(VKEvent::INIT_SUCCESS);
}

void LocalVKManager::makeConnector(const std::string& token) {
    connector_ =
        std::make_unique<VKAPIConnector>(http_, token, settings_.requestURI, settings_.apiVersion, logger_);
}

void LocalVKManager::login() {
    closed_.clear();
    if (keys_) {
        // Registered under this, the key by which closeDialog() and the destructor remove it. A
        // back key pressed with no dialog open is left alone.
        keys_->addEventListener(this, [this](KeyboardEvent& event) {
            if (event.isBack() && dialog_) {
                event.preventDefault();
                cancelFromKeys();
            }
        });
    }
    dialog_ = std::make_unique<OAuthConnector>(
        settings_.stage, webViews_, [this](const sdk::AccessTokenResult& result) { onComplete(result); },
        [this](const sdk::AccessTokenResult& result) {
            closeDialog();
            send(VKEvent::ON_LOGIN_ERROR, result.errorCode.value_or(""));
        });
    // Connected before getAccessToken() so that no address change is missed. The marker may stand
    // anywhere in the address, after a "?" as well as after a "#".
    dialog_->locationChanging().connect([this](const std::string& url) {
        if (url.find(DENIED_MARKER) != std::string::npos) {
            closeDialog();
            send(VKEvent::ON_LOGIN_CANCELED);
        }
    });
    // Redirect, sign-in and token addresses all start with oauthHost, so that one setting moves
    // the whole flow to another host.
    sdk::ImplicitGrant grant{std::to_string(settings_.appId),
                             settings_.oauthHost + REDIRECT_PATH,
                             settings_.scope,
                             {{"display", "mobile"}}};
    dialog_->getAccessToken(settings_.oauthHost + AUTH_PATH, settings_.oauthHost + TOKEN_PATH,
                            std::move(grant));
}

void LocalVKManager::onComplete(const sdk::AccessTokenResult& result) {
    AuthSocialData record;
    try {
        // at() throws for a missing parameter and stod() for text that is not a number, so both
        // end in the catch below like a blank token. An expires_in of "86400" becomes 86400.0.
        const std::string& token = result.parameters.at("access_token");
        const std::string& userId = result.parameters.at("user_id");
        if (!StringUtil::isTextValid(token)) {
            throw std::runtime_error("blank access token");
        }
        record.token = token;
        record.userId = userId;
        record.expiresInSeconds = std::stod(result.parameters.at("expires_in"));
        record.storedTimeSeconds = clock_.getClientUTCDateTimeSeconds();
    } catch (const std::exception& error) {
        // The reason only: the parameters hold the token.
        closeDialog();
        send(VKEvent::ON_LOGIN_ERROR, std::string("unreadable sign-in response: ") + error.what());
        return;
    }
    makeConnector(*record.token);
    closeDialog();
    send(VKEvent::ON_LOGIN_SUCCESS, {}, record);
}

void LocalVKManager::cancelFromKeys() {
    closeDialog();
    send(VKEvent::ON_LOGIN_CANCELED);
}

// May be called repeatedly: the move leaves dialog_ null, so a second call only removes the key
// listener again. It also makes isDialogOpen() false before the caller sends its event.
void LocalVKManager::closeDialog() {
    if (keys_) {
        keys_->removeEventListener(this);
    }
    if (dialog_) {
        dialog_->dispose();
        closed_.push_back(std::move(dialog_));
    }
}

void LocalVKManager::logout() {
    closeDialog();
    // Requests made from here on fail in call() until a new connector is made.
    connector_.reset();
    send(VKEvent::LOGOUT_SUCCESS);
}

template <class Make>
void LocalVKManager::call(Handler<nlohmann::json> handler, Make make) {
    if (!connector_) {
        handler.onError(std::make_exception_ptr(std::runtime_error("No VK access token")));
        return;
    }
    make(*connector_)->onResultHandler(std::move(handler)).execute();
}

void LocalVKManager::getProfileAsync(const std::string& fields, Handler<nlohmann::json> handler) {
    // Capturing by reference is enough, since call() runs the lambda before it returns.
    call(std::move(handler), [&fields](VKAPIConnector& api) { return api.usersGet(fields); });
}

void LocalVKManager::getFriendsAsync(Handler<nlohmann::json> handler) {
    call(std::move(handler), [](VKAPIConnector& api) { return api.friendsGetAppUsers(); });
}

void LocalVKManager::groupsIsMemberAsync(const std::string& groupId, const std::string& userId,
                                         Handler<nlohmann::json> handler) {
    call(std::move(handler), [&](VKAPIConnector& api) { return api.groupsIsMember(groupId, userId); });
}

}  // namespace qx::social
