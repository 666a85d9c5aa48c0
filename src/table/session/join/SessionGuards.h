#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"

namespace qx::locale {
class ILocaleUtil;
}
namespace qx::theme {
class IPromptManager;
}

namespace qx::table {

class PokerGameModelWrapper;
class ICameraService;

// A current table exists.
class NeedCurrentPokerGameGuard final : public inject::IGuard {
public:
    explicit NeedCurrentPokerGameGuard(inject::Injector& injector);
    bool approve() override;

private:
    std::shared_ptr<PokerGameModelWrapper> wrapper_;
};

// No current table, or one without a table bound.
class NoCurrentGameGuard final : public inject::IGuard {
public:
    explicit NoCurrentGameGuard(inject::Injector& injector);
    bool approve() override;

private:
    std::shared_ptr<PokerGameModelWrapper> wrapper_;
};

// The current table is no video table, or a camera is at hand; else the player is told.
class NeedCameraGuard final : public inject::IGuard {
public:
    explicit NeedCameraGuard(inject::Injector& injector);
    bool approve() override;

private:
    std::shared_ptr<PokerGameModelWrapper> wrapper_;
    std::shared_ptr<ICameraService> camera_;
    std::shared_ptr<theme::IPromptManager> prompts_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
    logging::LoggerPtr logger_;
};

// The camera permission is granted and a camera is available.
bool cameraAtHand(const ICameraService* camera);

}  // namespace qx::table
