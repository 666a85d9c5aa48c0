/*
 * Holds one stage-removal connection at a time: a new row replaces it and destruction cuts it,
 * since the handler captures this.
 */
#include "theme/controls/BaseItemRendererDataProvider.h"

namespace qx::theme {

BaseItemRendererDataProvider::~BaseItemRendererDataProvider() {
    removed_.disconnect();
}

void BaseItemRendererDataProvider::setRenderer(ui::IListItemRenderer& renderer) {
    removed_.disconnect();
    removed_ = renderer.control().removedFromStage().connect([this] { clear(); });
}

}  // namespace qx::theme
