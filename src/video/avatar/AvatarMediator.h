#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/ScopedConnection.h"
#include "resources/ImageService.h"
#include "video/avatar/Avatar.h"

namespace qx {
class UserService;
}

namespace qx::video {

// Binds an avatar to its user: asks the image service for the photo, keeps the
// nickname and the level current, and hands the photo back when the user changes or
// the avatar goes. The same user again (by global id) asks nothing a second time.
class AvatarMediator : public inject::ViewMediator<Avatar>, public resources::ILoadImageListener {
public:
    static constexpr const char* SCALE_MODE = "proportionalOutside";

    explicit AvatarMediator(inject::Injector& injector);
    ~AvatarMediator() override;

    void initialize() override;
    void destroy() override;

    void onLoadImageComplete(const std::shared_ptr<scene::Texture>& texture,
                             const resources::ImageRequestData& data) override;
    void onLoadImageError(const async::Error& error, const resources::ImageRequestData& data) override;

    const std::shared_ptr<UserBaseModel>& boundUser() const { return user_; }

private:
    void bindCurrentUser();
    void bind(const std::shared_ptr<UserBaseModel>& user);
    void release();
    void showLevel();

    std::shared_ptr<resources::IImageService> images_;
    std::shared_ptr<UserService> users_;
    std::shared_ptr<UserBaseModel> user_;
    std::string requestedUrl_;
    std::shared_ptr<scene::Texture> texture_;
    std::vector<inject::ScopedConnection> signals_;
    std::vector<events::ScopedListener> userListeners_;
};

}  // namespace qx::video
