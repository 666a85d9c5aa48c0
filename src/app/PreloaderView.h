#pragma once

#include <memory>
#include <string>

#include "platform/inject/StageTree.h"
#include "platform/scene/Container.h"

namespace qx::scene {
class Quad;
class VectorText;
}  // namespace qx::scene
namespace qx::motion {
class Juggler;
}

namespace qx::app {

// The progress bar of the preloader: a thin track, the filled line and the ball
// moving to the ratio over TWEEN_MOVE_DURATION, and the percentage label.
class PreloaderProgressView final : public scene::Container {
public:
    static constexpr double TWEEN_MOVE_DURATION = 1.0;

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
    const std::string& label() const;

    // The ratio rounded to two places, as a whole percent (0.2778 gives 28).
    static int percentOf(double ratio);

private:
    double innerWidth_;
    scene::Quad* track_ = nullptr;
    scene::Quad* fill_ = nullptr;
    scene::Quad* ball_ = nullptr;
    scene::VectorText* label_ = nullptr;
};

// The start-up screen: background art and logo, the status label, the progress bar
// (shown on request) and, for an outdated version, the store button.
class PreloaderView final : public scene::Container {
public:
    enum class Store { GooglePlay, AppStore, Amazon, Samsung };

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

    const std::string& statusText() const;
    PreloaderProgressView* progressView() const { return progressShown_ ? progress_ : nullptr; }
    // Its mediator hears taps on it.
    scene::Node* visitMarketButton() const { return market_; }

private:
    void placeProgress();

    double width_ = 0, height_ = 0;
    scene::Quad* background_ = nullptr;
    scene::Quad* glow_ = nullptr;
    scene::VectorText* logo_ = nullptr;
    scene::VectorText* status_ = nullptr;
    std::unique_ptr<PreloaderProgressView> hiddenProgress_;
    PreloaderProgressView* progress_ = nullptr;
    bool progressShown_ = false;
    scene::Container* market_ = nullptr;
};

}  // namespace qx::app
