/*
 * Builds the two dimming overlays and the loading indicator they share. OverlayLoadingBar puts a
 * control into its parent and keeps two pointers to that one object, one as a control and one as a
 * loading bar. ErrorView is static and centres its row again after a change of text or indicator.
 * TransitionView fades its black quad on the juggler and reports the end of a fade through the
 * callbacks given to it; it does not remove itself.
 */
#include "app/root/OverlayViews.h"

#include <stdexcept>

#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/scene/Quad.h"
#include "platform/scene/VectorText.h"

namespace qx::app {

OverlayLoadingBar::OverlayLoadingBar(scene::Container& parent, const theme::LoadingBarFactory& factory,
                                     double size)
    : size_(size) {
    std::unique_ptr<ui::Control> made = factory ? factory() : std::make_unique<theme::BlankLoadingBar>();
    bar_ = dynamic_cast<theme::ILoadingBar*>(made.get());
    // Checked while the control is still owned here, so on a throw it is freed and the parent has
    // gained no child.
    if (!bar_) {
        throw std::invalid_argument("the loading bar factory made no loading bar");
    }
    made->setSize(size, size);
    control_ = &parent.addChild(std::move(made));
}

void OverlayLoadingBar::show(bool show) {
    control_->setVisible(show);
    if (show) {
        bar_->start();
    } else {
        bar_->stop();
    }
}

bool OverlayLoadingBar::isShown() const {
    // Both must hold: a visible control whose bar is not running counts as not shown, and
    // ErrorView then leaves no room for it.
    return control_->visible() && bar_->isRunning();
}

void OverlayLoadingBar::setPosition(double x, double y) {
    control_->setPosition(x, y);
}

ErrorView::ErrorView(std::string text, double stageWidth, double stageHeight,
                     const theme::LoadingBarFactory& loadingBar)
    : width_(stageWidth), height_(stageHeight) {
    dim_ = &addChild(std::make_unique<scene::Quad>(stageWidth + 1, stageHeight, scene::Color::rgb(0x000000)));
    dim_->setAlpha(0.8);
    strip_ = &addChild(std::make_unique<scene::Quad>(stageWidth + 1, 50, scene::Color::rgb(0x3A1418)));
    strip_->setY(stageHeight / 2 - 25);
    loading_ = std::make_unique<OverlayLoadingBar>(*this, loadingBar, stageHeight * 0.07);
    label_ = &addChild(std::make_unique<scene::VectorText>(std::move(text), "DejaVu Sans", 16));
    label_->setColor(scene::Color::rgb(0xFFFFFF));
    label_->setAlign(scene::HAlign::Left, scene::VAlign::Center);
    // Started before centring, because centre() reserves the indicator's width only while it is
    // shown.
    loading_->show(true);
    centre();
}

ErrorView::~ErrorView() = default;

void ErrorView::centre() {
    // A horizontal group centred on the stage: indicator, gap 5, label.
    const double labelWidth = label_->textWidth();
    // On a 960 by 640 stage the indicator is 44.8 wide and takes 49.8 with the gap. With a label
    // 200 wide, left is (960 - 49.8 - 200) / 2 = 355.1 and the label starts at 404.9; with the
    // indicator hidden it starts at 380.
    const double indicator = loading_->isShown() ? loading_->size() + 5 : 0;
    const double left = (width_ - indicator - labelWidth) / 2;
    loading_->setPosition(left, (height_ - loading_->size()) / 2);
    label_->setBoxSize(labelWidth + 2, 40);
    label_->setPosition(left + indicator, height_ / 2 - 20);
}

void ErrorView::setLabelText(const std::string& text) {
    label_->setText(text);
    centre();
}

void ErrorView::showLoading(bool show) {
    loading_->show(show);
    centre();
}

void ErrorView::dispose() {
    showLoading(false);
}

const std::string& ErrorView::labelText() const {
    return label_->text();
}

bool ErrorView::isLoadingShown() const {
    return loading_->isShown();
}

TransitionView::TransitionView(motion::Juggler& juggler, double stageWidth, double stageHeight,
                               const theme::LoadingBarFactory& loadingBar, std::function<void()> onAppear,
                               std::function<void()> onDisappear)
    : juggler_(juggler), onAppear_(std::move(onAppear)), onDisappear_(std::move(onDisappear)) {
    dim_ = &addChild(std::make_unique<scene::Quad>(stageWidth + 1, stageHeight, scene::Color::rgb(0x000000)));
    dim_->setAlpha(0);
    loading_ = std::make_unique<OverlayLoadingBar>(*this, loadingBar, stageHeight / 20);
    loading_->setPosition((stageWidth - loading_->size()) / 2, (stageHeight - loading_->size()) / 2);
}

TransitionView::~TransitionView() {
    // The tweens write to dim_ and their callbacks use this object, so they must end with it.
    juggler_.killTweensOf(dim_);
}

void TransitionView::appear() {
    if (loading_) {
        loading_->show(true);
    }
    dim_->setAlpha(0);
    juggler_.killTweensOf(dim_);
    juggler_.tween(dim_, DURATION)->to(motion::props::alpha(*dim_), ALPHA).onComplete([this] {
        if (onAppear_) {
            onAppear_();
        }
    });
}

// The flag is set for good, so a view that has begun to fade out is not used for another
// appearance; SceneRootMediator reads it to postpone a new request.
void TransitionView::disappear() {
    disappearing_ = true;
    if (loading_) {
        loading_->show(false);
    }
    // The fade starts from the full 0.7 even when the fade-in had not got that far.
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
