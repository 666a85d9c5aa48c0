#pragma once

#include "theme/popups/ILoadingBar.h"

namespace qx {
class PriorityKeyDownEventDispatcher;
}
namespace qx::locale {
class ILocaleUtil;
}

namespace qx::ui {
class IAssetManager;
}

namespace qx::theme {

// What popups are built with: the key dispatcher they take the back key from, the main
// textures, the texts, the loading bar and the stage height their sizes are measured in (SHP).
struct PopupEnvironment {
    // Outlives the popups.
    PriorityKeyDownEventDispatcher* keys = nullptr;
    const ui::IAssetManager* assets = nullptr;
    const locale::ILocaleUtil* locale = nullptr;
    double stageHeight = 320;
    bool isIOS = false;
    // The frames' loading bar (none: a blank one).
    LoadingBarFactory loadingBar;

    // p percent of the stage height.
    double shp(double percent) const { return stageHeight / 100 * percent; }
};

}  // namespace qx::theme
