/*
 * Declares the mediator that gives the finish popup its title, closing and record; it shares
 * ownership of the popup manager and the locale, so both last while it does.
 */
#pragma once

#include <memory>

#include "platform/inject/Mediator.h"
#include "tourney/view/finishSnG/PopupFinishSnGView.h"

namespace qx::theme {
class PopupManager;
}
namespace qx::locale {
class ILocaleUtil;
}

namespace qx::tourney {

class PopupFinishSnGViewMediator final : public inject::ViewMediator<PopupFinishSnGView> {
public:
    explicit PopupFinishSnGViewMediator(inject::Injector& injector);
    void initialize() override;

private:
    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
};

}  // namespace qx::tourney
