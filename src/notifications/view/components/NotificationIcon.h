#pragma once

#include <functional>
#include <memory>

#include "platform/scene/Container.h"
#include "platform/scene/Image.h"

namespace qx::motion {
class Juggler;
}
namespace qx::scene {
class Texture;
}

namespace qx::notifications {

// The framed picture of a notification's icon square: the frame with the application's
// icon as a placeholder until a picture comes; the picture fades in over a second,
// fitted into 85 % of the frame and centred, and the placeholder goes.
class NotificationIcon final : public scene::Container {
public:
    static constexpr double FADE_SECONDS = 1;
    static constexpr double PICTURE_FILL = 0.85;
    static constexpr double PLACEHOLDER_SCALE = 0.5;

    struct Parts {
        // The frame ("notificationIconBg"), none without assets.
        std::unique_ptr<scene::Node> frame;
        // The application's icon at PLACEHOLDER_SCALE, none without assets.
        std::unique_ptr<scene::Node> placeholder;
        // None: the picture shows at once.
        motion::Juggler* juggler = nullptr;
    };

    NotificationIcon(Parts parts, double width = 50, double height = 50);
    ~NotificationIcon() override;

    void addImage(std::unique_ptr<scene::Node> picture);
    void addImageFromTexture(const std::shared_ptr<scene::Texture>& texture);

    scene::Node* placeholder() const { return placeholder_; }
    scene::Node* image() const { return image_; }

private:
    double width_, height_;
    motion::Juggler* juggler_;
    scene::Node* placeholder_ = nullptr;
    scene::Node* image_ = nullptr;
};

}  // namespace qx::notifications
