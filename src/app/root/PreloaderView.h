#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/inject/StageTree.h"
#include "platform/scene/Container.h"
#include "social/model/SocialAuthType.h"

namespace qx::scene {
class Quad;
class VectorText;
}  // namespace qx::scene
namespace qx::motion {
class Juggler;
}
namespace qx::locale {
class ILocaleUtil;
}
namespace qx::social {
class SocialAuthPanel;
}

namespace qx::app {

// The progress bar of the preloader: a thin track, the filled line and the ball
// moving to the ratio over TWEEN_MOVE_DURATION, and the percentage label.
class PreloaderProgressView final : public scene::Container {
public:
    static constexpr double TWEEN_MOVE_DURATION = 1.0;
    static constexpr double BALL_SHP = 12;

    explicit PreloaderProgressView(double stageHeight);
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PreloaderProgressView>();
    }

    // label is the filled "loading" text; the line and the ball move on the juggler.
    void progress(double ratio, const std::string& label, motion::Juggler& juggler);
    void appear();
    void stop(motion::Juggler& juggler);

    double innerWidth() const { return innerWidth_; }
    double fillWidth() const;
    double ballX() const;
    // The ball's box, in the bar's coordinates.
    scene::Rect ballBounds() const;
    const std::string& label() const;

    // The ratio rounded to two places, as a whole percent (0.2778 gives 28).
    static int percentOf(double ratio);

private:
    double innerWidth_;
    scene::Quad* track_ = nullptr;
    scene::Quad* fill_ = nullptr;
    scene::Container* ball_ = nullptr;
    scene::VectorText* label_ = nullptr;
};

// The start-up screen: background art and logo, the status label, the progress bar
// (shown on request), the sign-in panel (at most one, at the bottom centre) and, for
// an outdated version, the store button.
class PreloaderView final : public scene::Container {
public:
    enum class Store { GooglePlay, AppStore, Amazon, Samsung };
    // The badge of the device's store: the App Store on iOS, else by the Android store
    // type (2 Amazon, 3 Samsung; any other, and -1 off Android, Google Play).
    static Store storeOf(bool iOS, int androidMarketType);

    PreloaderView();
    ~PreloaderView() override;
    inject::ViewClassChain viewClassChain() const override { return inject::viewClasses<PreloaderView>(); }

    // Lays the view out over a stage of this logical size.
    void layout(double stageWidth, double stageHeight);

    void showProgressView();
    void hideProgressView();
    void showStatusLabel(const std::string& text);
    void hideStatusLabel() { showStatusLabel({}); }
    void addVisitMarketButton(Store store);
    // Makes the panel of these realms unless one is shown; its texts are the preloader's.
    void showSocialAuthPanel(const std::vector<social::SocialAuthType>& authTypes,
                             const locale::ILocaleUtil& texts, double textureScale);
    // Takes the panel off the screen and disposes it, if there is one.
    void hideSocialAuthPanel();

    const std::string& statusText() const;
    PreloaderProgressView* progressView() const { return progressShown_ ? progress_ : nullptr; }
    social::SocialAuthPanel* socialAuthPanel() const { return panel_; }
    // Its mediator hears taps on it.
    scene::Node* visitMarketButton() const { return market_; }

private:
    void placeProgress();
    void placeSocialAuthPanel();

    double width_ = 0, height_ = 0;
    scene::Quad* background_ = nullptr;
    scene::Quad* glow_ = nullptr;
    scene::VectorText* logo_ = nullptr;
    scene::VectorText* status_ = nullptr;
    std::unique_ptr<PreloaderProgressView> hiddenProgress_;
    PreloaderProgressView* progress_ = nullptr;
    bool progressShown_ = false;
    scene::Container* market_ = nullptr;
    social::SocialAuthPanel* panel_ = nullptr;
};

}  // namespace qx::app
