/*
 * Builds pictures, grids and three-slice groups from textures looked up by name. The lookups go
 * through requireTexture, which turns a miss or an exception of getTexture into one form of error,
 * so the builders work with a texture that is there. A derived class supplies getTexture. Grids
 * bound to a texture itself are remembered by name in boundGrids_ between calls.
 */
#include "platform/ui/IAssetManager.h"

#include <stdexcept>

#include "platform/ui/layout/Scale3LayoutGroup.h"

namespace qx::ui {

namespace {

// Being [[noreturn]], it lets getScale3LayoutGroup end in a catch block without a return value.
[[noreturn]] void fail(std::string_view name, const std::string& reason) {
    throw std::runtime_error(std::string(name) + " -- " + reason);
}

// Width of the stretching column of the three-slice grids.
constexpr double kColumn = 0.1;

}  // namespace

scene::Rect IAssetManager::defaultGrid(const scene::Texture& t) {
    // A 100 x 50 texture gives {40, 20, 20, 10}.
    return {t.width() * 0.4, t.height() * 0.4, t.width() * 0.2, t.height() * 0.2};
}

std::shared_ptr<scene::Texture> IAssetManager::requireTexture(std::string_view name) const {
    std::shared_ptr<scene::Texture> t;
    try {
        t = getTexture(name);
    } catch (const std::exception& e) {
        fail(name, e.what());
    }
    if (!t) {
        fail(name, "no texture of that name");
    }
    return t;
}

std::unique_ptr<scene::Image> IAssetManager::getScale9Image(std::string_view name,
                                                            std::optional<scene::Rect> grid) const {
    auto t = requireTexture(name);
    // The grid is worked out here because the next line moves t away.
    const scene::Rect g = grid ? *grid : defaultGrid(*t);
    return std::make_unique<scene::NineSliceImage>(std::move(t), g);
}

scene::Rect IAssetManager::getScaleRectFromTexture(std::string_view name) const {
    return defaultGrid(*requireTexture(name));
}

std::unique_ptr<Scale3LayoutGroup> IAssetManager::getScale3LayoutGroup(std::string_view name, bool rotation,
                                                                       std::string_view direction) const {
    auto t = requireTexture(name);
    try {
        if (rotation) {
            t = t->rotated90();
        }
        return std::make_unique<Scale3LayoutGroup>(std::move(t), direction);
    } catch (const std::exception& e) {
        // Errors from turning the texture or building the group get the name in front, like those
        // of the lookup.
        fail(name, e.what());
    }
}

std::shared_ptr<scene::Texture> IAssetManager::bindColumnGrid(std::string_view name, bool middle) {
    auto t = requireTexture(name);
    // Later calls for a name skip this block and leave its grid alone.
    if (!boundGrids_.contains(name)) {
        const double x = middle ? t->width() / 2 - kColumn : 0;
        t->setScale9Grid(scene::Rect{x, 0, kColumn, t->height()});
        boundGrids_.emplace(name);
    }
    return t;
}

std::shared_ptr<scene::Texture> IAssetManager::getDefaultHorizontalScale3GridTexture(std::string_view name) {
    return bindColumnGrid(name, true);
}

std::shared_ptr<scene::Texture> IAssetManager::getLeftPartHorizontalScale3GridTexture(std::string_view name) {
    return bindColumnGrid(name, false);
}

std::unique_ptr<scene::Image> IAssetManager::getTiledImage(std::string_view name) const {
    return std::make_unique<scene::TiledImage>(requireTexture(name));
}

}  // namespace qx::ui
