/*
 * Lays out the VIP offer: a picture block on the left, and on the right a column with a caption
 * above a list of privileges. The constructor makes only the empty frame. showVipPrivileges() and
 * setDaysVip() fill it with texts from the context, so the context has to be set before them. They
 * can be called in either order, as each makes sure that the picture is there. The privilege rows
 * are rebuilt on each call, while the picture is made once.
 */
#include "market/view/popupVipSuperBenefit/PopupVipSuperBenefitView.h"

#include <cmath>

#include "base/market/MarketProductModel.h"
#include "core/time/DateTimer.h"
#include "market/service/MarketService.h"
#include "market/service/VIPService.h"
#include "market/view/MarketViewServices.h"
#include "market/view/popupBenefit/PopupBenefitView.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "theme/controls/FittedImage.h"
#include "theme/controls/ImageWithRibbon.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupManager.h"

namespace qx::market {

namespace {
constexpr const char* kPrivilegeStyle = "theme_style_name_label_semilarge";
}  // namespace

PopupVipSuperBenefitView::PopupVipSuperBenefitView(const theme::PopupEnvironment& environment)
    : OfferPopupView(environment, "popups.vipSuperBenefit.timerHead") {
    const double side = content().explicitHeight() * BLOCK_SHARE;
    auto block = makeBlock(side);
    auto topLeft = std::make_shared<ui::AnchorLayoutData>();
    topLeft->left = 0;
    topLeft->top = 0;
    block->setLayoutData(topLeft);
    block_ = &content().addChild(std::move(block));

    // What the block and the gap leave of the content width: with a content of 600, a side of 180
    // and a gap of 20 the column gets 400.
    const double columnWidth = content().explicitWidth() - side - BLOCK_GAP;
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setGap(environment.shp(ROW_GAP_SHP));
    layout->setHorizontalAlign(ui::HorizontalAlign::Left);
    auto column = std::make_unique<ui::LayoutGroup>();
    column->setLayout(layout);
    column->setWidth(columnWidth);
    auto right = std::make_shared<ui::AnchorLayoutData>();
    right->right = 0;
    right->top = 0;
    column->setLayoutData(right);
    auto& texts = content().addChild(std::move(column));
    auto caption = std::make_unique<ui::Label>();
    caption->setStyleName("theme_style_name_label_giant_gold_centered");
    caption->setWordWrap(true);
    caption->setWidth(columnWidth);
    caption_ = &texts.addChild(std::move(caption));
    auto rowsLayout = std::make_shared<ui::VerticalLayout>();
    rowsLayout->setGap(environment.shp(ROW_GAP_SHP));
    auto rows = std::make_unique<ui::LayoutGroup>();
    rows->setLayout(rowsLayout);
    rows->setWidth(columnWidth);
    rows_ = &texts.addChild(std::move(rows));
}

PopupVipSuperBenefitView::~PopupVipSuperBenefitView() = default;

// An icon already in place means there is nothing to do, so this can be called before any change
// of text, and a popup that is filled again keeps its picture.
void PopupVipSuperBenefitView::ensurePicture() {
    if (!block_->icon()) {
        setBlockPicture(*block_, "vip_icon");
    }
}

void PopupVipSuperBenefitView::showVipPrivileges(unsigned availableProfileCount, unsigned dailyBonusAmount) {
    ensurePicture();
    // The old rows go first, otherwise a second call would add its list below the previous one.
    rows_->removeChildren();
    privileges_ = context().vipPrivileges(availableProfileCount, dailyBonusAmount);
    // Taken from the height of the whole popup and not from the row, so the crowns have one size
    // however many lines a text needs.
    const double crownSide = explicitHeight() * CROWN_SHARE;
    const double gap = environment().shp(ROW_INNER_GAP_SHP);
    for (const std::string& piece : privileges_) {
        auto row = std::make_unique<ui::LayoutGroup>();
        auto layout = std::make_shared<ui::HorizontalLayout>();
        layout->setGap(gap);
        layout->setVerticalAlign(ui::VerticalAlign::Middle);
        row->setLayout(layout);
        // Without assets the crown has no texture but still gets its size, so the texts keep their
        // place.
        auto crown = std::make_unique<theme::FittedImage>(
            environment().assets ? environment().assets->getTexture("VipCrown") : nullptr);
        crown->setSize(crownSide, crownSide);
        row->addChild(std::move(crown));
        auto label = std::make_unique<ui::Label>();
        label->setStyleName(kPrivilegeStyle);
        label->setWordWrap(true);
        // The rest of the row after the crown and the gap: 400 - 30 - 10 = 360. A long privilege
        // wraps inside this width instead of running past the column.
        label->setWidth(rows_->explicitWidth() - crownSide - gap);
        label->setText(piece);
        row->addChild(std::move(label));
        rows_->addChild(std::move(row));
    }
}

void PopupVipSuperBenefitView::setRibbonText(const std::string& text) {
    block_->setRibbonText(text);
}

void PopupVipSuperBenefitView::setIsRibbonShowed(bool showed) {
    block_->setIsRibbonShowed(showed);
}

void PopupVipSuperBenefitView::setSaleText(const std::string& text) {
    block_->setSaleText(text);
}

void PopupVipSuperBenefitView::setDaysVip(int days) {
    // Called here as well, so the picture does not depend on the privileges having been shown
    // first.
    ensurePicture();
    caption_->setText(context().phrase("popups.vipSuperBenefit.descriptionHead", days));
}

}  // namespace qx::market
