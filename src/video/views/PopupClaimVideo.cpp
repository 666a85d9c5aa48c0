/*
 * Shows a player's snapshot beside a list of reasons and sends the chosen complaint on. The view
 * builds its controls once and lays them out again whenever the picture changes. Its button only
 * raises CLAIM_BUTTON_TRIGGERED; the mediator answers that by collecting the popup's data and the
 * selected reason, closing the popup and dispatching CLAIM_VIDEO_USER on the bus.
 */
#include "video/views/PopupClaimVideo.h"

#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "platform/scene/Image.h"
#include "platform/scene/Texture.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Check.h"
#include "table/model/events/TableEvents.h"
#include "theme/popups/PopupManager.h"
#include "video/service/ClaimVideoUserCommand.h"

namespace qx::video {

namespace {
// These sizes go through environment.shp() before use, so none of them is a final length.
constexpr double kWidthShp = 80;
constexpr double kHeightShp = 60;
constexpr double kReasonsLeftShp = 4;
constexpr double kReasonsGapShp = 3;
constexpr double kClaimPaddingShp = 2;
}  // namespace

PopupClaimVideo::PopupClaimVideo(const theme::PopupEnvironment& environment) : BasePopupView(environment) {
    setSize(environment.shp(kWidthShp), environment.shp(kHeightShp));
    auto phrase = [&environment](const std::string& key) {
        return environment.locale ? environment.locale->getPhrase(key) : key;
    };
    // The radio's name carries the reason code and its label the translated text. Group and
    // reasons_ are filled in the same order, which claimReason() relies on.
    for (const char* reason : REASONS) {
        auto radio = std::make_unique<ui::Radio>();
        radio->setName(reason);
        radio->setLabel(phrase(std::string("popups.claimVideo.reasonsViolation.") + reason));
        ui::Radio& placed = addChildToMain(std::move(radio));
        group_.addItem(placed);
        reasons_.push_back(&placed);
    }
    auto claim = std::make_unique<ui::Button>();
    claim->setStyleName("theme_style_name_button_action");
    claim->setLabel(phrase("popups.claimVideo.claimButton"));
    claim->setPaddingLeft(environment.shp(kClaimPaddingShp));
    claim->setPaddingRight(environment.shp(kClaimPaddingShp));
    claim->triggered().connect([this] {
        events::Event e{CLAIM_BUTTON_TRIGGERED};
        dispatchEvent(e);
    });
    claim_ = &addChildToMain(std::move(claim));
    placeReasons();
}

PopupClaimVideo::~PopupClaimVideo() {
    // Empties the group while the radios, owned by the panel, still exist.
    group_.removeAllItems();
}

std::string PopupClaimVideo::claimReason() const {
    const int index = group_.selectedIndex();
    // The group's index picks the radio: 1 gives "spam". A negative index means no selection and
    // gives an empty string.
    return index >= 0 ? reasons_.at(static_cast<std::size_t>(index))->name() : std::string();
}

double PopupClaimVideo::assetScaleFactor() const {
    return environment().assets ? environment().assets->scaleFactor() : 1;
}

void PopupClaimVideo::showClaimImage(const scene::Bitmap& image, double scale) {
    if (image_ != nullptr) {
        removeChildFromMain(*image_, true);
        image_ = nullptr;
    }
    if (image.width() > 0 && image.height() > 0) {
        // A scale of zero or less counts as 1. A 320 by 240 picture at scale 2 is shown at 160 by
        // 120.
        const double s = scale > 0 ? scale : 1;
        auto picture = std::make_unique<scene::Image>(scene::Texture::fromBitmap(image));
        picture->setSize(image.width() / s, image.height() / s);
        picture->setPosition(viewPadding(), viewPadding());
        image_ = &addChildToMain(std::move(picture));
    }
    // Runs without a picture too, so the reasons move back to the left edge.
    placeReasons();
}

void PopupClaimVideo::placeReasons() {
    const double left = viewPadding() + (image_ ? image_->width() + environment().shp(kReasonsLeftShp) : 0);
    double y = viewPadding();
    for (ui::Radio* radio : reasons_) {
        radio->setPosition(left, y);
        // Validated before its height is read, as the next radio's position depends on it. With
        // heights of 20 and a gap of 6, the radios start 0, 26 and 52 below the padding.
        radio->validate();
        y += radio->height() + environment().shp(kReasonsGapShp);
    }
    claim_->validate();
    // Centred at the bottom: a button 100 wide in a panel 400 wide starts at 150.
    claim_->setPosition((mainPanelWidth() - claim_->width()) / 2,
                        mainPanelHeight() - viewPadding() - claim_->height());
}

void PopupClaimVideo::onStart() {
    BasePopupView::onStart();
    // Preselects the first reason, so a claim sent without touching the list still carries one.
    group_.setSelectedIndex(0);
}

void PopupClaimVideo::onStop() {
    if (image_ != nullptr) {
        removeChildFromMain(*image_, true);
        image_ = nullptr;
    }
    BasePopupView::onStop();
}

PopupClaimVideoMediator::PopupClaimVideoMediator(inject::Injector& injector)
    : inject::ViewMediator<PopupClaimVideo>(injector), popups_(injector.getInstance<theme::PopupManager>()) {}

void PopupClaimVideoMediator::initialize() {
    if (const auto texts = injector().tryGetInstance<locale::ILocaleUtil>()) {
        view().setTitle(texts->getPhrase("popups.claimVideo.caption"));
    }
    // Without data the popup opens with the reasons alone.
    if (const auto* data = view().claimData()) {
        view().showClaimImage(data->snapshot, view().assetScaleFactor());
    }
    addViewListener(view(), PopupClaimVideo::CLAIM_BUTTON_TRIGGERED, [this](events::Event&) { claim(); });
    addViewListener(view(), "close", [this](events::Event&) { popups_->closePopup(&view()); });
}

void PopupClaimVideoMediator::claim() {
    const auto* data = view().claimData();
    // With no data there is nothing to report, so the button just closes the popup.
    if (data == nullptr) {
        popups_->closePopup(&view());
        return;
    }
    // Copies the values, because data points into the view.
    ClaimVideoUserData claim{data->globalUserId, data->tableId, view().claimReason(), data->snapshot};
    // Closing may end this mediator: everything needed afterwards is taken first.
    const auto bus = injector().getInstance<IQXEventDispatcher>();
    popups_->closePopup(&view());
    bus->dispatchEventClassWith<table::GameEvent>(table::GameEvent::CLAIM_VIDEO_USER, std::move(claim));
}

}  // namespace qx::video
