/*
 * Runs the Odnoklassniki sign-in through the shared web dialog and adds a cancel cross at the
 * dialog's corner. While the dialog is open the cross is on the stage and automatic turning is
 * off; closing undoes both. A redirect's parameters become a record, whose token and session
 * secret key then build the REST connector. The cross, its tap gesture and the delayed cancel are
 * made and dropped together, with cancel_ telling whether they exist.
 */
#include "social/realms/LocalOKManager.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/utils/StringUtil.h"
#include "platform/scene/Gestures.h"
#include "platform/scene/Image.h"
#include "platform/scene/Stage.h"
#include "platform/ui/GUIUtil.h"
#include "social/panel/IStageOrientation.h"
#include "social/panel/SocialAuthArt.h"

namespace qx::social {

namespace {

WebSignInManager::Dialog dialogOf(const LocalOKManager::Settings& s) {
    // The implicit grant never asks a token endpoint: none is named.
    return {
        s.webHost + LocalOKManager::AUTH_PATH,
        std::string(),
        sdk::ImplicitGrant{s.appId, s.apiHost + LocalOKManager::REDIRECT_PATH, s.scope, {{"layout", "m"}}},
        LocalOKManager::DENIED_MARKER,
        s.stage,
        LocalOKManager::NETWORK};
}

// Tells an absent parameter (nullopt) from one that is present but empty, where at() would throw.
std::optional<std::string> parameter(const sdk::AccessTokenResult& result, const char* key) {
    const auto it = result.parameters.find(key);
    return it == result.parameters.end() ? std::nullopt : std::optional<std::string>(it->second);
}

}  // namespace

LocalOKManager::LocalOKManager(const Settings& settings, net::IHttpClient& http, sdk::WebViewFactory webViews,
                               PriorityKeyDownEventDispatcher* keys, CurrentDateTimeUtil& clock,
                               std::shared_ptr<IStageOrientation> orientation, Scene scene,
                               logging::LoggerPtr logger)
    : ConnectedManager(dialogOf(settings), http, std::move(webViews), keys, clock, std::move(logger)),
      publicKey_(settings.publicKey),
      restEndpoint_(settings.restEndpoint),
      orientation_(std::move(orientation)) {
    setScene(scene);
}

// The image is a child of the stage, which can outlive this manager, and the tap handler captures
// this, so both must go here if the dialog is still open.
LocalOKManager::~LocalOKManager() {
    removeCancelButton();
}

AuthSocialData LocalOKManager::readRecord(const sdk::AccessTokenResult& result) {
    AuthSocialData record;
    const std::optional<std::string> token = parameter(result, "access_token");
    if (!token || !StringUtil::isTextValid(*token)) {
        throw std::runtime_error("blank access token");
    }
    record.token = token;
    record.sessionSecretKey = parameter(result, "session_secret_key");
    // No default: a redirect without a lifetime leaves a record the realm refuses.
    const std::optional<std::string> expiresIn = parameter(result, "expires_in");
    // NaN marks an unknown lifetime and is kept when the text is missing or unreadable: "86400"
    // gives 86400, while "abc" makes std::stod throw and leaves NaN. Any ordering comparison with
    // NaN is false, so code that tests the lifetime must allow for it.
    record.expiresInSeconds = std::numeric_limits<double>::quiet_NaN();
    if (expiresIn) {
        try {
            record.expiresInSeconds = std::stod(*expiresIn);
        } catch (const std::exception&) {
        }
    }
    record.storedTimeSeconds = clientSeconds();
    return record;
}

void LocalOKManager::makeConnector(const AuthSocialData& record) {
    connector_ =
        std::make_unique<OKAPIConnector>(http(), restEndpoint_, publicKey_, record.token.value_or(""),
                                         record.sessionSecretKey.value_or(""), logger());
}

void LocalOKManager::dropConnector() {
    connector_.reset();
}

void LocalOKManager::onDialogOpening() {
    showCancelButton();
    // The cross is placed once, from the stage's size at opening, and isn't moved afterwards;
    // turning stays off until onDialogClosed.
    orientation_->setAutoOrients(false);
}

void LocalOKManager::onDialogClosed() {
    removeCancelButton();
    orientation_->setAutoOrients(true);
}

void LocalOKManager::showCancelButton() {
    // A cross already shown is kept, so a second call adds no other; without a stage or a runtime
    // the dialog simply has no cross.
    if (cancel_ || !scene().stage || !scene().runtime) {
        return;
    }
    scene::Stage& stage = *scene().stage;
    // The dialog's assumed size is 80% of the stage's width and 85% of its height. On a 1000 by
    // 800 stage w is 800 and h is 680, so the cross is about 113 wide, at x = 100 + 800 = 900 and
    // y = 60: just right of the dialog, level with its top.
    const double w = stage.stageWidth() / 10.0 * 8, h = stage.stageHeight() / 10.0 * 8.5;
    const double side = h * CANCEL_SIDE_SHARE;
    // The stroke is passed as a share of the side, so the line stays CANCEL_STROKE thick whatever
    // size the cross has: 2 / 113 is about 0.018.
    auto image = std::make_unique<scene::Image>(ui::GUIUtil::getTextureFromNativeDO(
        SocialAuthArt::cancelCross(CANCEL_STROKE / side), side, side, stage.contentScaleFactor()));
    image->setSize(side, side);
    image->setPosition((stage.stageWidth() - w) / 2 + w, (stage.stageHeight() - h) / 2);
    image->setTouchable(true);
    // The stage takes ownership of the image; only a plain pointer is kept.
    cancel_ = &stage.addChild(std::move(image));
    cancelTap_ = std::make_unique<scene::TapGesture>(*cancel_, *scene().runtime);
    // The button goes with the dialog: the cancel waits for the next turn.
    cancelTap_->recognized().connect([this](scene::Gesture&) {
        pendingCancel_ = runtime::ScopedTimer(*scene().runtime,
                                              scene().runtime->setTimeout(0, [this] { cancelFromKeys(); }));
    });
}

void LocalOKManager::removeCancelButton() {
    if (!cancel_) {
        return;
    }
    // The delayed cancel and the gesture go before the image, since the gesture was built on a
    // reference to it. Clearing cancel_ last lets the next opening make a new cross.
    pendingCancel_ = {};
    cancelTap_.reset();
    scene().stage->removeChild(*cancel_);
    cancel_ = nullptr;
}

}  // namespace qx::social
