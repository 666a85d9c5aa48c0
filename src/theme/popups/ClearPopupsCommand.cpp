/*
 * Looks up its collaborators once, when constructed, and on execution closes the market first.
 * Open popups are disposed instead of pooled, so clearPool then has only those pooled earlier to
 * release.
 */
#include "theme/popups/ClearPopupsCommand.h"

#include "platform/inject/Injector.h"
#include "theme/popups/IMarketScreen.h"
#include "theme/popups/PopupManager.h"

namespace qx::theme {

ClearPopupsCommand::ClearPopupsCommand(inject::Injector& injector)
    : popupManager_(injector.getInstance<PopupManager>()),
      market_(injector.tryGetInstance<IMarketScreen>()) {}

ClearPopupsCommand::~ClearPopupsCommand() = default;

void ClearPopupsCommand::execute() {
    if (market_) {
        market_->close();
    }
    popupManager_->closeAll(true);
    popupManager_->clearPool();
    dispatchComplete(true);
}

}  // namespace qx::theme
