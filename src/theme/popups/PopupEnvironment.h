#pragma once

namespace qx {
class ILocaleUtil;
class PriorityKeyDownEventDispatcher;
}  // namespace qx

namespace qx::ui {
class IAssetManager;
}

namespace qx::theme {

// What popups are built with: the key dispatcher they take the back key from, the main
// textures, the texts and the stage height their sizes are measured in (SHP).
struct PopupEnvironment {
    PriorityKeyDownEventDispatcher* keys = nullptr;
    const ui::IAssetManager* assets = nullptr;
    const ILocaleUtil* locale = nullptr;
    double stageHeight = 320;
    bool isIOS = false;

    // p percent of the stage height.
    double shp(double percent) const { return stageHeight / 100 * percent; }
};

}  // namespace qx::theme
