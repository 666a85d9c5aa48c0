#pragma once

#include <functional>
#include <memory>

namespace qx::ui {
class IAssetManager;
class Theme;
}  // namespace qx::ui

namespace qx {

// The application's visual theme as the shell and the resource steps reach it. It is
// made and initialised once by ApplicationModel; its controls part follows the main
// asset set, its lobby and mini-games parts come and go with their sets.
class ITheme {
public:
    virtual ~ITheme() = default;

    // Sizes and the preloader's styles; needs no asset.
    virtual void initialize() = 0;
    // Every other style, from the main set (kept for the whole run).
    virtual void initializeControls(ui::IAssetManager& mainAssets) = 0;
    // The lobby and mini-games parts; the manager is kept until the matching dispose.
    virtual void initializeLobby(ui::IAssetManager& lobbyAssets) = 0;
    virtual void disposeLobbyStyles() = 0;
    virtual void initializeMiniGames(ui::IAssetManager& miniGamesAssets) = 0;
    virtual void disposeMiniGamesStyles() = 0;

    // The registry the toolkit styles controls from.
    virtual ui::Theme& styles() = 0;
};

// Makes the application's theme; the context maps it.
using ThemeFactory = std::function<std::unique_ptr<ITheme>()>;

}  // namespace qx
