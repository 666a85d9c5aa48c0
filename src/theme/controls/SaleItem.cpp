#include "theme/controls/SaleItem.h"

#include "platform/scene/Image.h"
#include "theme/controls/LoadingBar.h"

namespace qx::theme {

SaleItem::SaleItem(const ui::IAssetManager& mainAssets) {
    setLayout(std::make_shared<ui::AnchorLayout>());
    auto background = std::make_unique<scene::Image>(mainAssets.getTexture(TEXTURE_NAME));
    setSize(background->width(), background->height());
    setBackgroundSkin(std::move(background));
    auto label = std::make_unique<ui::Label>();
    label->setStyleName(LABEL_STYLE_NAME);
    label->setLayoutData(LoadingBar::sharedCenteredLayoutData());
    label_ = &addChild(std::move(label));
}

SaleItem::~SaleItem() = default;

}  // namespace qx::theme
