/*
 * Runs a web sign-in that is not tied to one network: endpoints, grant and denial marker come from
 * the settings, and hooks read the record and manage the connector. login() opens the dialog, and
 * success, failure, denial or a cancelling key closes it before one event goes to the listener.
 * Closed dialogs wait in closed_ until the next login().
 */
#include "social/WebSignInManager.h"

#include <stdexcept>

#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "core/time/CurrentDateTimeUtil.h"

namespace qx::social {

WebSignInManager::WebSignInManager(Dialog dialog, net::IHttpClient& http, sdk::WebViewFactory webViews,
                                   PriorityKeyDownEventDispatcher* keys, CurrentDateTimeUtil& clock,
                                   logging::LoggerPtr logger)
    : settings_(std::move(dialog)),
      http_(http),
      webViews_(std::move(webViews)),
      keys_(keys),
      clock_(clock),
      logger_(std::move(logger)) {}

WebSignInManager::~WebSignInManager() {
    if (keys_) {
        keys_->removeEventListener(this);
    }
}

double WebSignInManager::clientSeconds() const {
    return clock_.getClientUTCDateTimeSeconds();
}

// The error arrives through the handler before this returns, so a caller sees it the same way as a
// failed request.
void WebSignInManager::noToken(const Handler<nlohmann::json>& handler) {
    handler.onError(std::make_exception_ptr(std::runtime_error("No access token")));
}

void WebSignInManager::send(const char* type, std::string data, std::optional<AuthSocialData> record) {
    if (listener_) {
        Listener listener = listener_;  // the listener may replace itself
        listener(NetworkEvent{type, std::move(record), std::move(data)});
    }
}

void WebSignInManager::init() {
    send(NetworkEvent::INIT_SUCCESS);
}

void WebSignInManager::initFromStoredData(const AuthSocialData& record) {
    makeConnector(record);
    send(NetworkEvent::INIT_SUCCESS);
}

void WebSignInManager::login() {
    closed_.clear();
    if (keys_) {
        keys_->addEventListener(this, [this](KeyboardEvent& event) {
            // Control+B cancels just like the back key, but either counts only while a dialog is
            // open.
            const bool controlB = event.ctrlKey() && event.keyCode() == KeyboardEvent::KEY_B;
            if ((event.isBack() || controlB) && dialog_) {
                event.preventDefault();
                cancelFromKeys();
            }
        });
    }
    dialog_ = std::make_unique<OAuthConnector>(
        settings_.stage, webViews_, [this](const sdk::AccessTokenResult& result) { onComplete(result); },
        [this](const sdk::AccessTokenResult& result) {
            closeDialog();
            send(NetworkEvent::ON_LOGIN_ERROR, result.errorCode.value_or(""));
        });
    // find() reports an empty marker at position 0 of every address, which would cancel the
    // sign-in at the first change, so no check is connected for one.
    if (!settings_.denialMarker.empty()) {
        dialog_->locationChanging().connect([this](const std::string& url) {
            if (url.find(settings_.denialMarker) != std::string::npos) {
                closeDialog();
                send(NetworkEvent::ON_LOGIN_CANCELED);
            }
        });
    }
    // Runs with the dialog and its callbacks in place but before getAccessToken() starts the flow.
    onDialogOpening();
    dialog_->getAccessToken(settings_.authEndpoint, settings_.tokenEndpoint, settings_.grant);
}

void WebSignInManager::onComplete(const sdk::AccessTokenResult& result) {
    AuthSocialData record;
    try {
        record = readRecord(result);
    } catch (const std::exception& error) {
        // The reason only: the parameters hold the token.
        closeDialog();
        send(NetworkEvent::ON_LOGIN_ERROR, std::string("unreadable sign-in response: ") + error.what());
        return;
    }
    // Built before the success event, so that a listener can send requests from inside it.
    makeConnector(record);
    closeDialog();
    send(NetworkEvent::ON_LOGIN_SUCCESS, {}, record);
}

void WebSignInManager::cancelFromKeys() {
    closeDialog();
    send(NetworkEvent::ON_LOGIN_CANCELED);
}

void WebSignInManager::closeDialog() {
    if (keys_) {
        keys_->removeEventListener(this);
    }
    if (dialog_) {
        dialog_->dispose();
        // Moved, not destroyed, because this may run inside one of the dialog's own callbacks.
        // dialog_ is already null when the hook runs, and closing again does not repeat the hook.
        closed_.push_back(std::move(dialog_));
        onDialogClosed();
    }
}

void WebSignInManager::logout() {
    closeDialog();
    // Dropped before the event, so the listener already finds the manager without a connector.
    dropConnector();
    send(NetworkEvent::LOGOUT_SUCCESS);
}

}  // namespace qx::social
