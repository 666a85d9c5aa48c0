/*
 * Builds one toast whose measures are all multiples of a hundredth of the stage height, and
 * reports when it wants to close. The timer and a touch both end in killPrompt, which only
 * announces; taking the view off the layer is left to the listener. The view is reusable: icon,
 * text and timer can be set again for each showing.
 */
#include "theme/popups/PromptView.h"

#include <stdexcept>

#include "platform/scene/Image.h"
#include "platform/scene/Touch.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "theme/popups/PromptIcon.h"

namespace qx::theme {

PromptView::PromptView(const ui::IAssetManager& assets, runtime::IRuntime& runtime, double stageHeight)
    : assets_(assets), runtime_(runtime), unit_(stageHeight / 100) {
    auto layout = std::make_shared<ui::HorizontalLayout>();
    layout->setGap(unit_ * GAP_SHP);
    layout->setPaddingLeft(unit_ * INSET_SHP);
    layout->setPaddingRight(unit_ * INSET_SHP);
    layout->setVerticalAlign(ui::VerticalAlign::Middle);
    layout->setHorizontalAlign(ui::HorizontalAlign::Center);
    setLayout(layout);
    setBackgroundSkin(assets.getScale9Image("prompt_background"));

    auto icon = std::make_unique<scene::Image>();
    icon->setSize(unit_ * ICON_SHP, unit_ * ICON_SHP);
    icon_ = &addChild(std::move(icon));
    setIconType(PromptIcon::ICON_INFO);

    auto label = std::make_unique<ui::Label>();
    label->setWordWrap(true);
    label->setStyleName(LABEL_STYLE);
    label_ = &addChild(std::move(label));

    // Sized after the label exists, since setWidth also hands the label its share. On a stage 800
    // high the unit is 8 and the toast is 840 by 96.
    setHeight(unit_ * HEIGHT_SHP);
    setWidth(unit_ * WIDTH_SHP);
    setTouchesWholeArea(true);
    touch_ = touched().connect([this](scene::TouchEvent& event) {
        if (event.touch().phase == scene::TouchPhase::Began) {
            killPrompt();
        }
    });
}

PromptView::~PromptView() {
    touch_.disconnect();
}

void PromptView::setIconType(const std::string& kind) {
    if (!PromptIcon::isValid(kind)) {
        throw std::invalid_argument("Invalid prompt icon type!");
    }
    // The kind starts out empty, so the constructor's first call does load a texture; repeating a
    // kind loads nothing.
    if (kind != iconType_) {
        iconType_ = kind;
        icon_->setTexture(assets_.getTexture(kind));
        icon_->setSize(unit_ * ICON_SHP, unit_ * ICON_SHP);
    }
}

void PromptView::setLabel(std::string text) {
    label_->setText(std::move(text));
}

const std::string& PromptView::label() const {
    return label_->text();
}

void PromptView::setWidth(double w) {
    AnnouncingGroup::setWidth(w);
    if (label_) {
        // What the icon, one gap and both insets leave: 840 - 64 - 16 - 48 = 712 with a unit of 8.
        const double textWidth = w - unit_ * ICON_SHP - unit_ * GAP_SHP - 2 * unit_ * INSET_SHP;
        label_->setWidth(textWidth);
        label_->setMaxWidth(textWidth);
    }
}

void PromptView::startAutoKillTimer() {
    // A running timer is kept, not restarted; stop it first to get the full delay again.
    if (!timer_.active()) {
        timer_ = runtime::ScopedTimer(runtime_, runtime_.setTimeout(AUTO_KILL_TIMER_DELAY, [this] {
            // The fired timer is dead: forget its id without clearing it.
            timer_ = runtime::ScopedTimer();
            killPrompt();
        }));
    }
}

void PromptView::killPrompt() {
    // Cleared before announcing, so a tapped toast cannot report a second time through its timer.
    timer_.clear();
    announce(*this, ON_PROMPT_SHOW_FINISHED);
}

}  // namespace qx::theme
