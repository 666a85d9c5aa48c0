#include "social/realms/WebSignInManager.h"

#include <stdexcept>

#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Stage.h"
#include "social/panel/WebSignInDialogView.h"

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
    removeDialogView();
}

void WebSignInManager::showDialogView() {
    if (view_ || !scene_.stage || !dialog_) {
        return;
    }
    scene::Stage& stage = *scene_.stage;
    const double w = stage.stageWidth() / 10.0 * 8, h = stage.stageHeight() / 10.0 * 8.5;
    auto view = std::make_unique<WebSignInDialogView>(settings_.network, w, h, stage.contentScaleFactor());
    view->setPosition((stage.stageWidth() - w) / 2, (stage.stageHeight() - h) / 2);
    view_ = &stage.addChild(std::move(view));
    // Before any other listener of the dialog: one of those may close it.
    dialog_->locationChanging().connect([view = view_](const std::string& url) { view->showLocation(url); });
    dialog_->pageSettled().connect([view = view_] { view->pageSettled(); });
    if (scene_.runtime) {
        frames_ = scene_.runtime->frame().connect([this](std::int64_t ms) {
            if (view_) {
                view_->advance(static_cast<double>(ms) / 1000);
            }
        });
    }
}

void WebSignInManager::removeDialogView() {
    frames_ = {};
    if (view_ && scene_.stage) {
        scene_.stage->removeChild(*view_);
    }
    view_ = nullptr;
}

double WebSignInManager::clientSeconds() const {
    return clock_.getClientUTCDateTimeSeconds();
}

void WebSignInManager::init() {
    answer(ManagerAnswer::InitSuccess, {});
}

void WebSignInManager::initFromStoredData(const AuthSocialData& record) {
    makeConnector(record);
    answer(ManagerAnswer::InitSuccess, {});
}

void WebSignInManager::login() {
    closed_.clear();
    if (keys_) {
        keys_->addEventListener(this, [this](KeyboardEvent& event) {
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
            answer(ManagerAnswer::LoginError, result.errorCode.value_or(""));
        });
    showDialogView();
    if (!settings_.denialMarker.empty()) {
        dialog_->locationChanging().connect([this](const std::string& url) {
            if (url.find(settings_.denialMarker) != std::string::npos) {
                closeDialog();
                answer(ManagerAnswer::LoginCanceled, {});
            }
        });
    }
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
        answer(ManagerAnswer::LoginError, std::string("unreadable sign-in response: ") + error.what());
        return;
    }
    makeConnector(record);
    closeDialog();
    answer(ManagerAnswer::LoginSuccess, record);
}

void WebSignInManager::cancelFromKeys() {
    closeDialog();
    answer(ManagerAnswer::LoginCanceled, {});
}

void WebSignInManager::closeDialog() {
    if (keys_) {
        keys_->removeEventListener(this);
    }
    if (dialog_) {
        dialog_->dispose();
        closed_.push_back(std::move(dialog_));
        removeDialogView();
        onDialogClosed();
    }
}

void WebSignInManager::logout() {
    closeDialog();
    dropConnector();
    answer(ManagerAnswer::LogoutSuccess, {});
}

}  // namespace qx::social
