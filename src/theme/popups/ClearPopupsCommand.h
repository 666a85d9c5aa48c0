#pragma once

#include <memory>

#include "platform/inject/Command.h"

namespace qx::inject {
class Injector;
}

namespace qx::theme {

class IMarketScreen;
class PopupManager;

// Empties the screen when the whole of it changes (logout, reconnect, entering a
// table): the market screen closed, every open popup disposed, the pool emptied.
// Completes at once.
class ClearPopupsCommand : public inject::AsyncCommand {
public:
    explicit ClearPopupsCommand(inject::Injector& injector);
    ~ClearPopupsCommand() override;
    void execute() override;

private:
    std::shared_ptr<PopupManager> popupManager_;
    std::shared_ptr<IMarketScreen> market_;  // none until the market is mapped
};

}  // namespace qx::theme
