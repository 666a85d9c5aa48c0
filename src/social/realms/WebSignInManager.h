#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/logging/ILogger.h"
#include "platform/inject/ScopedConnection.h"
#include "platform/sdk/IWebView.h"
#include "social/network/OAuthConnector.h"
#include "social/realms/INetworkManager.h"

namespace qx {
class CurrentDateTimeUtil;
class PriorityKeyDownEventDispatcher;
}  // namespace qx
namespace qx::net {
class IHttpClient;
}
namespace qx::runtime {
class IRuntime;
}
namespace qx::scene {
class Stage;
}

namespace qx::social {

class WebSignInDialogView;

// A network's desktop sign-in through the web sign-in dialog: the back key (Escape)
// and the network's refusal page cancel; the completed grant is read by the network.
class WebSignInManager : public INetworkManager {
public:
    struct Dialog {
        std::string authEndpoint;
        std::string tokenEndpoint;
        sdk::ImplicitGrant grant;
        std::string denialMarker;  // empty: the network has none
        OAuthConnector::NativeStage stage;
        std::string network;  // shown where the dialog is
    };
    // The scene stage and runtime, when given, carry what the scene shows of the dialog.
    struct Scene {
        scene::Stage* stage = nullptr;
        runtime::IRuntime* runtime = nullptr;
    };

    WebSignInManager(Dialog dialog, net::IHttpClient& http, sdk::WebViewFactory webViews,
                     PriorityKeyDownEventDispatcher* keys, CurrentDateTimeUtil& clock,
                     logging::LoggerPtr logger);
    ~WebSignInManager() override;

    void init() override;
    void initFromStoredData(const AuthSocialData& record) override;
    void login() override;
    void logout() override;

    void cancelFromKeys();
    bool isDialogOpen() const { return dialog_ != nullptr; }
    void setScene(Scene scene) { scene_ = scene; }
    WebSignInDialogView* dialogView() const { return view_; }

protected:
    // The record of the grant's parameters; throws when they cannot be read.
    virtual AuthSocialData readRecord(const sdk::AccessTokenResult& result) = 0;
    virtual void makeConnector(const AuthSocialData& record) = 0;
    // Around an open dialog: before its page is asked for, and once it is closed.
    virtual void onDialogOpening() {}
    virtual void onDialogClosed() {}
    virtual void dropConnector() = 0;
    // Sends the answer as the realm's event class names it.
    virtual void answer(ManagerAnswer answer, EventData data) = 0;

    net::IHttpClient& http() const { return http_; }
    const logging::LoggerPtr& logger() const { return logger_; }
    double clientSeconds() const;
    const Scene& scene() const { return scene_; }

private:
    void closeDialog();
    void showDialogView();
    void removeDialogView();
    void onComplete(const sdk::AccessTokenResult& result);

    Dialog settings_;
    net::IHttpClient& http_;
    sdk::WebViewFactory webViews_;
    PriorityKeyDownEventDispatcher* keys_;
    CurrentDateTimeUtil& clock_;
    logging::LoggerPtr logger_;
    std::unique_ptr<OAuthConnector> dialog_;
    Scene scene_;
    WebSignInDialogView* view_ = nullptr;
    inject::ScopedConnection frames_;
    // Closed dialogs go on a later login: one may be closing from inside its own callback.
    std::vector<std::unique_ptr<OAuthConnector>> closed_;
};

}  // namespace qx::social
