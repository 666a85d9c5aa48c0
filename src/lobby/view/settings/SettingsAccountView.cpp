/*
 * Builds the account page of the settings popup and reports what the player does on it as events,
 * leaving their meaning to the listener. Text in the nickname field goes through filterNickname
 * before the edit event is sent, so a listener reads only what the filter kept. The constructor
 * creates the whole node tree once; the parents own the nodes and the members are bare pointers
 * into that tree. Without an asset manager the images are left out, and badge_ and realmIcon_ stay
 * null.
 */
#include "lobby/view/settings/SettingsAccountView.h"

#include <algorithm>

#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "lobby/view/settings/SettingsAccountViewMediator.h"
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
#include "theme/popups/PopupLayouts.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/PromptIcon.h"

namespace qx::lobby {

namespace {
// Values whose names end in Shp go through theme::shp before use; the two gaps are used as they
// stand.
constexpr double kGap = 10;
constexpr double kInnerGap = 5;
constexpr double kSeparatorShp = 0.5;
constexpr double kBadgeShp = 8;
constexpr double kLogoutWidthShp = 22;
constexpr const char* kCaptionStyle = "theme_style_name_label_semilarge_centered";
constexpr const char* kLabelStyle = "theme_style_name_label_semilarge";
constexpr const char* kInputStyle = "theme_style_name_text_input_account_settings";
constexpr const char* kIdStyle = "theme_style_name_label_middle_light_gray";
constexpr const char* kButtonOff = "theme_style_name_button_action";
constexpr const char* kButtonGreen = "theme_style_name_button_action_green";
constexpr const char* kButtonRed = "theme_style_name_button_action_red";

// The code points of one UTF-8 text; a broken sequence ends it.
std::vector<char32_t> decode(const std::string& text) {
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow it. 9 marks a byte that cannot start a
        // sequence, such as a stray continuation byte.
        const std::size_t extra = c < 0x80         ? 0
                                  : (c >> 5) == 6  ? 1
                                  : (c >> 4) == 14 ? 2
                                  : (c >> 3) == 30 ? 3
                                                   : 9;
        // A sequence whose last byte would lie past the end of the text stops the decoding, so the
        // loop below never reads beyond it. What was decoded up to then is kept.
        if (extra == 9 || i + extra >= text.size() + (extra == 0 ? 1 : 0)) {
            break;
        }
        // The mask leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three following bytes. The bytes D0 90 give 0x10, then 0x10 << 6 | 0x10 = 0x0410, the
        // letter А.
        char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        for (std::size_t k = 1; k <= extra; ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// Writes at most three bytes, so it must not be given a code point above 0xFFFF. filterNickname
// passes only what allowed() accepts, and that ends at 0x044F, which takes two bytes.
void encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// The Cyrillic range is one unbroken run from А to я. Ё (0x0401) and ё (0x0451) lie outside it and
// would need their own conditions.
bool allowed(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '(' || c == ')' || c == '@' || (c >= 0x0410 && c <= 0x044F);
}

std::string lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold. It works byte by byte, which suits ASCII names such as the realms.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

std::unique_ptr<ui::Label> label(const char* style, bool wrap = false) {
    auto made = std::make_unique<ui::Label>();
    made->setStyleName(style);
    made->setWordWrap(wrap);
    return made;
}

std::unique_ptr<ui::Button> button(const char* style) {
    auto made = std::make_unique<ui::Button>();
    made->setStyleName(style);
    return made;
}

}  // namespace

// Dropped characters do not use up the limit, since only accepted ones are counted: "a-b c"
// becomes "abc" with a count of 3. Filtering a filtered text changes nothing, and the input's
// changed handler depends on that to come to rest.
std::string filterNickname(const std::string& typed) {
    std::string out;
    int count = 0;
    for (char32_t c : decode(typed)) {
        if (!allowed(c)) {
            continue;
        }
        // The twenty-first accepted character ends the loop, so a long pasted text is cut and not
        // refused.
        if (++count > SettingsAccountView::MAX_NICK_CHARS) {
            break;
        }
        encode(c, out);
    }
    return out;
}

// Four Cyrillic letters take eight bytes but count as 4, which just meets MIN_NICK_CHARS.
std::size_t nicknameLength(const std::string& name) {
    return decode(name).size();
}

// The state flips before the signal goes out, so a listener reads the new value. The signal is
// sent for locked and unlocked taps alike, and the listener has to ask isLocked() to tell them
// apart.
void AnonymityRadio::trigger() {
    if (!locked_) {
        setSelected(!isSelected());
    }
    tapped_.emit();
}

SettingsAccountView::SettingsAccountView(double width, double height, EventData data)
    : BaseView(width, height, std::move(data)) {
    const auto* page = this->data().get<SettingsPageData>();
    // Has to be set before the tree is built, because separator() and the image branches below
    // read it.
    assets_ = page ? page->assets : nullptr;
    const double w = this->width();

    auto scroller = std::make_unique<ui::ScrollContainer>();
    scroller->setHorizontalScrollPolicy(ui::ScrollPolicy::Off);
    scroller->setSize(w, this->height());
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setGap(kGap);
    layout->setHorizontalAlign(ui::HorizontalAlign::Justify);
    scroller->setLayout(layout);
    ui::ScrollContainer& column = addChild(std::move(scroller));

    caption_ = &column.addChild(label(kCaptionStyle));

    auto nickRow = theme::makePopupRow(kInnerGap);
    auto input = std::make_unique<ui::TextInput>();
    input->setStyleName(kInputStyle);
    input->setMaxChars(MAX_NICK_CHARS);
    input->changed().connect([this] {
        // Typing "-" after "Anna" gives "Anna-", which is filtered to "Anna" and written back.
        // That write runs this handler again, and the inner run sends the event; the return keeps
        // the outer run from sending it a second time.
        const std::string kept = filterNickname(input_->text());
        if (kept != input_->text()) {
            input_->setText(kept);  // comes back here once with the kept text
            return;
        }
        // Silence holds back only the event; text set by code is still filtered above.
        if (!silent_) {
            announce(ON_NICKNAME_KEY_DOWN);
        }
    });
    input->entered().connect([this] { announce(ON_NICKNAME_ENTER); });
    input_ = &nickRow->addChild(std::move(input));
    auto ok = button(kButtonOff);
    ok->triggered().connect([this] { announce(ON_BUTTON_OK_TRIGGERED); });
    ok_ = &nickRow->addChild(std::move(ok));
    column.addChild(std::move(nickRow));
    column.addChild(separator());

    auto radio = std::make_unique<AnonymityRadio>();
    radio->setWordWrap(true);
    radio->tapped().connect([this] {
        // Only a locked tap is reported. A change of an unlocked radio sends no event and has to
        // be read through radioAnonymousState().
        if (radio_->isLocked()) {
            announce(ON_ANONYMOUS_ENTER);
        }
    });
    radio_ = &column.addChild(std::move(radio));
    column.addChild(separator());

    auto realmRow = theme::makePopupRow(kInnerGap);
    logged_ = &realmRow->addChild(label(kLabelStyle));
    auto badgeBox = std::make_unique<ui::LayoutGroup>();
    const double badgeSide = theme::shp(kBadgeShp);
    // The box has its size even without images, so the row keeps the same place for the badge.
    badgeBox->setSize(badgeSide, badgeSide);
    if (assets_) {
        auto badge = std::make_unique<scene::Image>(assets_->getTexture("socialButton"));
        badge->setSize(badgeSide, badgeSide);
        badge_ = &badgeBox->addChild(std::move(badge));
        auto icon = std::make_unique<scene::Image>(assets_->getTexture("settingsSocialIcon_local_mobile"));
        realmIcon_ = &badgeBox->addChild(std::move(icon));
    }
    badgeBox_ = &realmRow->addChild(std::move(badgeBox));
    // An empty group that takes the width left over in the row and so pushes the logout button to
    // the far end.
    auto spacer = std::make_unique<ui::LayoutGroup>();
    auto grow = std::make_shared<ui::HorizontalLayoutData>();
    grow->percentWidth = 100;
    spacer->setLayoutData(grow);
    realmRow->addChild(std::move(spacer));
    auto logout = button(kButtonRed);
    logout->setWidth(theme::shp(kLogoutWidthShp));
    logout->triggered().connect([this] { announce(ON_BUTTON_LOGOUT_TRIGGERED); });
    logout_ = &realmRow->addChild(std::move(logout));
    column.addChild(std::move(realmRow));
    column.addChild(separator());

    yourId_ = &column.addChild(label(kCaptionStyle));
    auto idRow = theme::makePopupRow(kInnerGap);
    auto idBox = std::make_unique<ui::LayoutGroup>();
    idBox->setLayout(std::make_shared<ui::AnchorLayout>());
    if (assets_) {
        idBox->setBackgroundSkin(assets_->getScale9Image("chat_textInput_bg"));
    }
    auto idGrow = std::make_shared<ui::HorizontalLayoutData>();
    idGrow->percentWidth = 100;
    idBox->setLayoutData(idGrow);
    auto id = label(kIdStyle);
    auto centred = std::make_shared<ui::AnchorLayoutData>();
    centred->horizontalCenter = 0;
    centred->verticalCenter = 0;
    id->setLayoutData(centred);
    id_ = &idBox->addChild(std::move(id));
    auto& box = idRow->addChild(std::move(idBox));
    auto copy = button(kButtonGreen);
    copy->triggered().connect([this] { announce(ON_ID_LABEL_TRIGGERED); });
    copy_ = &idRow->addChild(std::move(copy));
    // The button is laid out now so that its actual height is known and the id box beside it can
    // take the same height.
    copy_->validate();
    box.setHeight(copy_->actualHeight());
    column.addChild(std::move(idRow));
}

SettingsAccountView::~SettingsAccountView() = default;

// The event lives on the stack, so a listener may use the reference only during the call.
void SettingsAccountView::announce(const char* type) {
    events::Event e{type};
    dispatchEvent(e);
}

// Without assets it returns an empty group and not null, so callers can add the result unchecked.
std::unique_ptr<scene::Node> SettingsAccountView::separator() const {
    if (!assets_) {
        return std::make_unique<ui::LayoutGroup>();
    }
    auto line = std::make_unique<scene::Image>(assets_->getTexture("separationLine"));
    line->setSize(width(), theme::shp(kSeparatorShp));
    line->setTouchable(false);
    return line;
}

const std::string& SettingsAccountView::nickName() const {
    return input_->text();
}

// The name passes the same filter as typed text. The flag works because the changed handler runs
// inside setText, before silent_ is cleared.
void SettingsAccountView::setNickname(const std::string& name) {
    silent_ = true;
    input_->setText(filterNickname(name));
    silent_ = false;
}

bool SettingsAccountView::radioAnonymousState() const {
    return radio_->isSelected();
}

void SettingsAccountView::setRadioAnonymousState(bool value) {
    radio_->setSelected(value);
}

void SettingsAccountView::setRadioAnonymousSetting() {
    radio_->setLocked(true);
}

void SettingsAccountView::unlockRadioAnonymous() {
    radio_->setLocked(false);
}

void SettingsAccountView::setButtonOkEnabled(bool enabled) {
    ok_->setEnabled(enabled);
}

void SettingsAccountView::setButtonOkStyleName(const std::string& style) {
    ok_->setStyleName(style);
}

// The input gets the width the button leaves, so it has to be measured again whenever the label
// changes. With a page 400 wide and a button 90 wide the input becomes 400 - 5 - 90 = 305.
// validate() comes first because the actual size still belongs to the old label until then.
void SettingsAccountView::setButtonOkText(const std::string& text) {
    ok_->setLabel(text);
    ok_->validate();
    input_->setHeight(ok_->actualHeight());
    input_->setWidth(width() - kInnerGap - ok_->actualWidth());
}

void SettingsAccountView::setIdText(const std::string& id) {
    id_->setText(id);
}

void SettingsAccountView::setLogoutButtonRealm(const std::string& realm) {
    // Stored before the early return, so badgeRealm() answers even on a page without images.
    badgeRealm_ = upper(realm);
    if (!badge_ || !assets_) {
        return;
    }
    badge_->setTint(scene::Color::rgb(SettingsAccountViewMediator::realmTint(badgeRealm_)));
    // Texture names use the realm in lower case, so GOOGLE_PLAY looks for
    // "settingsSocialIcon_google_play". If there is no such texture, the icon shown before stays.
    if (auto texture = assets_->getTexture("settingsSocialIcon_" + lower(badgeRealm_))) {
        realmIcon_->setTexture(texture);
        // Returns the icon to the size of its new texture, so the scale below does not start from
        // the size fitted for the previous one.
        realmIcon_->readjustSize();
    }
    const double side = theme::shp(kBadgeShp);
    const double fit = side * 0.7;
    // The smaller ratio fits the icon into 70% of the badge and keeps its proportions. With a side
    // of 100, an icon of 140 by 200 gets min(0.5, 0.35) = 0.35, becomes 49 by 70 and is placed at
    // (25.5, 15). The floor of 1 avoids a division by zero for an empty icon.
    const double scale =
        std::min(fit / std::max(1.0, realmIcon_->width()), fit / std::max(1.0, realmIcon_->height()));
    realmIcon_->setSize(realmIcon_->width() * scale, realmIcon_->height() * scale);
    realmIcon_->setPosition((side - realmIcon_->width()) / 2, (side - realmIcon_->height()) / 2);
}

// The OK button is left out because its text depends on whether the change is free; it is set
// through setButtonOkText.
void SettingsAccountView::updateLabels(const std::function<std::string(const char*)>& phrase) {
    caption_->setText(phrase("popups.settings.account.nicknameCaption"));
    radio_->setLabel(phrase("popups.settings.account.radioAnonymous"));
    logged_->setText(phrase("popups.settings.account.logged"));
    logout_->setLabel(phrase("popups.settings.account.logout"));
    yourId_->setText(phrase("popups.settings.account.yourId"));
    copy_->setLabel(phrase("popups.settings.account.copy"));
}

}  // namespace qx::lobby
