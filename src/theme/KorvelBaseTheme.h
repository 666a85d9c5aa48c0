#pragma once

#include "platform/ui/IAssetManager.h"
#include "platform/ui/Theme.h"

namespace qx::theme {

// The toolkit's theme of named style functions, holding the main asset manager once
// the controls are initialised with it.
class KorvelBaseTheme : public ui::Theme {
public:
    // nullptr until initializeControls.
    ui::IAssetManager* assetManager() const { return _assetManager; }

protected:
    ui::IAssetManager* _assetManager = nullptr;
};

}  // namespace qx::theme
