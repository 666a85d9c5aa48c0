/*
 * Lays out a strip whose labels stay centred as its size or their text changes. Labels registered
 * through centre() are placed again from two sides: setFooterSize() walks labels_, and the resized
 * signal of the label itself calls place().
 */
#include "video/avatar/Footer.h"

#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "video/avatar/StripBackground.h"

namespace qx::video {

Footer::Footer(const AvatarEnvironment& environment) : environment_(environment) {
    background_ = &addChild(stripBackground(*environment_.assets, BACKGROUND));
    nickname_ = &addChild(std::make_unique<ui::Label>());
    nickname_->setStyleName(NICKNAME_STYLE);
    centre(*nickname_);
}

Footer::~Footer() = default;

void Footer::setFooterSize(double width, double height) {
    width_ = width;
    height_ = height;
    background_->setSize(width, height);
    // The width limit goes in before place(), which reads the label's measured size.
    for (auto* label : labels_) {
        label->setMaxWidth(width);
        place(*label);
    }
}

void Footer::setNickname(const std::string& text) {
    nickname_->setText(text);
}

void Footer::clear() {
    nickname_->setText("");
}

void Footer::centre(ui::Label& label) {
    labels_.push_back(&label);
    measures_.emplace_back(label.resized().connect([this, &label] { place(label); }));
}

// With a strip 100 by 20, a label 40 by 10 and a rise of 1, x is (100 - 40) / 2 = 30 and y is 10 -
// 1 - 5 = 4.
void Footer::place(ui::Label& label) const {
    label.setPosition((width_ - label.actualWidth()) / 2,
                      height_ / 2 - environment_.shp(LABEL_RISE_SHP) - label.actualHeight() / 2);
}

}  // namespace qx::video
