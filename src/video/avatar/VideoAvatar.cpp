/*
 * Puts a live video frame into the avatar's clip and ties it to the avatar's life: emptying the
 * seat, clearing and disposing also end the stream. A resize goes to the photo, the veils, the
 * placeholder and the frame before the parts are laid out again.
 */
#include "video/avatar/VideoAvatar.h"

#include "platform/scene/Quad.h"

namespace qx::video {

VideoAvatar::VideoAvatar(const AvatarEnvironment& environment, double avatarWidth, double avatarHeight)
    : GameAvatar(environment, avatarWidth, avatarHeight) {
    frame_ = &clip_->addChild(std::make_unique<VideoFrame>(*environment_.video, avatarWidth, avatarHeight));
    // A new event with the same type and bubbling goes out, so listeners on the avatar need not
    // know the frame.
    frame_->addEventListener(VideoFrame::INVALID_VIDEO_DATA, [this](events::Event& e) {
        events::Event relay(e.type(), e.bubbles());
        dispatchEvent(relay);
    });
}

VideoAvatar::~VideoAvatar() = default;

void VideoAvatar::showDefaultStream(const StreamRawData& stream) {
    frame_->setVisible(true);
    frame_->show(stream);
}

void VideoAvatar::disposeUser() {
    GameAvatar::disposeUser();
    clearStream();
}

void VideoAvatar::clear() {
    GameAvatar::clear();
    clearStream();
}

void VideoAvatar::dispose() {
    clearStream();
    // The relay holds this avatar, so it is cut before the base disposal runs.
    frame_->removeAllListeners();
    GameAvatar::dispose();
}

void VideoAvatar::changeSizeVideoAvatar(double width, double height) {
    avatarWidth_ = width;
    avatarHeight_ = height;
    picture_->setSize(width, height);
    stretchVeil(*awayVeil_);
    stretchVeil(*lossVeil_);
    takePlaceholderOfSize(width, height);
    frame_->changeSize(width, height);
    layoutParts();
    placeSpinner();
}

}  // namespace qx::video
