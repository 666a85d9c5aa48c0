#pragma once

#include "platform/ui/layout/LayoutGroup.h"

namespace qx::scene {
class Image;
}
namespace qx::ui {
class IAssetManager;
}

namespace qx::theme {

// The popup frame's content area: a tiled background as large as the panel and a frame
// one unit outside it on every side; content added later lies above both.
class MainPanel : public ui::LayoutGroup {
public:
    static constexpr double TEXTURE_BORDER = 1;

    MainPanel(const ui::IAssetManager& assets, bool isIOS);
    ~MainPanel() override;

    scene::Image& background() const { return *background_; }
    scene::Image& frame() const { return *frame_; }

protected:
    void draw() override;

private:
    scene::Image* background_ = nullptr;
    scene::Image* frame_ = nullptr;
};

}  // namespace qx::theme
