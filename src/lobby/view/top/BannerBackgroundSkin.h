#pragma once

#include <string>

#include "platform/ui/Control.h"

namespace qx::scene {
class Image;
}
namespace qx::ui {
class IAssetManager;
}

namespace qx::lobby {

// Three pictures: the ends scaled to fit the banner's height and centred on it, the
// middle filling the width between them at the full height.
class BannerBackgroundSkin final : public ui::Control {
public:
    BannerBackgroundSkin(const ui::IAssetManager& lobbyAssets, const std::string& left,
                         const std::string& mid, const std::string& right);

protected:
    void draw() override;

private:
    scene::Image* left_ = nullptr;
    scene::Image* mid_ = nullptr;
    scene::Image* right_ = nullptr;
};

}  // namespace qx::lobby
