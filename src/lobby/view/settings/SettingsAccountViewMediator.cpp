/*
 * Decides what the account page shows and turns its events into calls on the account, the prompts,
 * the market and the clipboard. The state of the OK button is computed in refreshOk alone, which
 * runs at the start, on each edit, on a currency update and after a new nickname arrives; submit
 * only switches the button off while a request is on its way. A nickname is sent at once on OK or
 * Enter, while the anonymity choice waits on the page until destroy.
 */
#include "lobby/view/settings/SettingsAccountViewMediator.h"

#include <algorithm>

#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "lobby/view/settings/SettingsAccountView.h"
#include "lobby/view/settings/SettingsNeighbours.h"
#include "platform/clipboard/IClipboard.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Callout.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/lists/Scroller.h"
#include "social/model/SocialEvent.h"
#include "table/session/actions/SessionNeighbours.h"
#include "theme/ThemeConstants.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/PromptIcon.h"

namespace qx::lobby {

namespace {
constexpr const char* kLabelStyle = "theme_style_name_label_semilarge";
constexpr const char* kButtonOff = "theme_style_name_button_action";
constexpr const char* kButtonGreen = "theme_style_name_button_action_green";
constexpr const char* kButtonRed = "theme_style_name_button_action_red";
constexpr const char* kCalloutStyle = "style_name_callout";
constexpr const char* kGuest = "GUEST";
constexpr const char* kLocalMobile = "LOCAL_MOBILE";
constexpr const char* kGooglePlay = "GOOGLE_PLAY";

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}
}  // namespace

// Services fetched with tryGetInstance may be null and are checked before use. The locale, the
// popup manager and the event bus are used unchecked and must be registered.
SettingsAccountViewMediator::SettingsAccountViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      account_(injector.tryGetInstance<IOwnAccount>()),
      locale_(injector.getInstance<locale::ILocaleUtil>()),
      popups_(injector.getInstance<theme::PopupManager>()),
      prompts_(injector.tryGetInstance<theme::IPromptManager>()),
      market_(injector.tryGetInstance<table::IMarketView>()),
      clipboard_(injector.tryGetInstance<clipboard::IClipboard>()),
      bus_(injector.getInstance<IQXEventDispatcher>()) {}

SettingsAccountViewMediator::~SettingsAccountViewMediator() = default;

// The case of the realm does not matter. Guest, local and unknown realms all get the common tint.
std::uint32_t SettingsAccountViewMediator::realmTint(const std::string& realm) {
    const std::string name = upper(realm);
    if (name == "VK_MOBILE" || name == "FB_MOBILE") {
        return theme::VK_FB_REALM_TINT;
    }
    if (name == kGooglePlay) {
        return theme::GOOGLE_PLAY_REALM_TINT;
    }
    if (name == "OK_MOBILE") {
        return theme::OK_REALM_TINT;
    }
    return theme::OTHER_REALM_TINT;
}

void SettingsAccountViewMediator::initialize() {
    const auto* page = view().data().get<SettingsPageData>();
    // Without page data the page counts as not desktop, which affects the guest badge below.
    desktop_ = page && page->desktop;
    addViewListener(view(), SettingsAccountView::ON_NICKNAME_KEY_DOWN, [this](events::Event&) { onEdit(); });
    addViewListener(view(), SettingsAccountView::ON_BUTTON_OK_TRIGGERED,
                    [this](events::Event&) { submit(); });
    addViewListener(view(), SettingsAccountView::ON_NICKNAME_ENTER, [this](events::Event&) {
        if (okEnabled_) {
            submit();
        }
    });
    addViewListener(view(), SettingsAccountView::ON_ANONYMOUS_ENTER, [this](events::Event&) {
        if (!prompts_) {
            return;
        }
        // The event comes from a locked radio, so the realm is one of those in isLockedRealm().
        // Google Play has its own explanation, and the others share the guest one.
        const bool google = upper(realm_) == kGooglePlay;
        prompts_->showPrompt(locale_->getPhrase(google ? "popups.settings.account.errorRadioAnonymousSocialGO"
                                                       : "popups.settings.account.errorRadioAnonymousGUEST"),
                             theme::PromptIcon::ICON_WARNING);
    });
    addViewListener(view(), SettingsAccountView::ON_ID_LABEL_TRIGGERED, [this](events::Event&) {
        if (clipboard_ && account_) {
            clipboard_->clear();
            clipboard_->setText(account_->globalUserId());
        }
        if (prompts_) {
            prompts_->showPrompt(locale_->getPhrase("popups.settings.account.copySuccess"),
                                 theme::PromptIcon::ICON_INFO);
        }
    });
    addViewListener(view(), SettingsAccountView::ON_BUTTON_LOGOUT_TRIGGERED, [this](events::Event&) {
        // Set before the popups close, because closing this page leads to destroy(), which would
        // otherwise still send an anonymity change for the account being logged out.
        loggedOut_ = true;
        popups_->closeAll();
        bus_->dispatchEventClassWith<social::SocialEvent>(social::SocialEvent::ON_USER_LOGOUT);
    });
    if (account_) {
        currency_ = account_->addUpdateCurrencyListener([this] { refreshOk(); });
        realm_ = account_->realm();
        view().setIdText(account_->globalUserId());
        view().setNickname(account_->nickname());
    }
    // setNickname sends no edit event, so the button has to be brought up to date here, after the
    // name is in place. A name equal to the account's leaves it off.
    refreshOk();
    // Only the badge is replaced for a guest off the desktop. realm_ stays GUEST, and the lock
    // below and the check in destroy() rely on that.
    const std::string badge = upper(realm_) == kGuest && !desktop_ ? kLocalMobile : realm_;
    view().setLogoutButtonRealm(badge);
    view().updateLabels([this](const char* key) { return locale_->getPhrase(key); });
    // A locked radio is shown off whatever the account says. Without an account the realm is
    // empty, so the radio is unlocked and off.
    if (isLockedRealm()) {
        view().setRadioAnonymousSetting();
        view().setRadioAnonymousState(false);
    } else {
        view().unlockRadioAnonymous();
        view().setRadioAnonymousState(account_ && account_->allowOpenProfile());
    }
}

void SettingsAccountViewMediator::destroy() {
    closeCallout();
    // The handlers capture this, so both subscriptions must end with the page.
    nickname_.disconnect();
    currency_.disconnect();
    const std::string realm = upper(realm_);
    // Compares the final state only, so switching the radio on and off again sends nothing. Guests
    // send nothing either.
    if (!loggedOut_ && account_ && realm != kGuest &&
        view().radioAnonymousState() != account_->allowOpenProfile()) {
        account_->changeAnonymity(view().radioAnonymousState());
    }
}

bool SettingsAccountViewMediator::isLockedRealm() const {
    const std::string realm = upper(realm_);
    return realm == kGuest || realm == kLocalMobile || realm == kGooglePlay;
}

bool SettingsAccountViewMediator::isFree() const {
    return account_ && account_->freeNickChange();
}

// "Bob" fails with 3 characters, and so does the current nickname. A paid name that was already
// sent is refused too, so the same name cannot be charged twice in one showing; free names are not
// remembered.
bool SettingsAccountViewMediator::isValid() const {
    const std::string& typed = view().nickName();
    return account_ && nicknameLength(typed) >= SettingsAccountView::MIN_NICK_CHARS &&
           typed != account_->nickname() && !paidSent_.count(typed);
}

void SettingsAccountViewMediator::refreshOk() {
    okEnabled_ = isValid();
    view().setButtonOkEnabled(okEnabled_);
    if (okEnabled_) {
        // isValid() is false without an account, so account_ is set in this branch. Red means too
        // few coins, yet the button stays enabled because its tap opens the market.
        const bool payable = isFree() || account_->isCurrencyAvailable(COINS, CHANGE_NICK_PRICE);
        view().setButtonOkStyleName(payable ? kButtonGreen : kButtonRed);
    } else {
        view().setButtonOkStyleName(kButtonOff);
    }
    // The text is set in the disabled state as well, so the player sees the price of 5 before
    // typing a valid name.
    view().setButtonOkText(isFree() ? locale_->getPhrase("popups.settings.account.buttonOk")
                                    : locale_->getPhrase("common.currencies.coinsCount", CHANGE_NICK_PRICE));
}

void SettingsAccountViewMediator::onEdit() {
    refreshOk();
    if (!okEnabled_ || !isFree()) {
        return;
    }
    // Each edit replaces the bubble, so at most one is open. An edit that makes the name invalid
    // returns above and leaves the open one alone.
    closeCallout();
    ui::Toolkit* toolkit = view().toolkit();
    if (!toolkit) {
        return;
    }
    auto text = std::make_unique<ui::Label>();
    text->setStyleName(kLabelStyle);
    text->setWordWrap(true);
    text->setMaxWidth(view().width() / 2);
    text->setText(locale_->getPhrase("popups.settings.account.changeNickNameInfo"));
    auto& callout =
        ui::Callout::show(*toolkit, std::move(text), view().callOutContainer(), ui::Callout::kTop);
    callout.setStyleNames({kCalloutStyle});
    callout_ = &callout;
    // The callout can go away on its own and leave callout_ dangling. isCalloutShown() therefore
    // tests this weak pointer before callout_ is used.
    calloutAlive_ = callout.lifetime();
}

bool SettingsAccountViewMediator::isCalloutShown() const {
    return callout_ && !calloutAlive_.expired();
}

void SettingsAccountViewMediator::closeCallout() {
    if (isCalloutShown()) {
        callout_->close();
    }
    callout_ = nullptr;
}

void SettingsAccountViewMediator::submit() {
    if (!okEnabled_) {
        return;
    }
    closeCallout();
    const bool free = isFree();
    // Too few coins leads to the market before anything is sent or recorded, so the typed name
    // stays and can be submitted again after a purchase.
    if (!free && !account_->isCurrencyAvailable(COINS, CHANGE_NICK_PRICE)) {
        if (market_) {
            market_->show("coins");
        }
        return;
    }
    const std::string name = view().nickName();
    nickname_.disconnect();
    // Subscribed before the request is sent, so that an answer arriving during the call is not
    // missed. The handler serves one answer and then disconnects itself.
    nickname_ = account_->onNickname([this] {
        nickname_.disconnect();
        closeCallout();
        refreshOk();
        // The user model uses up the free change after it announces the new name.
        setTimeout(0, [this] { refreshOk(); });
    });
    if (!free) {
        paidSent_.insert(name);
    }
    account_->changeNickName(name);
    // Blocks a second tap while the request runs. An edit or a currency update calls refreshOk and
    // may enable the button again, but a paid name stays refused through paidSent_.
    okEnabled_ = false;
    view().setButtonOkEnabled(false);
    view().setButtonOkStyleName(kButtonOff);
}

}  // namespace qx::lobby
