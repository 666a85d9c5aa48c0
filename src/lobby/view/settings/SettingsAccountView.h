#pragma once

#include <sigc++/connection.h>

#include <memory>
#include <set>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/inject/Mediator.h"
#include "platform/ui/controls/Check.h"

namespace qx::ui {
class IAssetManager;
}
#include "theme/popups/BaseView.h"

namespace qx::clipboard {
class IClipboard;
}
namespace qx::locale {
class ILocaleUtil;
}
namespace qx::scene {
class Image;
}
namespace qx::table {
class IMarketView;
}
namespace qx::theme {
class IPromptManager;
class PopupManager;
}  // namespace qx::theme
namespace qx::ui {
class Button;
class Callout;
class Label;
class LayoutGroup;
class TextInput;
class Toolkit;
}  // namespace qx::ui
namespace qx {
class IQXEventDispatcher;
}

namespace qx::lobby {

class IOwnAccount;

// The anonymity control: one radio that switches on and off; while locked a tap only
// announces itself and the radio keeps its state.
class AnonymityRadio final : public ui::Radio {
public:
    void setLocked(bool locked) { locked_ = locked; }
    bool isLocked() const { return locked_; }
    sigc::signal<void()>& tapped() { return tapped_; }

protected:
    void trigger() override;

private:
    bool locked_ = false;
    sigc::signal<void()> tapped_;
};

// What the nickname input lets through: Latin and Cyrillic А-я letters (no Ё or ё),
// digits, "_()@", at most 20 characters.
std::string filterNickname(const std::string& typed);
// Characters, not bytes.
std::size_t nicknameLength(const std::string& name);

// The account page: the nickname with its OK button, the anonymity control, the
// realm badge with the logout button, and the own id with the copy button.
class SettingsAccountView final : public theme::BaseView, public events::EventDispatcher {
public:
    static constexpr const char* CAPTION = "account.caption";
    static constexpr const char* ON_BUTTON_OK_TRIGGERED = "on_button_ok_triggered";
    static constexpr const char* ON_NICKNAME_KEY_DOWN = "on_nickname_key_down";
    static constexpr const char* ON_NICKNAME_ENTER = "on_nickname_enter";
    static constexpr const char* ON_ANONYMOUS_ENTER = "on_anonymous_enter";
    static constexpr const char* ON_BUTTON_LOGOUT_TRIGGERED = "on_button_logout_triggered";
    static constexpr const char* ON_ID_LABEL_TRIGGERED = "on_id_label_triggered";
    static constexpr int MAX_NICK_CHARS = 20;
    static constexpr std::size_t MIN_NICK_CHARS = 4;

    SettingsAccountView(double width, double height, EventData data = {});
    ~SettingsAccountView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<SettingsAccountView, theme::BaseView>();
    }

    const std::string& nickName() const;
    // Without "on_nickname_key_down".
    void setNickname(const std::string& name);
    bool radioAnonymousState() const;
    void setRadioAnonymousState(bool value);
    // Locks the control: a tap sends "on_anonymous_enter" and changes nothing.
    void setRadioAnonymousSetting();
    void unlockRadioAnonymous();
    void setButtonOkEnabled(bool enabled);
    void setButtonOkStyleName(const std::string& style);
    void setButtonOkText(const std::string& text);
    void setIdText(const std::string& id);
    void setLogoutButtonRealm(const std::string& realm);
    // Texts of the labels, by their keys.
    void updateLabels(const std::function<std::string(const char*)>& phrase);
    ui::Button& callOutContainer() const { return *ok_; }
    // Where the bubble opens: the toolkit of the stage the page is on, or none.
    ui::Toolkit* toolkit() const { return attachedToolkit(); }

    ui::TextInput& nicknameInput() const { return *input_; }
    ui::Button& okButton() const { return *ok_; }
    AnonymityRadio& anonymityRadio() const { return *radio_; }
    ui::Button& logoutButton() const { return *logout_; }
    ui::Button& copyButton() const { return *copy_; }
    ui::Label& idLabel() const { return *id_; }
    scene::Image& realmBadge() const { return *badge_; }
    scene::Image& realmIcon() const { return *realmIcon_; }
    const std::string& badgeRealm() const { return badgeRealm_; }

private:
    void announce(const char* type);
    std::unique_ptr<scene::Node> separator() const;

    const ui::IAssetManager* assets_ = nullptr;
    ui::Label* caption_ = nullptr;
    ui::TextInput* input_ = nullptr;
    ui::Button* ok_ = nullptr;
    AnonymityRadio* radio_ = nullptr;
    ui::Label* logged_ = nullptr;
    ui::LayoutGroup* badgeBox_ = nullptr;
    scene::Image* badge_ = nullptr;
    scene::Image* realmIcon_ = nullptr;
    ui::Button* logout_ = nullptr;
    ui::Label* yourId_ = nullptr;
    ui::Label* id_ = nullptr;
    ui::Button* copy_ = nullptr;
    std::string badgeRealm_;
    bool silent_ = false;
};

}  // namespace qx::lobby
