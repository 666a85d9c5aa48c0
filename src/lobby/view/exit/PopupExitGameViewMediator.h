#pragma once

#include <memory>

#include "lobby/view/exit/PopupExitGameView.h"
#include "platform/inject/Mediator.h"

namespace qx::lobby {

// Yes ends the application at once; no and the frame's exit button close the prompt.
class PopupExitGameViewMediator final : public inject::ViewMediator<PopupExitGameView> {
public:
    explicit PopupExitGameViewMediator(inject::Injector& injector);
    void initialize() override;

private:
    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
};

}  // namespace qx::lobby
