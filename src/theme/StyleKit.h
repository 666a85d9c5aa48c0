#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "core/logging/ILogger.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Texture.h"
#include "platform/sdk/NativeTextInput.h"
#include "platform/ui/Control.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/text/TextFormat.h"
#include "theme/StyleRows.h"
#include "theme/ThemeConstants.h"
#include "theme/ThemeTextures.h"

namespace qx::theme {

// Where the themed inputs' editors come from: the platform's native text fields on a
// phone, the toolkit's own editor without a layer (the desktop).
struct NativeTextInputSetup {
    std::shared_ptr<sdk::INativeTextInput> layer;
    runtime::Platform platform = runtime::Platform::Desktop;
};

// A row as registered: the textures of its row that the theme keeps resolved (the
// fields of initializeControls), so styling looks none of them up by name.
struct BoundRow {
    const StyleRow* row = nullptr;
    std::array<const std::shared_ptr<scene::Texture>*, 6> kept{};
};

// What the style functions draw from: the theme's sizes, formats, kept textures and
// grids, and the asset managers of the sets that are loaded. Owned by the theme.
class StyleKit {
public:
    explicit StyleKit(logging::ILogger& logger) : logger_(logger) {}

    const ThemeSizes& sizes() const { return sizes_; }
    // A built format (std::logic_error for one that is not built).
    const ui::TextFormatPtr& format(Format f) const;
    bool hasFormat(Format f) const { return formats_[std::size_t(f)] != nullptr; }
    const std::shared_ptr<scene::Texture>& kept(ThemeTexture t) const { return kept_[std::size_t(t)]; }
    const scene::Rect& onTrackGrid() const { return onTrackGrid_; }
    const scene::Rect& offTrackGrid() const { return offTrackGrid_; }

    bool isLoaded(AssetSet set) const { return manager(set) != nullptr; }
    // The manager of a set (std::logic_error while it is not loaded).
    ui::IAssetManager& assets(AssetSet set) const;
    ui::IAssetManager& mainAssets() const { return assets(AssetSet::Main); }
    // The texture at the row's index: the kept one, else from the row's set (a lobby
    // row falls back to the main set); the manager's error when there is none.
    std::shared_ptr<scene::Texture> texture(const BoundRow& bound, std::size_t index) const;
    // A texture of a set by name.
    std::shared_ptr<scene::Texture> texture(AssetSet set, std::string_view name) const;
    logging::ILogger& logger() const { return logger_; }
    const NativeTextInputSetup& nativeTextInput() const { return native_; }

private:
    friend class PelvanoMobileTheme;
    ui::IAssetManager* manager(AssetSet set) const;

    logging::ILogger& logger_;
    ThemeSizes sizes_;
    std::array<ui::TextFormatPtr, kFormatCount> formats_{};
    std::array<std::shared_ptr<scene::Texture>, std::size_t(ThemeTexture::Count)> kept_{};
    scene::Rect onTrackGrid_, offTrackGrid_;
    ui::IAssetManager* main_ = nullptr;
    ui::IAssetManager* lobby_ = nullptr;
    ui::IAssetManager* miniGames_ = nullptr;
    NativeTextInputSetup native_;
};

// The style function of a recipe.
using RecipeFunction = void (*)(const StyleKit& kit, const BoundRow& bound, ui::Control& control);
RecipeFunction recipeFunction(Recipe recipe);

}  // namespace qx::theme
