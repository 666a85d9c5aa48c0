#pragma once

#include <functional>
#include <memory>

#include "device/ads/IPromoVideoLayer.h"
#include "platform/scene/Container.h"
#include "platform/scene/Gestures.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/VectorText.h"

namespace qx::device {

// The promo video's layer as scene nodes, put on top of `host` (the layer above
// every stage layer): a black quad over the whole stage that takes every touch,
// the picture fitted inside, the counter and the close button.
class PromoVideoLayer final : public IPromoVideoLayer {
public:
    struct Geometry {
        double stageWidth = 0;
        double stageHeight = 0;
        double pixelsPerUnit = 1;  // the stage's content scale
        double dpi = 96;
    };

    PromoVideoLayer(scene::Container& host, runtime::IRuntime& runtime, std::function<Geometry()> geometry,
                    std::shared_ptr<scene::Texture> closeButton);
    ~PromoVideoLayer() override;

    void show(std::function<void()> onTap, std::function<void()> onClose) override;
    void setVideoSize(int width, int height) override;
    void setCounter(int secondsLeft) override;
    void hideCounter() override;
    void showCloseButton() override;
    void hide() override;
    bool isShown() const override { return root_ != nullptr; }

    // The newest picture of the video, straight RGBA.
    void setPicture(int width, int height, std::span<const std::uint8_t> rgba);

    // For tests: the layer's nodes while shown.
    scene::Container* root() const { return root_; }

private:
    void fitPicture();

    scene::Container& host_;
    runtime::IRuntime& runtime_;
    std::function<Geometry()> geometry_;
    std::shared_ptr<scene::Texture> closeTexture_;
    scene::Container* root_ = nullptr;
    scene::Image* picture_ = nullptr;
    scene::VectorText* counter_ = nullptr;
    scene::Image* close_ = nullptr;
    std::unique_ptr<scene::TapGesture> tap_, closeTap_;
    int videoWidth_ = 0;
    int videoHeight_ = 0;
};

}  // namespace qx::device
