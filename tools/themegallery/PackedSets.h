#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/IRuntime.h"
#include "platform/scene/AssetManager.h"
#include "platform/scene/TextureAtlas.h"
#include "platform/ui/SceneAssetManager.h"
#include "platform/ui/text/FontRegistry.h"

namespace qx::themegallery {

// The theme's three asset sets of one scale set, read from the packed resources: the
// main set (the main atlas and every bitmap font but the lobby's and the mini-games'),
// the lobby set and the mini-games set. Loading a set registers its fonts with the
// text system; disposing it frees its textures (its font stays until the theme lets it go).
class PackedSets {
public:
    PackedSets(runtime::IRuntime& runtime, int scale, ui::FontRegistry& fonts);

    int scale() const { return scale_; }
    ui::IAssetManager& main() { return mainAssets_; }
    ui::IAssetManager& lobby() { return lobbyAssets_; }
    ui::IAssetManager& miniGames() { return miniGamesAssets_; }
    ui::IAssetManager& market() { return marketAssets_; }

    // Throw std::runtime_error naming a member that is not packed.
    void loadMain();
    void loadLobby();
    void loadMiniGames();
    void loadMarket();
    void disposeLobby() { lobby_.dispose(); }
    void disposeMiniGames() { miniGames_.dispose(); }

    // A loaded atlas by name ("main", "lobby", "miniGames", "market"), for tests that take a
    // texture out; std::runtime_error when it is not loaded.
    scene::TextureAtlas& atlas(std::string_view name);

    // The bitmap fonts of the main set.
    static std::vector<std::string> mainFontNames();

private:
    void loadAtlas(scene::AssetManager& into, const std::string& name);
    void loadFont(const std::string& name);

    int scale_;
    ui::FontRegistry& fonts_;
    scene::AssetManager main_, lobby_, miniGames_, market_;
    ui::SceneAssetManager mainAssets_{main_}, lobbyAssets_{lobby_}, miniGamesAssets_{miniGames_},
        marketAssets_{market_};
};

}  // namespace qx::themegallery
