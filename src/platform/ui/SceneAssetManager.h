#pragma once

#include "platform/scene/AssetManager.h"
#include "platform/ui/IAssetManager.h"

namespace qx::ui {

// IAssetManager over a scene asset manager (tests and tools, until the resource
// managers implement it).
class SceneAssetManager : public IAssetManager {
public:
    explicit SceneAssetManager(scene::AssetManager& assets) : assets_(assets) {}
    double scaleFactor() const override { return assets_.scaleFactor(); }
    std::shared_ptr<scene::Texture> getTexture(std::string_view name) const override {
        return assets_.texture(name);
    }
    scene::AssetManager& assets() const { return assets_; }

private:
    scene::AssetManager& assets_;
};

}  // namespace qx::ui
