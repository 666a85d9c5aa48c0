/*
 * Builds the promo video's screen out of scene nodes and tears it down again. show creates a black
 * backdrop, the picture, the counter and the close button under one root and hands that root to
 * the host; the raw node pointers are valid just until hide. Sizes come from a geometry callback
 * asked at each layout. The other setters change nodes that exist already and leave the screen
 * alone when nothing is shown.
 */
#include "device/ads/PromoVideoLayer.h"

#include <algorithm>

#include "platform/scene/Bitmap.h"
#include "platform/scene/Texture.h"

namespace qx::device {
namespace {

constexpr double MARGIN = 3;
// Divided by the content scale to get stage units: at 2 pixels per unit the text is 13 units high.
constexpr double COUNTER_SIZE = 26;  // pixels
// Arial's metric twin, which every desktop here has.
constexpr const char* COUNTER_FONT = "Liberation Sans";

}  // namespace

PromoVideoLayer::PromoVideoLayer(scene::Container& host, runtime::IRuntime& runtime,
                                 std::function<Geometry()> geometry,
                                 std::shared_ptr<scene::Texture> closeButton)
    : host_(host), runtime_(runtime), geometry_(std::move(geometry)), closeTexture_(std::move(closeButton)) {}

PromoVideoLayer::~PromoVideoLayer() {
    hide();
}

void PromoVideoLayer::show(std::function<void()> onTap, std::function<void()> onClose) {
    // Removes an earlier layer first, so there is one root at a time. This also clears the video
    // size, so setVideoSize has to come after show.
    hide();
    const Geometry g = geometry_();
    auto root = std::make_unique<scene::Container>();
    auto& black = root->addChild(
        std::make_unique<scene::Quad>(g.stageWidth, g.stageHeight, scene::Color::rgb(0x000000)));
    picture_ = &root->addChild(std::make_unique<scene::Image>());
    // Touches on the picture and the counter must fall through to the black quad, which carries
    // the tap gesture.
    picture_->setTouchable(false);
    picture_->setVisible(false);
    counter_ = &root->addChild(
        std::make_unique<scene::VectorText>(std::string(), COUNTER_FONT, COUNTER_SIZE / g.pixelsPerUnit));
    counter_->setColor(scene::Color::rgb(0xFFFFFF));
    counter_->setPosition(MARGIN, 0);
    counter_->setTouchable(false);
    counter_->setVisible(false);
    close_ = &root->addChild(std::make_unique<scene::Image>(closeTexture_));
    // A fifth of an inch in stage units: at 96 dpi and 2 pixels per unit the side is 0.2 * 96 / 2
    // = 9.6.
    const double side = 0.2 * g.dpi / g.pixelsPerUnit;
    close_->setSize(side, side);
    close_->setPosition(g.stageWidth - side - MARGIN, MARGIN);
    close_->setVisible(false);
    // Moving the root's pointer leaves the nodes where they are, so black and the saved pointers
    // remain valid.
    root_ = &host_.addChild(std::move(root));
    // The black quad is the target of every touch on the stage, so nothing beneath gets one.
    tap_ = std::make_unique<scene::TapGesture>(black, runtime_);
    tap_->recognized().connect([onTap](scene::Gesture&) {
        if (onTap) {
            onTap();
        }
    });
    closeTap_ = std::make_unique<scene::TapGesture>(*close_, runtime_);
    closeTap_->recognized().connect([onClose](scene::Gesture&) {
        if (onClose) {
            onClose();
        }
    });
    black.touched().connect([](scene::TouchEvent& e) { e.stopPropagation(); });
}

void PromoVideoLayer::setVideoSize(int width, int height) {
    videoWidth_ = width;
    videoHeight_ = height;
    fitPicture();
}

void PromoVideoLayer::fitPicture() {
    // Needs both a node and a real size, since the scale below divides by the width and the
    // height.
    if (!picture_ || videoWidth_ <= 0 || videoHeight_ <= 0) {
        return;
    }
    const Geometry g = geometry_();
    // The smaller ratio keeps the whole picture visible. A 1280x720 video on an 800x600 stage has
    // ratios 0.625 and 0.833, so it becomes 800x450 with 75 units of black above and below.
    const double scale = std::min(g.stageWidth / videoWidth_, g.stageHeight / videoHeight_);
    const double w = videoWidth_ * scale;
    const double h = videoHeight_ * scale;
    picture_->setSize(w, h);
    picture_->setPosition((g.stageWidth - w) / 2, (g.stageHeight - h) / 2);
}

void PromoVideoLayer::setPicture(int width, int height, std::span<const std::uint8_t> rgba) {
    if (!picture_) {
        return;
    }
    const scene::Bitmap bitmap = scene::Bitmap::fromRgba(width, height, rgba);
    // Pixels that make no bitmap are skipped, and the previous picture stays on screen.
    if (bitmap.isNull()) {
        return;
    }
    picture_->setTexture(scene::Texture::fromBitmap(bitmap));
    picture_->setVisible(true);
    // Size from the metadata wins; the picture's own size is used if none has been set.
    if (videoWidth_ == 0) {
        setVideoSize(width, height);
    } else {
        fitPicture();
    }
}

void PromoVideoLayer::setCounter(int secondsLeft) {
    if (!counter_) {
        return;
    }
    // A zero or negative count hides the text, which is how a video of unknown length goes without
    // a counter.
    if (secondsLeft < 1) {
        hideCounter();
        return;
    }
    counter_->setText(std::to_string(secondsLeft));
    counter_->setVisible(true);
}

void PromoVideoLayer::hideCounter() {
    if (counter_) {
        counter_->setVisible(false);
    }
}

void PromoVideoLayer::showCloseButton() {
    if (close_) {
        close_->setVisible(true);
    }
}

void PromoVideoLayer::hide() {
    // The gestures refer to nodes under the root, so they are destroyed before removeChild lets
    // those nodes go.
    tap_.reset();
    closeTap_.reset();
    if (root_) {
        host_.removeChild(*root_);
    }
    root_ = nullptr;
    picture_ = nullptr;
    counter_ = nullptr;
    close_ = nullptr;
    videoWidth_ = videoHeight_ = 0;
}

}  // namespace qx::device
