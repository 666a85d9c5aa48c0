#pragma once

#include <sigc++/signal.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/IWebView.h"
#include "platform/sdk/OAuthImplicitGrant.h"

namespace qx::social {

// The web sign-in dialog of one attempt: a web view at 80 % by 85 % of the native
// stage, centred, running an implicit grant. Every attempt sends a fresh state; the
// redirect is read from its fragment and never loaded. The connector never closes
// the dialog itself: its owner disposes it on every outcome (dispose may come from
// inside a callback; destroying the connector itself waits for a later turn).
class OAuthConnector {
public:
    using ResultCallback = std::function<void(const sdk::AccessTokenResult&)>;

    struct NativeStage {
        double width = 0;
        double height = 0;
    };

    // Without a web view factory (a platform without a web view) nothing ever opens.
    OAuthConnector(NativeStage stage, sdk::WebViewFactory webViews, ResultCallback onComplete,
                   ResultCallback onError);
    ~OAuthConnector();

    void getAccessToken(const std::string& authorizationEndpoint, const std::string& tokenEndpoint,
                        sdk::ImplicitGrant grant);
    void dispose();

    // The full address the web view is about to load.
    sigc::signal<void(const std::string&)>& locationChanging() { return locationChanging_; }
    // The loading stopped: a page that does not redirect is shown, or a load failed.
    sigc::signal<void()>& pageSettled() { return pageSettled_; }

    static sdk::WebViewport viewportFor(const NativeStage& stage);
    const sdk::IWebView* webView() const { return webView_.get(); }

private:
    void onLocation(const std::string& url);

    std::optional<NativeStage> stage_;
    sdk::WebViewFactory webViews_;
    ResultCallback onComplete_;
    ResultCallback onError_;
    std::unique_ptr<sdk::IWebView> webView_;
    // A view disposed from inside its own announcement lives on until the connector goes.
    std::unique_ptr<sdk::IWebView> retired_;
    std::unique_ptr<sdk::ImplicitGrantFlow> flow_;
    sigc::signal<void(const std::string&)> locationChanging_;
    sigc::signal<void()> pageSettled_;
    sigc::connection location_, shown_, failed_;
};

}  // namespace qx::social
