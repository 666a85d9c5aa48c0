#pragma once

#include <memory>
#include <optional>

#include "platform/scene/Bitmap.h"
#include "platform/scene/Node.h"

namespace qx::scene {

class Stage;
class Texture;

// Draws display lists with one painter-based engine, onto a Bitmap (tests,
// snapshots, run-time textures) or the window (see SceneWindow). Texts and
// cached layers are rasterised once per change and kept with their nodes.
class Renderer {
public:
    struct Stats {
        int nodesDrawn = 0;
        int textRasterisations = 0;
        int compositeRenders = 0;
        int layerBuilds = 0;  // repeated draws kept at device pixels
    };
    struct Impl;

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws root (with its own transform) into target at pixelsPerUnit, after
    // filling the target with clear when given.
    void render(const Node& root, Bitmap& target, double pixelsPerUnit = 1,
                std::optional<Color> clear = Color::transparent());
    // The whole stage into its viewport's size, on its background; marks it drawn.
    Bitmap renderStage(Stage& stage);
    void renderStage(Stage& stage, Bitmap& target);

    // The node's content (its own transform left out; transform applied instead) in a
    // new texture of width x height stage units at the given pixel density.
    std::shared_ptr<Texture> drawToTexture(const Node& node, double width, double height, double scale,
                                           const Matrix& transform = {});

    const Stats& lastStats() const;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace qx::scene
