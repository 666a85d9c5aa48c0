/*
 * Two overlays that dim the stage with a black quad. ErrorView shows a strip with a loading
 * indicator and a label, and lays the pair out again after each change of text or indicator.
 * TransitionView fades its dim in and out through the juggler and reports the end of each fade to
 * its callbacks. Both keep plain pointers to children that the container owns.
 */
#include "app/OverlayViews.h"

#include "app/standin/LoadingBar.h"
#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/scene/Quad.h"
#include "platform/scene/VectorText.h"

namespace qx::app {

ErrorView::ErrorView(std::string text, double stageWidth, double stageHeight)
    : width_(stageWidth), height_(stageHeight) {
    dim_ = &addChild(std::make_unique<scene::Quad>(stageWidth + 1, stageHeight, scene::Color::rgb(0x000000)));
    dim_->setAlpha(0.8);
    strip_ = &addChild(std::make_unique<scene::Quad>(stageWidth + 1, 50, scene::Color::rgb(0x3A1418)));
    // Half the strip's height of 50: on a stage 720 high it spans 335 to 385.
    strip_->setY(stageHeight / 2 - 25);
    loading_ = &addChild(std::make_unique<LoadingBar>(stageHeight * 0.07));
    label_ = &addChild(std::make_unique<scene::VectorText>(std::move(text), "DejaVu Sans", 16));
    label_->setColor(scene::Color::rgb(0xFFFFFF));
    label_->setAlign(scene::HAlign::Left, scene::VAlign::Center);
    loading_->start();
    // Comes last, as it measures both the label and the indicator.
    centre();
}

ErrorView::~ErrorView() = default;

void ErrorView::centre() {
    // A horizontal group centred on the stage: indicator, gap 5, label.
    const double labelWidth = label_->textWidth();
    // A hidden indicator takes no room. With width 800, indicator size 30 and label 165, left is
    // (800 - 35 - 165) / 2 = 300; the indicator's centre lands at 315 and the label starts at 335.
    const double indicator = loading_->visible() ? loading_->size() + 5 : 0;
    const double left = (width_ - indicator - labelWidth) / 2;
    loading_->setPosition(left + loading_->size() / 2, height_ / 2);
    label_->setBoxSize(labelWidth + 2, 40);
    label_->setPosition(left + indicator, height_ / 2 - 20);
}

void ErrorView::setLabelText(const std::string& text) {
    label_->setText(text);
    centre();
}

void ErrorView::showLoading(bool show) {
    loading_->setVisible(show);
    if (show) {
        loading_->start();
    } else {
        loading_->stop();
    }
    centre();
}

void ErrorView::dispose() {
    // Stops the indicator only; the view stays where it is in the scene.
    showLoading(false);
}

const std::string& ErrorView::labelText() const {
    return label_->text();
}

bool ErrorView::isLoadingShown() const {
    return loading_->visible();
}

TransitionView::TransitionView(motion::Juggler& juggler, double stageWidth, double stageHeight,
                               std::function<void()> onAppear, std::function<void()> onDisappear)
    : juggler_(juggler), onAppear_(std::move(onAppear)), onDisappear_(std::move(onDisappear)) {
    dim_ = &addChild(std::make_unique<scene::Quad>(stageWidth + 1, stageHeight, scene::Color::rgb(0x000000)));
    dim_->setAlpha(0);
    loading_ = &addChild(std::make_unique<LoadingBar>(stageHeight / 20));
    loading_->setPosition(stageWidth / 2, stageHeight / 2);
}

TransitionView::~TransitionView() {
    // The fade's target is a child of this view and its callback captures this, so it must not run
    // on after the view.
    juggler_.killTweensOf(dim_);
}

void TransitionView::appear() {
    // Call before disappear, which removes the indicator used here.
    loading_->start();
    dim_->setAlpha(0);
    juggler_.killTweensOf(dim_);
    juggler_.tween(dim_, DURATION)->to(motion::props::alpha(*dim_), ALPHA).onComplete([this] {
        if (onAppear_) {
            onAppear_();
        }
    });
}

void TransitionView::disappear() {
    disappearing_ = true;
    // Null after the first call, so a repeated disappear only restarts the fade.
    if (loading_) {
        loading_->stop();
        auto gone = removeChild(*loading_);
        loading_ = nullptr;
    }
    // Starts from the full ALPHA even if the fade-in was cut short.
    dim_->setAlpha(ALPHA);
    juggler_.killTweensOf(dim_);
    juggler_.tween(dim_, DURATION)->to(motion::props::alpha(*dim_), 0.0).onComplete([this] {
        if (onDisappear_) {
            onDisappear_();
        }
    });
}

void TransitionView::dispose() {
    juggler_.killTweensOf(dim_);
}

double TransitionView::dimAlpha() const {
    return dim_->alpha();
}

}  // namespace qx::app
