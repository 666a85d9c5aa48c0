/*
 * Decides whether a command may run, from the current table in the shared PokerGameModelWrapper
 * and from the state of the camera. The wrapper is asked again on each approve(), so the answer
 * follows the table of that moment.
 */
#include "table/session/join/SessionGuards.h"

#include "core/locale/ILocaleUtil.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/session/game/SessionNeighbours.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PromptIcon.h"

namespace qx::table {

bool cameraAtHand(const ICameraService* camera) {
    return camera && camera->permissionStatus() == ICameraService::GRANTED && camera->isCameraAvailable();
}

NeedCurrentPokerGameGuard::NeedCurrentPokerGameGuard(inject::Injector& injector)
    : wrapper_(injector.getInstance<PokerGameModelWrapper>()) {}

bool NeedCurrentPokerGameGuard::approve() {
    return wrapper_->pokerGameModel() != nullptr;
}

NoCurrentGameGuard::NoCurrentGameGuard(inject::Injector& injector)
    : wrapper_(injector.getInstance<PokerGameModelWrapper>()) {}

// Not the opposite of NeedCurrentPokerGameGuard: a model that exists but has no table bound passes
// both guards.
bool NoCurrentGameGuard::approve() {
    const auto& model = wrapper_->pokerGameModel();
    return !model || !model->tableNotNull();
}

NeedCameraGuard::NeedCameraGuard(inject::Injector& injector)
    : wrapper_(injector.getInstance<PokerGameModelWrapper>()),
      camera_(injector.tryGetInstance<ICameraService>()),
      prompts_(injector.tryGetInstance<theme::IPromptManager>()),
      locale_(injector.tryGetInstance<locale::ILocaleUtil>()),
      logger_(injector.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(NeedCameraGuard)))) {}

// Approves whenever the camera question does not arise: no model, no table bound or no video
// table. A refusal also logs and prompts, so each refused call can show the prompt again. A
// missing camera service counts as no camera.
bool NeedCameraGuard::approve() {
    const auto& model = wrapper_->pokerGameModel();
    if (!model || !model->tableNotNull() || !model->videoTable() || cameraAtHand(camera_.get())) {
        return true;
    }
    logger_->fatal("CameraService not available, error: {0}", camera_ ? camera_->description() : "none");
    if (prompts_) {
        // Without a locale service the phrase key itself is shown as the text.
        prompts_->showPrompt(
            locale_ ? locale_->getPhrase("Errors.errorMsgNoCamera") : "Errors.errorMsgNoCamera",
            theme::PromptIcon::ICON_ERROR);
    }
    return false;
}

}  // namespace qx::table
