#pragma once

// The settings and help popups' neighbours: the device's settings in a memory store, the
// seven languages, the own account, the clipboard, the toasts and the store page.

#include "LobbyWorld.h"
#include "base/ApplicationEvent.h"
#include "base/RateUsData.h"
#include "core/locale/ChangeLanguageCommand.h"
#include "core/locale/IDeviceService.h"
#include "device/IMobileStatusManager.h"
#include "device/SettingName.h"
#include "device/SettingsHarness.h"
#include "lobby/view/help/PopupHelpView.h"
#include "lobby/view/rateUs/RateUsPopup.h"
#include "lobby/view/settings/PopupSettingsView.h"
#include "lobby/view/settings/SettingsAccountView.h"
#include "lobby/view/settings/SettingsGameView.h"
#include "lobby/view/settings/SettingsMediaView.h"
#include "lobby/view/settings/SettingsNeighbours.h"
#include "platform/clipboard/MemoryClipboard.h"
#include "platform/storage/MemorySecureStore.h"
#include "platform/ui/controls/TextInput.h"
#include "social/model/SocialEvent.h"
#include "support/FakeMobileStatus.h"
#include "support/RecordingPrompts.h"
#include "theme/popups/PopupClass.h"

namespace qx::lobby::test {

// Both platform questions are answered with false, so code that asks them takes neither the
// Android nor the iOS path.
class Languages final : public locale::IDeviceService {
public:
    std::string getVersionNumber() const override { return "1.0.0"; }
    std::int64_t getVersionCode() const override { return 1000000; }
    bool isAndroid() const override { return false; }
    bool isIOs() const override { return false; }
    // An exact comparison with the codes in the list: "de" is found, "de-DE" is not.
    bool hasLocaleByCode(std::string_view code) const override {
        return std::any_of(locales_.begin(), locales_.end(), [&](const auto& l) { return l.code() == code; });
    }
    // Keeps the code as it comes, without checking it against locales_; a caller that must refuse
    // unknown codes asks hasLocaleByCode first.
    void setCurrentLocaleByCode(std::string_view code) override { current_ = std::string(code); }
    const locale::Locale& currentLocale() const override { return locales_.front(); }
    const std::string& currentLocaleCode() const override { return current_; }
    const std::vector<locale::Locale>& locales() const override { return locales_; }

private:
    std::vector<locale::Locale> locales_ = {{"ru", "Русский"}, {"en", "English"}, {"de", "Deutsch"},
                                            {"es", "Español"}, {"tr", "Türk"},    {"it", "Italiano"},
                                            {"fr", "Français"}};
    std::string current_ = "en";
};

// The signed-in player: requests are only noted; a test confirms them.
class Account final : public IOwnAccount {
public:
    std::string id = "g-1001";
    std::string nick = "Player";
    bool free = true;
    bool open = false;
    std::string realmName = "VK_MOBILE";
    double coins = 10;
    // Each entry is the request's name, a blank and its argument, in the order of the calls:
    // changeNickName("Bob") adds "changeNickname Bob" and leaves nick as it was.
    std::vector<std::string> requests;
    sigc::signal<void()> nickChanged;
    sigc::signal<void()> currencyChanged;

    std::string globalUserId() const override { return id; }
    std::string nickname() const override { return nick; }
    bool freeNickChange() const override { return free; }
    bool allowOpenProfile() const override { return open; }
    std::string realm() const override { return realmName; }
    // Only currency 3 can be afforded, and a balance equal to the amount is enough: with 10 coins,
    // 10 passes and 10.5 fails. Asking takes nothing off coins.
    bool isCurrencyAvailable(int currencyId, double amount) const override {
        return currencyId == 3 && coins >= amount;
    }
    void changeNickName(const std::string& name) override { requests.push_back("changeNickname " + name); }
    void changeAnonymity(bool anonymous) override {
        requests.push_back(std::string("changeAnonymity ") + (anonymous ? "true" : "false"));
    }
    sigc::connection onNickname(std::function<void()> listener) override {
        return nickChanged.connect(std::move(listener));
    }
    sigc::connection addUpdateCurrencyListener(std::function<void()> listener) override {
        return currencyChanged.connect(std::move(listener));
    }
    // The server's success, in the user model's order: the name is announced before the
    // free change is used up.
    void confirmNickname(const std::string& name) {
        // A listener called by emit reads the new name while freeNickChange() still answers true;
        // setting free first would hide a view that relies on the opposite.
        nick = name;
        nickChanged.emit();
        free = false;
    }
    // Leaves the list empty, so the next call returns just the requests made in between.
    std::vector<std::string> take() { return std::exchange(requests, {}); }
};

using StatusManager = qx::testing::FakeMobileStatus;

class SettingsWorld : public LobbyWorld {
public:
    explicit SettingsWorld(int scale = 1) : LobbyWorld(scale) {
        // Each text is its own key, so a test can compare a shown message with the key and does
        // not depend on any wording.
        for (const char* key :
             {"popups.settings.account.errorRadioAnonymousGUEST",
              "popups.settings.account.errorRadioAnonymousSocialGO", "popups.settings.account.copySuccess"}) {
            texts->setStringByTag(key, key);
        }
        // The rate-us prompt's chips come from the market set, loaded in the client by then.
        w.world->sets.loadMarket();
        // The assets hold addresses, not copies: the sets in w.world must live as long as the
        // views that draw from them.
        injector.remap<LobbyAssets>().toValue(std::make_shared<LobbyAssets>(LobbyAssets{
            &w.world->sets.main(), &w.world->sets.lobby(), double(scale), &w.world->sets.market()}));
        settings = harness.start(store);
        injector.map<device::SettingsManager>().toValue(settings);
        injector.map<locale::IDeviceService>().toValue(languages);
        injector.map<IOwnAccount>().toValue(account);
        // The top bar shows the same player as the account page.
        player->nick = account->nick;
        // Copied once: coins changed on the account later do not reach the player, so a test that
        // looks at both has to set both.
        player->balances[3] = account->coins;
        injector.map<clipboard::IClipboard>().toValue(clipboard);
        injector.map<theme::IPromptManager>().toValue(prompts);
        injector.map<device::IMobileStatusManager>().toValue(status);
        injector.map<RateUsData>().toValue(rateUs);
        bus->addEventListener(ApplicationEvent::CHANGE_LANGUAGE, [this](events::Event& e) {
            // An event without this data is still noted, as "?", so a test sees that it came.
            const auto* data = static_cast<QXEvent&>(e).data().get<locale::ChangeLanguageData>();
            languageChanges.push_back(data ? data->localeCode : "?");
        });
    }
    // This body runs before the members and the base are destroyed, so the popups close while the
    // world still holds the settings, the account and the prompts.
    ~SettingsWorld() { w.manager->closeAll(true); }

    template <class T>
    T* popup() {
        // A null pointer from getPopup or a popup of another type comes out as null, so a test can
        // also check that a popup is not there.
        return dynamic_cast<T*>(w.manager->getPopup(theme::PopupClass::of<T>()));
    }
    // The manager has to show the popup at once, not behind another one, because the lookup is
    // turned straight into a reference.
    PopupSettingsView& openSettings(EventData data = {}) {
        w.manager->showPopup(theme::PopupClass::of<PopupSettingsView>(), std::move(data));
        validate();
        return *popup<PopupSettingsView>();
    }
    template <class Page>
    Page& page(PopupSettingsView& view) {
        // Looks at the page shown now and does not switch: call showTab before asking for another
        // page's type.
        auto* shown = dynamic_cast<Page*>(view.currentView());
        EXPECT_NE(shown, nullptr);
        return *shown;
    }
    void showTab(PopupSettingsView& view, const std::string& type) {
        view.showViewByType(type, SettingsPageData{&w.world->sets.main(), false});
        validate();
    }
    bool setting(const char* name) { return settings->getSettingValue(name).asBool(); }
    void type(SettingsAccountView& page, const std::string& text) {
        page.nicknameInput().setText(text);
        validate();
    }

    // Stands before harness because members are built in the order of declaration and harness is
    // given it at once.
    storage::Amf3ClassRegistry classes;
    storage::MemorySecureStore store;
    device::testing::SettingsHarness harness{*bus, log, classes};
    // Empty until the constructor's body has started the harness, then shared with the injector.
    std::shared_ptr<device::SettingsManager> settings;
    std::shared_ptr<Languages> languages = std::make_shared<Languages>();
    std::shared_ptr<Account> account = std::make_shared<Account>();
    std::shared_ptr<clipboard::MemoryClipboard> clipboard = std::make_shared<clipboard::MemoryClipboard>();
    std::shared_ptr<qx::testing::RecordingPrompts> prompts =
        std::make_shared<qx::testing::RecordingPrompts>();
    std::shared_ptr<StatusManager> status = std::make_shared<StatusManager>("store");
    std::shared_ptr<RateUsData> rateUs = std::make_shared<RateUsData>();
    std::vector<std::string> languageChanges;
};

}  // namespace qx::lobby::test
