/*
 * Draws one row of the top list and reports clicks on it as events. The constructor lays out all
 * parts from the given width and height; the setters then only change texts, icon and button
 * states. The row decides nothing itself: its provider listens to the events and calls the
 * setters. TopRowProviderAdapter links the two by passing the list's general row and item on as
 * the types the provider expects.
 */
#include "users/top/TopViewListItemRenderer.h"

#include "core/locale/ILocaleUtil.h"
#include "platform/scene/Image.h"
#include "platform/scene/Touch.h"
#include "platform/ui/controls/Label.h"
#include "theme/controls/ButtonWithLabelGroup.h"
#include "theme/controls/CurrencyContainer.h"
#include "users/profile/UserBaseModel.h"

namespace qx {

namespace {
constexpr double kInset = 4;
// A share of the row's width: a row 400 wide gives the place 40.
constexpr double kPlaceShare = 0.1;
constexpr double kGainHeight = 16;

// Falls back to the key, so a row can be built without a locale.
std::string phrase(const locale::ILocaleUtil* texts, const char* key) {
    return texts ? texts->getPhrase(key) : std::string(key);
}

// Sets no height. The caller owns the label until addChild takes it over.
std::unique_ptr<ui::Label> label(const char* style, double x, double y, double width) {
    auto l = std::make_unique<ui::Label>();
    l->setStyleName(style);
    l->setPosition(x, y);
    l->setWidth(width);
    return l;
}
}  // namespace

TopViewListItemRenderer::TopViewListItemRenderer(const ui::IAssetManager& assets,
                                                 const locale::ILocaleUtil* texts, double width,
                                                 double height) {
    setSize(width, height);
    setBackgroundSkin(assets.getScale9Image("marketPopup_offerBackground"));

    const double placeWidth = width * kPlaceShare;
    place_ = &addChild(label("theme_style_name_label_giant_bold_centered", 0, height / 2 - 12, placeWidth));

    // A plain picture holder until the players' avatars come.
    const double pictureSize = height - 4 * kInset;
    auto picture = std::make_unique<scene::Image>(assets.getTexture("avatarMenu_buttonProfile"));
    picture->setSize(pictureSize, pictureSize);
    picture->setPosition(placeWidth, 2 * kInset);
    avatar_ = &addChild(std::move(picture));
    avatar_->touched().connect([this](scene::TouchEvent& e) {
        // Only the end of a touch counts, so pressing and moving raise nothing and one tap raises
        // one event.
        if (e.touch().phase == scene::TouchPhase::Ended) {
            raise(AVATAR_TRIGGERED);
        }
    });
    const double textX = placeWidth + pictureSize + kInset;
    // Splits the row: the nickname ends here, and the gain and buttons begin. With width 400 and
    // height 90, right is 216 and textX is 40 + 74 + 4 = 118, which leaves 98 for the name.
    const double right = width * 0.54;
    nickName_ = &addChild(label("theme_style_name_label_middle", textX, height / 2 - 7, right - textX));

    auto gain = std::make_unique<theme::CurrencyContainer>(assets, theme::CurrencyContainer::CHIPS_ICON);
    gain->setLabelStyleName("theme_style_name_label_semilarge");
    gain->setBackgroundSkin(assets.getScale9Image("popupTopView_labelGainBg"));
    gain->setPadding(kInset);
    gain->setPosition(right, kInset);
    gain->setSize(width - right - kInset, kGainHeight);
    gain_ = &addChild(std::move(gain));

    // The three buttons share the gain's width: (400 - 216 - 4) / 3 = 60 each. They start under
    // the gain at y 20 and, being 90 - 16 - 8 = 66 high, end one inset above the bottom.
    const double third = (width - right - kInset) / 3;
    const double groupHeight = height - kGainHeight - 2 * kInset;
    auto group = [&](int i, const char* style, const char* key, const char* event) {
        auto g = std::make_unique<theme::ButtonWithLabelGroup>(third, groupHeight, style, phrase(texts, key));
        g->setPosition(right + third * i, kGainHeight + kInset);
        // The event name is captured as a pointer, so group must be given names that outlive the
        // row, such as the interface's constants.
        g->triggered().connect([this, event] { raise(event); });
        return &addChild(std::move(g));
    };
    message_ = group(0, "theme_style_name_button_profile_view_message", "popups.topDate.messageLabel",
                     SEND_PRIVATE_MESSAGE_TRIGGERED);
    gift_ = group(1, "theme_style_name_button_profile_view_giftshop", "popups.topDate.giftLabel",
                  SEND_GIFT_TRIGGERED);
    respect_ = group(2, "theme_style_name_button_profile_view_respect", "popups.topDate.respectLabel",
                     SEND_RESPECT_TRIGGERED);
}

TopViewListItemRenderer::~TopViewListItemRenderer() {
    // The provider lets go of this row's listeners while they still exist.
    if (provider() != nullptr) {
        // The provider keeps a plain pointer to this row. This body runs before the dispatcher
        // base is destroyed, so the listeners can still be removed from it.
        provider()->dispose();
    }
}

// The common way out for the picture and the three buttons. The event has no data; the provider
// knows which player the row shows.
void TopViewListItemRenderer::raise(const char* type) {
    events::Event e{std::string(type)};
    dispatchEvent(e);
}

void TopViewListItemRenderer::setPlace(int place) {
    place_->setText(std::to_string(place));
}

// The icon is set with each amount because a reused row may pass from chips to respects.
void TopViewListItemRenderer::setGain(double gain, const std::string& icon) {
    gain_->setIconType(icon);
    gain_->setAmount(gain);
}

// Changes the nickname alone. Null empties it, which the provider uses to clear the former player
// before the new one is ready.
void TopViewListItemRenderer::setAvatarModel(const std::shared_ptr<UserBaseModel>& user) {
    nickName_->setText(user ? user->nickName() : std::string());
}

// The gift button is left as it is, so it stays usable on the player's own row.
void TopViewListItemRenderer::setMessageAndRespectEnabled(bool enabled) {
    message_->setIsEnabled(enabled);
    respect_->setIsEnabled(enabled);
}

const std::string& TopViewListItemRenderer::placeText() const {
    return place_->text();
}

const std::string& TopViewListItemRenderer::nickNameText() const {
    return nickName_->text();
}

TopRowProviderAdapter::TopRowProviderAdapter(std::unique_ptr<TopViewListItemRendererDataProvider> provider)
    : provider_(std::move(provider)) {}

void TopRowProviderAdapter::setRenderer(ui::IListItemRenderer& renderer) {
    // A cast across to an interface that the list's row type does not know. For a row of another
    // class it gives null, and the provider then stays without a row.
    provider_->setRenderer(dynamic_cast<ITopViewListItemRenderer*>(&renderer));
}

void TopRowProviderAdapter::commitData(const ui::ListItem& data) {
    // A null record may be passed on, since the provider's commitData returns on it.
    provider_->commitData(data.get<TopRowRecord>());
}

void TopRowProviderAdapter::dispose() {
    provider_->dispose();
}

}  // namespace qx
