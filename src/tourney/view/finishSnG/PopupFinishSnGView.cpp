/*
 * Shows the result of a finished sit-and-go: the place reached, the prize and a button to confirm.
 * onCreate builds the fixed frame once, with two overlapping slots in the box for the place, one
 * for pictures and one for a number. setModel then fills the frame from a record, using pictures
 * for the first three places and the number otherwise. It can be called again, since it clears the
 * pictures of the record before.
 */
#include "tourney/view/finishSnG/PopupFinishSnGView.h"

#include "core/format/NumberFormatterUtil.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "theme/popups/PopupLayouts.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewEvents.h"
#include "tourney/view/finishSnG/FinishPrizeText.h"

namespace qx::tourney {

namespace {
constexpr double kGapShp = 3;
// The sizes form a chain: the box is a share of the content height, the place picture a share of
// the box, and the wreath a multiple of the picture.
constexpr double kBoxShareOfContent = 0.55;
constexpr double kBoxAspect = 1.1;
constexpr double kPlaceShareOfBox = 0.6;
constexpr double kWreathToPlace = 1.3;
// Places up to this one need a place texture and a wreath texture ending in their number; raising
// it calls for more textures.
constexpr int kPicturedPlaces = 3;
constexpr const char* kCaptionStyle = "theme_style_name_label_semilarge";
constexpr const char* kNumberStyle = "theme_style_name_label_extremely_giant_bold";
constexpr const char* kPositionStyle = "theme_style_name_label_giant_bold";
constexpr const char* kButtonStyle = "theme_style_name_button_action";
}  // namespace

PopupFinishSnGView::PopupFinishSnGView(const theme::PopupEnvironment& environment)
    : BasePopupView(environment) {
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
}

PopupFinishSnGView::~PopupFinishSnGView() = default;

void PopupFinishSnGView::onCreate() {
    const double gap = environment().shp(kGapShp);
    auto column = theme::makePopupColumn(gap);
    column->setLayoutData(centerLayoutData());

    auto caption = std::make_unique<ui::Label>();
    caption->setStyleName(kCaptionStyle);
    caption->setText(text("popups.finishTourney.positionCaption"));
    column->addChild(std::move(caption));

    // With a main panel 400 high and a padding of 10, the content is 380 high, so the box becomes
    // 209 high and about 230 wide.
    const double boxHeight = (mainPanelHeight() - 2 * viewPadding()) * kBoxShareOfContent;
    auto box = std::make_unique<ui::LayoutGroup>();
    box->setSize(boxHeight * kBoxAspect, boxHeight);
    // Assets are optional: without them the box has no background, the chip picture is left out
    // and setModel falls back to the number.
    if (environment().assets) {
        box->setBackgroundSkin(environment().assets->getScale9Image("ChatReceiverItem_bg"));
    }
    box->setLayout(std::make_shared<ui::AnchorLayout>());
    box_ = &column->addChild(std::move(box));
    // A little above the middle, over the caption at the bottom.
    const auto above = std::make_shared<ui::AnchorLayoutData>();
    above->horizontalCenter = 0;
    // Negative moves up: a box 200 high shifts the content by 20. The pictures and the number
    // share this layout data, so they take the same spot and setModel shows one of them.
    above->verticalCenter = -boxHeight * 0.1;
    const auto bottom = std::make_shared<ui::AnchorLayoutData>();
    bottom->horizontalCenter = 0;
    bottom->bottom = viewPadding();
    // Emptied by each record; the box keeps its background and its caption.
    auto content = std::make_unique<ui::LayoutGroup>();
    content->setLayoutData(above);
    content_ = &box_->addChild(std::move(content));
    auto number = std::make_unique<ui::Label>();
    number->setStyleName(kNumberStyle);
    number->setLayoutData(above);
    number_ = &box_->addChild(std::move(number));
    auto position = std::make_unique<ui::Label>();
    position->setStyleName(kPositionStyle);
    position->setText(text("popups.finishTourney.tourneyPosition"));
    position->setLayoutData(bottom);
    box_->addChild(std::move(position));

    auto row = std::make_unique<ui::LayoutGroup>();
    auto rowLayout = std::make_shared<ui::HorizontalLayout>();
    rowLayout->setGap(gap);
    rowLayout->setVerticalAlign(ui::VerticalAlign::Middle);
    row->setLayout(rowLayout);
    auto prizeCaption = std::make_unique<ui::Label>();
    prizeCaption->setStyleName(kCaptionStyle);
    prizeCaption->setText(text("popups.finishTourney.tourneyPrize"));
    row->addChild(std::move(prizeCaption));
    if (environment().assets) {
        auto chips = std::make_unique<scene::Image>(environment().assets->getTexture("chips"));
        const double side = environment().shp(6);
        chips->setSize(side, side);
        row->addChild(std::move(chips));
    }
    auto prize = std::make_unique<ui::Label>();
    prize->setStyleName(kCaptionStyle);
    prize_ = &row->addChild(std::move(prize));
    column->addChild(std::move(row));

    auto done = std::make_unique<ui::Button>();
    done->setStyleName(kButtonStyle);
    done->setLabel(text("popups.finishTourney.doneButton"));
    done->setWidth(environment().shp(BUTTON_WIDTH_SHP));
    done->triggered().connect([this] { theme::announce(*this, ON_DONE_BUTTON_TRIGGERED); });
    column->addChild(std::move(done));
    addChildToMain(std::move(column));
    BasePopupView::onCreate();
}

// Before onCreate there is nothing to fill, and the record is dropped without being kept for
// later, so call this after creation.
void PopupFinishSnGView::setModel(const FinishTourneyContract& record) {
    if (!box_ || !prize_ || !content_ || !number_) {
        return;
    }
    content_->removeChildren();
    const double boxHeight = box_->height();
    const int position = record.tourneyPosition;
    // Place 2 gets pictures, while place 4 or a missing asset manager leads to the plain number.
    const bool pictured = position >= 1 && position <= kPicturedPlaces && environment().assets;
    if (pictured) {
        const auto& assets = *environment().assets;
        const std::string n = std::to_string(position);
        // A box 200 high gives a place picture of 120 and wreaths 156 high. The centre is then at
        // 120, 78, with the wreath halves centred at x 60 and 180 in a content area 240 wide.
        const double placeSide = boxHeight * kPlaceShareOfBox;
        const double wreathHeight = placeSide * kWreathToPlace;
        // Half a picture left and right of the centre, the right half mirrored.
        const double centerX = placeSide;
        const double centerY = wreathHeight / 2;
        for (int side : {-1, 1}) {
            auto wreath = std::make_unique<scene::Image>(assets.getTexture("tourneyPrizePlace_wreath_" + n));
            // Keeps the texture's proportions: 100 by 200 at a height of 156 becomes 78 wide. The
            // lower bound of 1 prevents a division by zero for a texture without height.
            const double w = wreathHeight * wreath->width() / std::max(1.0, wreath->height());
            wreath->setSize(w, wreathHeight);
            // With the pivot in the middle, the position means the picture's centre and the
            // mirrored half flips in place instead of swinging to the other side.
            wreath->setPivot(w / 2, wreathHeight / 2);
            wreath->setScaleX(side < 0 ? 1 : -1);
            wreath->setPosition(centerX + side * placeSide / 2, centerY);
            content_->addChild(std::move(wreath));
        }
        auto place = std::make_unique<scene::Image>(assets.getTexture("tourneyPrizePlace_" + n));
        place->setSize(placeSide, placeSide);
        // No pivot is set here, so half the side is subtracted to centre the picture. It is added
        // after the wreaths and therefore drawn over them.
        place->setPosition(centerX - placeSide / 2, centerY - placeSide / 2);
        content_->addChild(std::move(place));
        content_->setSize(2 * placeSide, wreathHeight);
    } else {
        // Removes the area left over from an earlier record with pictures.
        content_->setSize(0, 0);
        // Also for a place below 1, which the server is not expected to send.
        number_->setText(std::to_string(position));
    }
    if (pictured) {
        // Clears a number left by an earlier record, so the hidden label holds no old place.
        number_->setText({});
    }
    number_->setVisible(!pictured);
    box_->markStale();

    format::NumberFormatterUtil numbers("en-US");
    // The prize is rounded before formatting: 12,345 becomes 12,300, and 999,960 rounds up to
    // 1,000,000. Amounts under 1,000 keep their whole value.
    prizeText_ = numbers.formatNumberString(convertWinnings(record.tourneyPrize));
    prize_->setText(prizeText_);
}

}  // namespace qx::tourney
