#pragma once

#include <memory>
#include <string>

#include "platform/inject/Mediator.h"
#include "resources/ImageService.h"
#include "video/avatar/AvatarGiftView.h"
#include "video/avatar/AvatarNeighbours.h"

namespace qx::video {

// Cycles the gift view through the user's gifts: asks for each small picture, shows
// it, and asks for the next when it has faded. Each picture goes back to the image
// service when the next one shows, and the last one when the mediator ends.
class AvatarGiftViewMediator : public inject::ViewMediator<AvatarGiftView>,
                               public resources::ILoadImageListener {
public:
    explicit AvatarGiftViewMediator(inject::Injector& injector);
    ~AvatarGiftViewMediator() override;

    void initialize() override;
    void destroy() override;

    void onLoadImageComplete(const std::shared_ptr<scene::Texture>& texture,
                             const resources::ImageRequestData& data) override;
    void onLoadImageError(const async::Error& error, const resources::ImageRequestData& data) override;

    const std::shared_ptr<UserGiftItemModel>& currentGift() const { return current_; }

private:
    bool hasGifts() const { return gifts_ && !gifts_->empty(); }
    void onGiftsUpdate();
    // From the start (index 0), or after the current gift.
    void showNext(bool fromStart);
    void cancelRequest();

    std::shared_ptr<resources::IImageService> images_;
    std::shared_ptr<IGiftUrls> urls_;
    logging::LoggerPtr log_;
    const GiftList* gifts_ = nullptr;
    std::shared_ptr<UserGiftItemModel> current_;
    std::string requestedUrl_;
    std::shared_ptr<scene::Texture> shown_;
};

}  // namespace qx::video
