#pragma once

#include <memory>
#include <string>

#include "app/IPopupManager.h"
#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"

namespace qx::app {

// Stand-in of the popup manager: says what it was asked and opens nothing.
class PopupManager final : public IPopupManager {
public:
    explicit PopupManager(inject::Injector& injector) : logger_(injector.getInstance<logging::ILogger>()) {}
    void setRoot(scene::Container&) override {}
    void showPopup(const std::string& viewClass) override {
        logger_->warn("stand-in: PopupManager {0}", viewClass);
    }
    void closeAllPopups() override {}

private:
    logging::LoggerPtr logger_;
};

}  // namespace qx::app
