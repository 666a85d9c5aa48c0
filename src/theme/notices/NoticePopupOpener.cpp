/*
 * Opens a session notice from its class name and event data. The name is matched against three
 * known notices, and the popup manager then shows the class found.
 */
#include "theme/notices/NoticePopupOpener.h"

#include "core/logging/NullLogger.h"
#include "platform/inject/Injector.h"
#include "theme/notices/GameBanPopupView.h"
#include "theme/notices/PopupDestroySession.h"
#include "theme/notices/PopupTechnicalWorksView.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"

namespace qx::theme {

NoticePopupOpener::NoticePopupOpener(inject::Injector& injector)
    : NoticePopupOpener(injector.getInstance<PopupManager>(), injector.tryGetInstance<logging::ILogger>()) {}

// The test of log runs before the move, and a null logger is replaced, so log_ can be used
// unchecked.
NoticePopupOpener::NoticePopupOpener(std::shared_ptr<PopupManager> popups, logging::LoggerPtr log)
    : popups_(std::move(popups)), log_(log ? std::move(log) : logging::NullLogger::shared()) {}

// The match is exact and case-sensitive; null means an unknown name.
const PopupClass* NoticePopupOpener::noticeClass(std::string_view viewClass) {
    if (viewClass == "PopupDestroySession") {
        return &PopupClass::of<PopupDestroySession>();
    }
    if (viewClass == "GameBanPopupView") {
        return &PopupClass::of<GameBanPopupView>();
    }
    if (viewClass == "PopupTechnicalWorksView") {
        return &PopupClass::of<PopupTechnicalWorksView>();
    }
    return nullptr;
}

// An unknown name or a missing layer ends in a warning. The request is not queued, so the caller
// would have to send it again.
void NoticePopupOpener::openPopup(const std::string& viewClass, EventData data) {
    const PopupClass* clazz = noticeClass(viewClass);
    if (!clazz) {
        log_->warn("no notice '{0}'", viewClass);
        return;
    }
    // A push can come before the scene root gave the manager its layer.
    if (!popups_->root()) {
        log_->warn("notice '{0}' before the popup layer exists", viewClass);
        return;
    }
    popups_->showPopup(*clazz, std::move(data));
}

}  // namespace qx::theme
