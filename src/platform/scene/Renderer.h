#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "platform/scene/Bitmap.h"
#include "platform/scene/Node.h"

namespace qx::scene {

class ScaledCopies;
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
        int layerBuilds = 0;   // repeated draws kept at device pixels
        long layerPixels = 0;  // and their area
        int scaledCopies = 0;  // smooth-scaled copies the draw made itself
        // Milliseconds spent making each kind (a composite's include what it drew).
        double copyMs = 0, textMs = 0, layerMs = 0, compositeMs = 0;
    };
    struct Impl;

    // Scaled copies are made ahead on a thread per processor the loop leaves (at most three).
    Renderer();
    // With this many threads for them (0: every draw makes its own).
    explicit Renderer(std::size_t copyThreads);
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

    // Hands the scaled copies a draw of root at pixelsPerUnit would make to the threads,
    // so that its first frame finds them made (every draw does so for itself as it starts).
    void prepare(const Node& root, double pixelsPerUnit = 1);

    const Stats& lastStats() const;
    ScaledCopies& scaledCopies();
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace qx::scene
