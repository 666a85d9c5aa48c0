/*
 * Declares the Odnoklassniki manager as a set of overrides around the shared web sign-in: the base
 * drives the dialog, and this class reads its result, builds the connector and reacts to the
 * dialog's opening and closing. The keys and endpoint needed for connectors are copied from the
 * settings, because a connector is made anew for a record long after construction.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/IRuntime.h"
#include "social/network/OKAPIConnector.h"
#include "social/realms/ConnectedManager.h"
#include "social/realms/OKEvent.h"
#include "social/realms/WebSignInManager.h"

namespace qx::scene {
class Image;
class Stage;
class TapGesture;
}  // namespace qx::scene

namespace qx::social {

class IStageOrientation;

// Odnoklassniki's sign-in in the web dialog (every platform but Android), with a
// cancel button beside it, and its REST API once a token is known.
class LocalOKManager final : public ConnectedManager<WebSignInManager, OKReads> {
public:
    static constexpr const char* AUTH_PATH = "/oauth/authorize";
    static constexpr const char* REDIRECT_PATH = "/blank.html";
    static constexpr const char* DENIED_MARKER = "#error=access_denied";
    // With a dialog 680 high the cross is about 113 on each side.
    static constexpr double CANCEL_SIDE_SHARE = 1.0 / 6;  // of the dialog's height
    // In the same units as the cross's side, by which it is divided before drawing.
    static constexpr double CANCEL_STROKE = 2;

    struct Settings {
        std::string appId;
        std::string publicKey;
        std::string scope;
        std::string webHost;       // the sign-in page's
        // REDIRECT_PATH is appended as is, so the host has no slash at its end.
        std::string apiHost;       // the blank redirect page's
        std::string restEndpoint;  // apiHost + "/fb.do"
        OAuthConnector::NativeStage stage;
    };
    static constexpr const char* NETWORK = "Odnoklassniki";

    LocalOKManager(const Settings& settings, net::IHttpClient& http, sdk::WebViewFactory webViews,
                   PriorityKeyDownEventDispatcher* keys, CurrentDateTimeUtil& clock,
                   std::shared_ptr<IStageOrientation> orientation, Scene scene, logging::LoggerPtr logger);
    // Defined in the .cpp, where TapGesture is a complete type, as the unique_ptr to it needs for
    // deletion.
    ~LocalOKManager() override;

    // Null while no cross is shown; the pointer must not be kept past the dialog's closing.
    scene::Image* cancelButton() const { return cancel_; }

protected:
    AuthSocialData readRecord(const sdk::AccessTokenResult& result) override;
    void makeConnector(const AuthSocialData& record) override;
    void dropConnector() override;
    void answer(ManagerAnswer answer, EventData data) override { raise<OKEvent>(answer, std::move(data)); }
    void onDialogOpening() override;
    void onDialogClosed() override;

private:
    void showCancelButton();
    void removeCancelButton();

    std::string publicKey_;
    std::string restEndpoint_;
    std::shared_ptr<IStageOrientation> orientation_;
    // Owned by the stage; non-null exactly while the cross is on it.
    scene::Image* cancel_ = nullptr;
    std::unique_ptr<scene::TapGesture> cancelTap_;
    // Holds the cancel between the tap and the next turn.
    runtime::ScopedTimer pendingCancel_;
};

}  // namespace qx::social
