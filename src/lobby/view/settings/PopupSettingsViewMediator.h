#pragma once

#include <memory>

#include "lobby/view/settings/PopupSettingsView.h"
#include "platform/inject/Mediator.h"

namespace qx::lobby {

// Shows the opening page (the account page without data), switches pages by the tabs,
// opens help over itself, and closes on "close" and on a logout from anywhere.
class PopupSettingsViewMediator final : public inject::ViewMediator<PopupSettingsView> {
public:
    explicit PopupSettingsViewMediator(inject::Injector& injector);
    void initialize() override;

private:
    EventData pageData() const;

    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<LobbyAssets> assets_;
    bool desktop_ = false;
};

}  // namespace qx::lobby
