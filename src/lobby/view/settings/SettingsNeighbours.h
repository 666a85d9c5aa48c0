#pragma once

// What the settings pages read and ask of the signed-in player and of the shell.

#include <sigc++/connection.h>

#include <functional>
#include <memory>
#include <string>

namespace qx::ui {
class IAssetManager;
}

namespace qx::lobby {

// The own user as the account page sees it (UserApplicationModel, SocialService's realm,
// CurrencyService). Listeners are called after the value changed.
class IOwnAccount {
public:
    virtual ~IOwnAccount() = default;
    virtual std::string globalUserId() const = 0;
    virtual std::string nickname() const = 0;
    virtual bool freeNickChange() const = 0;
    // The own profile's allowOpenProfile ("anonymous" of the user records).
    virtual bool allowOpenProfile() const = 0;
    virtual std::string realm() const = 0;
    // isCurrencyAvailableById.
    virtual bool isCurrencyAvailable(int currencyId, double amount) const = 0;
    // "changeNickname" and "changeAnonymity" (5 s, one attempt); the results come back
    // as a changed nickname or flag.
    virtual void changeNickName(const std::string& name) = 0;
    virtual void changeAnonymity(bool anonymous) = 0;
    virtual sigc::connection onNickname(std::function<void()> listener) = 0;
    virtual sigc::connection addUpdateCurrencyListener(std::function<void()> listener) = 0;
};

// What every settings page is made with: the textures of the main set and whether
// this is the desktop build.
struct SettingsPageData {
    const ui::IAssetManager* assets = nullptr;
    bool desktop = false;
};

}  // namespace qx::lobby
