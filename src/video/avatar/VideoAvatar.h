#pragma once

#include "video/avatar/GameAvatar.h"
#include "video/avatar/VideoFrame.h"

namespace qx::video {

// The table avatar of a video seat: a live video frame over the photo. The spinner
// tells that the stream is loading, so the photo calls leave it to the seat logic.
// The frame's INVALID_VIDEO_DATA is sent on from the avatar.
class VideoAvatar : public GameAvatar {
public:
    explicit VideoAvatar(const AvatarEnvironment& environment, double avatarWidth = 50,
                         double avatarHeight = 50);
    ~VideoAvatar() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<VideoAvatar, GameAvatar, ExtendedAvatar, Avatar>();
    }

    void showDefaultStream(const StreamRawData& stream);
    void clearStream() { frame_->clearStream(); }
    void setAvatar(std::shared_ptr<scene::Texture> texture) override { showTexture(texture); }
    void setEmptyAvatar() override { showPlaceholder(); }
    void disposeUser() override;
    void clear() override;
    void dispose() override;
    // The frame's video object, or none while no stream is shown.
    media::VideoDisplay* claimVideoData() const { return frame_->video(); }
    void setAvailable(bool available) { frame_->setAvailable(available); }
    void changeSizeVideoAvatar(double width, double height);
    void changeLossStateSize() { stretchVeil(*lossVeil_); }

    VideoFrame& videoFrame() const { return *frame_; }

private:
    VideoFrame* frame_ = nullptr;
};

}  // namespace qx::video
