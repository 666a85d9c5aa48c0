#pragma once

#include <memory>
#include <string>

#include "platform/ui/UiFwd.h"
#include "resources/ImageService.h"

namespace qx::theme {
class BasePopupView;
class ImageContainer;
}  // namespace qx::theme

namespace qx::profile {

// The big picture of a zoom popup's opening: asked for ahead of every picture already
// waiting, shown in the popup's picture area, and at the opening's end either cancelled
// or given back once. A texture of an earlier opening is never given back again.
class ZoomPicture final : public resources::ILoadImageListener {
public:
    static constexpr int PRIORITY = 2147483647;

    explicit ZoomPicture(std::shared_ptr<resources::IImageService> images);
    ~ZoomPicture() override;
    ZoomPicture(const ZoomPicture&) = delete;
    ZoomPicture& operator=(const ZoomPicture&) = delete;

    // Sets the area's spinner turning and asks for the picture at url.
    void load(const std::string& url, theme::ImageContainer& area);
    void release();

    void onLoadImageComplete(const std::shared_ptr<scene::Texture>& texture,
                             const resources::ImageRequestData& data) override;
    // The title stays; the spinner stops and the area stays empty.
    void onLoadImageError(const async::Error& error, const resources::ImageRequestData& data) override;

private:
    std::shared_ptr<resources::IImageService> images_;
    theme::ImageContainer* area_ = nullptr;
    std::string url_;
    std::shared_ptr<scene::Texture> texture_;
};

// A zoom popup's picture area: `share` of its main panel each way, in the panel's middle.
theme::ImageContainer& addZoomArea(theme::BasePopupView& popup, const ui::IAssetManager& assets,
                                   double share);

}  // namespace qx::profile
