/*
 * Lays out the rating popup and reports the player's choice without acting on it. The constructor
 * builds a centred column of title, star band and rate button, then adds the box, the circle over
 * the top edge and the close button around it. The two buttons only announce COMPLETE or CANCEL; a
 * listener has to close the popup. Texts and the chips picture come later through setTexts and
 * setChipsPicture, and the latter relies on the circle made here.
 */
#include "lobby/view/rateUs/RateUsPopup.h"

#include "base/RateUsData.h"
#include "core/locale/IDeviceService.h"
#include "core/locale/ILocaleUtil.h"
#include "device/IMobileStatusManager.h"
#include "device/SettingName.h"
#include "device/SettingsManager.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/view/middle/UpperCase.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Check.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "theme/popups/PopupManager.h"

namespace qx::lobby {

namespace {
constexpr double kGap = 15;
constexpr double kStarGap = 5;
constexpr double kBottom = 10;
// Side of the chips picture's square as a share of the popup's width, 220 * 0.22 = 48.4; the
// circle is 1.3 times that, 62.92.
constexpr double kCircleShare = 0.22;
constexpr double kCircleScale = 1.3;
constexpr const char* kTitleStyle = "theme_style_name_label_semilarge_centered_dark_green";
constexpr const char* kRateStyle = "theme_style_name_button_rate_us";
constexpr const char* kBoxStyle = "theme_style_name_check_rate_us";
}  // namespace

RateUsPopup::RateUsPopup(const theme::PopupEnvironment& environment)
    : BasePopup(environment.keys), environment_(environment) {
    setSize(WIDTH, HEIGHT);
    setLayout(std::make_shared<ui::AnchorLayout>());
    const ui::IAssetManager* assets = environment.assets;
    if (assets) {
        auto background = assets->getScale9Image("rate_us_bg");
        background->setSize(WIDTH, HEIGHT);
        addChild(std::move(background));
    }

    auto column = std::make_unique<ui::LayoutGroup>();
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setGap(kGap);
    layout->setHorizontalAlign(ui::HorizontalAlign::Center);
    layout->setVerticalAlign(ui::VerticalAlign::Middle);
    // Below the lower half of the circle that rises over the top edge.
    layout->setPaddingTop(WIDTH * kCircleShare * kCircleScale / 2);
    column->setLayout(layout);
    // Leaves the lowest 15 percent, 25.5 of 170, free for the box anchored at the bottom.
    column->setSize(WIDTH, HEIGHT * 0.85);
    auto title = std::make_unique<ui::Label>();
    title->setStyleName(kTitleStyle);
    // The title wraps within 198 of the popup's 220 instead of running past its edges.
    title->setWordWrap(true);
    title->setWidth(WIDTH * 0.9);
    title_ = &column->addChild(std::move(title));

    auto band = std::make_unique<ui::LayoutGroup>();
    auto stars = std::make_shared<ui::HorizontalLayout>();
    stars->setGap(kStarGap);
    stars->setHorizontalAlign(ui::HorizontalAlign::Center);
    stars->setVerticalAlign(ui::VerticalAlign::Middle);
    band->setLayout(stars);
    band->setWidth(WIDTH);
    // Without assets the band still joins the column, but with no stroke and no stars.
    if (assets) {
        band->setBackgroundSkin(assets->getScale9Image("rate_us_bg_stroke"));
        for (int i = 0; i < 5; ++i) {
            auto star = std::make_unique<scene::Image>(assets->getTexture("star"));
            // The stars are decoration and take no touches; they are not a way to pick a rating.
            star->setTouchable(false);
            band->addChild(std::move(star));
        }
    }
    column->addChild(std::move(band));

    auto rate = std::make_unique<ui::Button>();
    rate->setStyleName(kRateStyle);
    rate->setSize(WIDTH * 0.6, WIDTH * 0.15);
    rate->triggered().connect([this] { theme::announce(*this, COMPLETE); });
    // The column owns the button and the popup owns the column, so this pointer stays good as long
    // as the button remains a child.
    rate_ = &column->addChild(std::move(rate));
    addChild(std::move(column));

    auto box = std::make_unique<ui::Check>();
    box->setStyleName(kBoxStyle);
    auto bottom = std::make_shared<ui::AnchorLayoutData>();
    bottom->bottom = kBottom;
    bottom->horizontalCenter = 0;
    box->setLayoutData(bottom);
    box_ = &addChild(std::move(box));

    if (assets) {
        auto circle = std::make_unique<scene::Image>(assets->getTexture("rate_us_bg_circle"));
        const double side = WIDTH * kCircleShare * kCircleScale;
        circle->setSize(side, side);
        // Centred across the width with its middle on the top edge: a side of 62.92 gives x 78.54
        // and y -31.46. The column's top padding of 31.46 keeps the title clear of the lower half.
        circle->setPosition((WIDTH - side) / 2, -side / 2);
        circle->setTouchable(false);
        // Stays null when there are no assets, which setChipsPicture checks before it places
        // anything.
        circle_ = &addChild(std::move(circle));
    }
    auto close = std::make_unique<ui::Button>();
    if (assets) {
        close->setDefaultIcon(std::make_unique<scene::Image>(assets->getTexture("close_button")));
    }
    auto corner = std::make_shared<ui::AnchorLayoutData>();
    corner->top = 0;
    corner->right = 0;
    close->setLayoutData(corner);
    close->setScaleWhenDown(0.95);
    close->triggered().connect([this] { theme::announce(*this, CANCEL); });
    close_ = &addChild(std::move(close));
    rate_->setScaleWhenDown(0.95);
}

RateUsPopup::~RateUsPopup() = default;

void RateUsPopup::setChipsPicture(const ui::IAssetManager* market) {
    // Does nothing once the picture is in, or while the market set or the circle is absent.
    if (chips_ || !market || !circle_) {
        return;
    }
    auto texture = market->getTexture("market_chips_4");
    // Returns before the flag is set, so a later call can still add the picture once the texture
    // can be found.
    if (!texture) {
        return;
    }
    chips_ = true;
    auto chips = std::make_unique<scene::Image>(texture);
    // Takes the texture's own size first, because the scale below is worked out from it.
    chips->readjustSize();
    const double fit = WIDTH * kCircleShare;
    // Fits the picture into the square of 48.4 and keeps its proportions: 100 by 50 gives
    // min(0.484, 0.968), so 48.4 by 24.2. Smaller pictures are enlarged in the same way, and the
    // floor of 1.0 prevents a division by zero.
    const double scale = std::min(fit / std::max(1.0, chips->width()), fit / std::max(1.0, chips->height()));
    chips->setSize(chips->width() * scale, chips->height() * scale);
    // Centres the picture on the circle: a 48.4 by 24.2 picture lands at x 85.8 and y -12.1.
    chips->setPosition(circle_->x() + (circle_->width() - chips->width()) / 2,
                       circle_->y() + (circle_->height() - chips->height()) / 2);
    chips->setTouchable(false);
    addChild(std::move(chips));
}

// Writes the texts as they come. The rate text must already be in upper case, since no conversion
// happens here.
void RateUsPopup::setTexts(const std::string& title, const std::string& rate,
                           const std::string& doNotShowAgain) {
    title_->setText(title);
    rate_->setLabel(rate);
    box_->setLabel(doNotShowAgain);
}

bool RateUsPopup::doNotShowAgain() const {
    return box_->isSelected();
}

}  // namespace qx::lobby
