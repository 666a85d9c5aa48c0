/*
 * Runs one web sign-in from opening the view to handing over its result. getAccessToken opens the
 * view and subscribes to it, each address change then passes through onLocation, and an address
 * the flow reads as a redirect goes to one of the two callbacks. dispose ends the attempt for
 * good: it clears the stage, without which getAccessToken does nothing.
 */
#include "social/network/OAuthConnector.h"

namespace qx::social {

namespace {

constexpr double kWidthTenths = 8;
constexpr double kHeightTenths = 8.5;

}  // namespace

OAuthConnector::OAuthConnector(NativeStage stage, sdk::WebViewFactory webViews, ResultCallback onComplete,
                               ResultCallback onError)
    : stage_(stage),
      webViews_(std::move(webViews)),
      onComplete_(std::move(onComplete)),
      onError_(std::move(onError)) {}

OAuthConnector::~OAuthConnector() {
    dispose();
}

// A stage of 1000 by 800 gives a view of 800 by 680 at x 100, y 60.
sdk::WebViewport OAuthConnector::viewportFor(const NativeStage& stage) {
    sdk::WebViewport viewport;
    viewport.width = stage.width / 10 * kWidthTenths;
    viewport.height = stage.height / 10 * kHeightTenths;
    viewport.x = (stage.width - viewport.width) / 2;
    viewport.y = (stage.height - viewport.height) / 2;
    return viewport;
}

void OAuthConnector::getAccessToken(const std::string& authorizationEndpoint,
                                    const std::string& /*tokenEndpoint*/, sdk::ImplicitGrant grant) {
    if (!webViews_ || !stage_ || webView_) {
        return;
    }
    webView_ = webViews_();
    if (!webView_) {
        return;
    }
    webView_->setViewport(viewportFor(*stage_));
    flow_ = std::make_unique<sdk::ImplicitGrantFlow>(std::move(grant), sdk::ImplicitGrantFlow::newState());
    // Subscribed before loadURL, so that announcements made during the load call are not missed.
    location_ = webView_->locationChanging().connect([this](const std::string& url) { onLocation(url); });
    shown_ = webView_->pageShown().connect([this](const std::string&) { pageSettled_.emit(); });
    failed_ = webView_->loadFailed().connect([this](const std::string&) { pageSettled_.emit(); });
    webView_->loadURL(flow_->authorizationUrl(authorizationEndpoint));
}

void OAuthConnector::onLocation(const std::string& url) {
    // Listeners run first and may dispose the connector, so flow_ and webView_ are checked only
    // afterwards.
    locationChanging_.emit(url);
    if (!flow_ || !webView_) {
        return;  // disposed by a listener of the announcement
    }
    std::optional<sdk::AccessTokenResult> result = flow_->readRedirect(url);
    if (!result) {
        return;
    }
    webView_->stop();  // the redirect itself is never loaded
    const ResultCallback& callback = result->succeeded() ? onComplete_ : onError_;
    if (callback) {
        // A copy: the callback may dispose this connector.
        ResultCallback call = callback;
        call(*result);
    }
}

// The callbacks and connections go before the view, so nothing the view announces while closing
// reaches this object. A second call finds no view and leaves retired_ as it is.
void OAuthConnector::dispose() {
    onComplete_ = nullptr;
    onError_ = nullptr;
    flow_.reset();
    location_.disconnect();
    shown_.disconnect();
    failed_.disconnect();
    if (webView_) {
        webView_->setViewport({});
        webView_->dispose();
        retired_ = std::move(webView_);
    }
    stage_.reset();
    locationChanging_.clear();
    pageSettled_.clear();
}

}  // namespace qx::social
