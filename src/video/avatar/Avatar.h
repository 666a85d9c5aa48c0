#pragma once

#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"
#include "video/avatar/AvatarEnvironment.h"

namespace qx {
class UserBaseModel;
}
namespace qx::theme {
class LoadingBar;
}

namespace qx::video {

// A user's photo in a framed box of the owner's size: a placeholder with a spinner
// until the photo arrives (AvatarMediator asks for it), then the photo, covering the
// box and cropped to it. Sizes in stage units.
class Avatar : public scene::Container, public events::EventDispatcher {
public:
    static constexpr const char* CHANGE = "change";
    static constexpr const char* NULL_USER = "User model can't be null";
    static constexpr const char* PLACEHOLDER_KEY = "Avatar_empty_texture_";
    static constexpr double BORDER_SIZE = 2.5;
    static constexpr double SPINNER_PART = 3.8;

    Avatar(const AvatarEnvironment& environment, double avatarWidth, double avatarHeight);
    ~Avatar() override;
    inject::ViewClassChain viewClassChain() const override { return inject::viewClasses<Avatar>(); }

    // Throws std::invalid_argument NULL_USER for none; otherwise keeps it and sends CHANGE.
    virtual void updateUser(std::shared_ptr<UserBaseModel> user);
    // Forgets the user; no event.
    virtual void disposeUser();
    // Stops the spinner and shows the texture.
    virtual void setAvatar(std::shared_ptr<scene::Texture> texture);
    // Stops the spinner and shows the placeholder.
    virtual void setEmptyAvatar();
    void showLoadingBar();
    void hideLoadingBar();
    // Back to the placeholder with the spinner; the user stays.
    virtual void clear();
    virtual void updateLocale() {}
    // Ends the view's animations and listeners, then forgets the user.
    virtual void dispose();

    double avatarWidth() const { return avatarWidth_; }
    double avatarHeight() const { return avatarHeight_; }
    // Writing alone moves nothing.
    void setAvatarWidth(double w) { avatarWidth_ = w; }
    void setAvatarHeight(double h) { avatarHeight_ = h; }
    // The nominal size, strips included (not the drawn bounds).
    virtual double fullWidth() const { return avatarWidth_; }
    virtual double fullHeight() const { return avatarHeight_; }
    double borderSize() const { return BORDER_SIZE; }
    const std::shared_ptr<scene::Texture>& texture() const { return picture_->texture(); }
    const std::shared_ptr<UserBaseModel>& userModel() const { return user_; }

    scene::Container& pictureBox() const { return *box_; }
    scene::Image& picture() const { return *picture_; }
    theme::LoadingBar& spinner() const { return *spinner_; }
    scene::Image* frame() const { return frame_; }
    const std::shared_ptr<scene::Texture>& placeholder() const { return placeholder_; }
    const AvatarEnvironment& environment() const { return environment_; }

    // "Avatar_empty_texture_49.92_49.92": the sizes in their shortest decimal text.
    static std::string placeholderKey(double width, double height);
    // The shared placeholder of that size: registered in the main asset manager the
    // first time it is needed, and never removed.
    static std::shared_ptr<scene::Texture> placeholderTexture(const AvatarEnvironment& environment,
                                                              double width, double height);
    // A number in its shortest decimal text ("7", "49.92").
    static std::string numberText(double value);

protected:
    Avatar(const AvatarEnvironment& environment, double avatarWidth, double avatarHeight, bool framed);
    // The crop of the picture, in the box's space.
    void setMaskRect(scene::Rect rect);
    // Puts the texture into the picture at its own size, centred in the box.
    void showTexture(const std::shared_ptr<scene::Texture>& texture);
    void showPlaceholder();
    // The frame around the nominal size (after a strip is added).
    void fitFrame();
    void placeSpinner();
    void takePlaceholderOfSize(double width, double height);

    AvatarEnvironment environment_;
    double avatarWidth_, avatarHeight_;
    std::shared_ptr<UserBaseModel> user_;
    scene::Container* box_ = nullptr;
    scene::Container* clip_ = nullptr;
    scene::Image* picture_ = nullptr;
    theme::LoadingBar* spinner_ = nullptr;
    scene::Image* frame_ = nullptr;
    std::shared_ptr<scene::Texture> placeholder_;
};

}  // namespace qx::video
