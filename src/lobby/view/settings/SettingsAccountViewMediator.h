#pragma once

#include <sigc++/connection.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "lobby/view/settings/SettingsAccountView.h"
#include "platform/inject/Mediator.h"

namespace qx::lobby {

// The page's logic for one showing (it ends when another tab is chosen or the popup
// closes): the OK button's state, the bubble of the free change, the submission, the
// anonymity sent on leaving, the copy and the logout.
class SettingsAccountViewMediator final : public inject::ViewMediator<SettingsAccountView> {
public:
    static constexpr int CHANGE_NICK_PRICE = 5;
    static constexpr int COINS = 3;

    explicit SettingsAccountViewMediator(inject::Injector& injector);
    ~SettingsAccountViewMediator() override;
    void initialize() override;
    void destroy() override;

    // The realm badge's background tint.
    static std::uint32_t realmTint(const std::string& realm);
    bool isCalloutShown() const;

private:
    bool isFree() const;
    bool isValid() const;
    bool isLockedRealm() const;
    void refreshOk();
    void onEdit();
    void submit();
    void closeCallout();

    std::shared_ptr<IOwnAccount> account_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<theme::IPromptManager> prompts_;
    std::shared_ptr<table::IMarketView> market_;
    std::shared_ptr<clipboard::IClipboard> clipboard_;
    std::shared_ptr<IQXEventDispatcher> bus_;
    bool desktop_ = false;
    std::string realm_;
    bool loggedOut_ = false;
    bool okEnabled_ = false;
    ui::Callout* callout_ = nullptr;
    std::weak_ptr<void> calloutAlive_;
    sigc::connection nickname_;
    sigc::connection currency_;
    // Paid names already sent in this showing: a timed-out change may have been taken.
    std::set<std::string> paidSent_;
};

}  // namespace qx::lobby
