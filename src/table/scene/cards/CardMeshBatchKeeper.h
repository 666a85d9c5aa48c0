#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/scene/Container.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Texture.h"
#include "platform/ui/IAssetManager.h"
#include "table/scene/cards/ICardBatchProvider.h"

namespace qx::table::scene {

// The spare pictures of one card value, up to a limit fixed at creation.
class CardMeshBatchItem {
public:
    CardMeshBatchItem(int value, int limit) : value_(value), limit_(limit > 0 ? limit : 1) {}

    int value() const { return value_; }
    int limit() const { return limit_; }
    std::size_t length() const { return spares_.size(); }
    // The one given back last, or nothing.
    std::unique_ptr<qx::scene::Image> take();
    // Kept below the limit and when not already held; else dropped.
    void put(std::unique_ptr<qx::scene::Image> picture);

private:
    int value_;
    int limit_;
    std::vector<std::unique_ptr<qx::scene::Image>> spares_;
};

// Draws each card picture once into a texture at the asset scale and keeps returned
// pictures per value for reuse. Pictures of one value share the texture.
class CardMeshBatchKeeper final : public ICardBatchProvider {
public:
    static constexpr double BOX_WIDTH = 40;
    static constexpr double BOX_HEIGHT = 60;

    explicit CardMeshBatchKeeper(ui::IAssetManager& assets) : assets_(assets) {}

    std::unique_ptr<qx::scene::Image> getCardBatch(int value, int limit = 1) override;
    void returnCardBatch(int value, std::unique_ptr<qx::scene::Image> picture) override;

    // nullptr when the value was never asked for.
    const CardMeshBatchItem* item(int value) const;
    // Textures drawn so far (one per value asked for).
    std::size_t drawnCount() const { return drawn_.size(); }
    // Pictures made new (not taken from the spares).
    std::size_t madeCount() const { return made_; }
    // The layers of a value's picture in the 40 x 60 box, before they are flattened
    // (the glow is the plain background, blurred afterwards).
    std::unique_ptr<qx::scene::Container> layers(int value) const;

private:
    const std::shared_ptr<qx::scene::Texture>& texture(int value);
    std::shared_ptr<qx::scene::Texture> draw(int value);
    std::unique_ptr<qx::scene::Image> background() const;
    std::shared_ptr<qx::scene::Texture> render(const qx::scene::Node& layers);
    void addFace(qx::scene::Container& layers, int value) const;

    ui::IAssetManager& assets_;
    qx::scene::Renderer renderer_;
    std::map<int, CardMeshBatchItem> items_;
    std::map<int, std::shared_ptr<qx::scene::Texture>> drawn_;
    std::size_t made_ = 0;
};

}  // namespace qx::table::scene
