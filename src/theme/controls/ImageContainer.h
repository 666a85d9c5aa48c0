#pragma once

#include <memory>

#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "theme/controls/LoadingBar.h"

namespace qx::theme {

// A box that shows a centred spinner while its picture loads, then the picture fitted
// inside and centred. The textures belong to the caller (or the remote image cache):
// texture() still names the last one after clear(), so an owner can release it.
// The gift popups and the profile's pages and zoom popups will show their pictures in this.
class ImageContainer : public ui::LayoutGroup {
public:
    explicit ImageContainer(const ui::IAssetManager& mainAssets);
    ~ImageContainer() override;

    void setTexture(std::shared_ptr<scene::Texture> texture, double alpha = 1);
    void removeImage();
    void showLoadingBar();
    // Takes the picture out; the picture object waits for the next setTexture.
    void clear();
    const std::shared_ptr<scene::Texture>& texture() const { return texture_; }
    void setImageAlpha(double alpha);

    void setWidth(double w) override;
    void setHeight(double h) override;

    LoadingBar& loadingBar() const { return *bar_; }
    scene::Image* picture() const { return picture_; }
    bool isPictureShown() const { return picture_ && !parked_; }

private:
    void fit();

    LoadingBar* bar_ = nullptr;
    scene::Image* picture_ = nullptr;
    std::unique_ptr<scene::Image> parked_;
    std::shared_ptr<scene::Texture> texture_;
};

}  // namespace qx::theme
