#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/logging/ILogger.h"
#include "platform/inject/InjectFwd.h"
#include "server/session/Neighbours.h"

namespace qx::theme {

class PopupClass;
class PopupManager;

// Opens the session's notices, named by their view classes, through the popup manager.
class NoticePopupOpener final : public server::IPopupOpener {
public:
    explicit NoticePopupOpener(inject::Injector& injector);
    NoticePopupOpener(std::shared_ptr<PopupManager> popups, logging::LoggerPtr log);

    // A name that is no notice opens nothing (a warning).
    void openPopup(const std::string& viewClass, EventData data = {}) override;

    // The notice of that view class name, or nullptr.
    static const PopupClass* noticeClass(std::string_view viewClass);

private:
    std::shared_ptr<PopupManager> popups_;
    logging::LoggerPtr log_;
};

}  // namespace qx::theme
