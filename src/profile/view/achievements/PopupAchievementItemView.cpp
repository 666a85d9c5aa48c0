/*
 * Builds and updates the enlarged view of one achievement: a square picture on the left and a
 * column of text, rewards and progress on the right. onCreate makes the fixed widgets once and
 * keeps raw pointers to them, with the caption, bar and complete mark hidden. The setters and add
 * methods then fill and reveal these parts, so they need onCreate to have run. onStop empties the
 * picture and rewards and hides the optional parts again, which readies the widgets for another
 * showing.
 */
#include "profile/view/achievements/PopupAchievementItemView.h"

#include "platform/scene/Image.h"
#include "platform/ui/GUIUtil.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/Scale3LayoutGroup.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/achievements/AchievementsView.h"
#include "theme/controls/CurrencyContainer.h"
#include "theme/controls/ImageContainer.h"
#include "users/rewards/AchievementsBundle.h"

namespace qx::profile {

namespace {
constexpr const char* kZoomLabelStyle = "theme_style_name_label_semilarge";
constexpr double kZoomPanelAlpha = 0.4;
constexpr double kZoomBarHeight = 8;
// Share of the panel height given to rewards, split into three rows: a panel height of 200 gives
// 84 for the column and 28 for a row.
constexpr double kZoomRewardsShare = 0.42;
}  // namespace

PopupAchievementItemView::PopupAchievementItemView(const theme::PopupEnvironment& environment)
    : BasePopupView(environment) {
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
    setSimple(true);
}

PopupAchievementItemView::~PopupAchievementItemView() = default;

void PopupAchievementItemView::onCreate() {
    BasePopupView::onCreate();
    const auto& assets = *environment().assets;
    const double pad = viewPadding();
    const double panelHeight = mainPanelHeight() - 2 * pad;
    // The picture panel is a square, limited by the height or by 40% of the width, whichever is
    // smaller. A main panel 400 wide with a panel height of 200 gives a side of 160.
    const double panelSide = std::min(panelHeight, mainPanelWidth() * 0.4);

    auto content = std::make_unique<ui::LayoutGroup>();
    content->setSize(mainPanelWidth(), mainPanelHeight());
    auto& box = addChildToMain(std::move(content));
    auto panel = assets.getScale9Image("marketPopup_exchangeRadioSelectedBg");
    panel->setPosition(pad, pad);
    panel->setSize(panelSide, panelSide);
    panel->setAlpha(kZoomPanelAlpha);
    box.addChild(std::move(panel));
    auto picture = std::make_unique<theme::ImageContainer>(assets);
    picture->setPosition(pad * 2, pad * 2);
    picture->setSize(panelSide - 2 * pad, panelSide - 2 * pad);
    picture_ = &box.addChild(std::move(picture));

    // The panel ends at pad + panelSide, so this leaves two pads between it and the column, and
    // the next line keeps one pad at the right. With a width of 400, a side of 160 and a pad of
    // 10, the column starts at 190 and is 200 wide.
    const double left = panelSide + 3 * pad;
    columnWidth_ = mainPanelWidth() - left - pad;
    auto description = std::make_unique<ui::Label>();
    description->setStyleName(kZoomLabelStyle);
    description->setWordWrap(true);
    description->setWidth(columnWidth_);
    description->setPosition(left, pad);
    description_ = &box.addChild(std::move(description));
    auto caption = std::make_unique<ui::Label>();
    caption->setStyleName(kZoomLabelStyle);
    caption->setPosition(left, pad + panelHeight * 0.22);
    caption->setVisible(false);
    // Without a locale the phrase key itself becomes the text, so the label is never built from a
    // null locale.
    caption->setText(environment().locale ? environment().locale->getPhrase("popups.achievementItem.reward")
                                          : std::string("popups.achievementItem.reward"));
    rewardCaption_ = &box.addChild(std::move(caption));
    const double rewardsHeight = panelHeight * kZoomRewardsShare;
    rowHeight_ = rewardsHeight / 3;
    auto column = std::make_unique<ui::LayoutGroup>();
    // The column covers 0.32 to 0.74 of the panel height, which leaves the last quarter or so for
    // the progress widgets.
    column->setPosition(left, pad + panelHeight * 0.32);
    column->setSize(columnWidth_, rewardsHeight);
    rewardColumn_ = &box.addChild(std::move(column));

    // Top of the bar, chosen so that its lower edge falls on the lower end of the panel height.
    // The progress and complete labels are placed upwards from this line.
    const double bottom = pad + panelHeight - kZoomBarHeight;
    auto label = std::make_unique<ui::Label>();
    label->setStyleName(kZoomLabelStyle);
    label->setPosition(left + columnWidth_ * 0.6, bottom - 16);
    label->setVisible(false);
    progressLabel_ = &box.addChild(std::move(label));
    auto bar = std::make_unique<ui::ProgressBar>();
    bar->setPosition(left, bottom);
    bar->setSize(columnWidth_, kZoomBarHeight);
    bar->setVisible(false);
    bar_ = &box.addChild(std::move(bar));
    auto complete = std::make_unique<ui::Label>();
    complete->setStyleName("theme_style_name_label_large_gold");
    complete->setPosition(left, bottom - 12);
    complete->setWidth(columnWidth_);
    complete->setVisible(false);
    complete->setText(environment().locale
                          ? environment().locale->getPhrase("popups.achievementItem.complete")
                          : std::string("popups.achievementItem.complete"));
    complete_ = &box.addChild(std::move(complete));
}

// Undoes what addReward, addProgress and addCompleteMark did. The description and the progress
// values are not reset here, so they need setting anew for the next achievement.
void PopupAchievementItemView::onStop() {
    BasePopupView::onStop();
    picture_->clear();
    for (auto* row : rewards_) {
        (void)rewardColumn_->removeChild(*row);
    }
    // The vector holds plain pointers to rows that were just removed from the column, so it must
    // not outlive the loop with its old content. Emptying it also makes the next addReward start
    // at the top row, since a row's place comes from the vector's size.
    rewards_.clear();
    rewardCaption_->setVisible(false);
    bar_->setVisible(false);
    progressLabel_->setVisible(false);
    complete_->setVisible(false);
    progressShown_ = completeShown_ = false;
}

// Excludes the complete mark: this method and addCompleteMark each set both flags and all three
// widgets, so the last call decides what is shown.
void PopupAchievementItemView::addProgress() {
    bar_->setVisible(true);
    progressLabel_->setVisible(true);
    complete_->setVisible(false);
    progressShown_ = true;
    completeShown_ = false;
}

void PopupAchievementItemView::addCompleteMark() {
    bar_->setVisible(false);
    progressLabel_->setVisible(false);
    complete_->setVisible(true);
    progressShown_ = false;
    completeShown_ = true;
}

// Appends one row per currency below the rows already there, so repeated calls add up until
// onStop. The caption appears even when the list is empty.
void PopupAchievementItemView::addReward(const std::vector<Currency>& currencies) {
    rewardCaption_->setVisible(true);
    const auto& assets = *environment().assets;
    for (const Currency& currency : currencies) {
        auto row = std::make_unique<ui::LayoutGroup>();
        // With a row height of 28, the third row gets y = 56, and the column's height is used up
        // after it.
        row->setPosition(0, rowHeight_ * static_cast<double>(rewards_.size()));
        row->setSize(columnWidth_, rowHeight_);
        auto band = assets.getScale3LayoutGroup("popupTopView_labelGainBg");
        band->setSize(columnWidth_ * 0.7, rowHeight_ * 0.9);
        // Mirrored: the band's round end sits on the left.
        band->setScaleX(-1);
        // Mirroring makes the band extend to the left of its position, so it is moved right by its
        // own width. In a column 200 wide the band is 140 wide, is placed at x = 140 and covers 0
        // to 140.
        band->setPosition(columnWidth_ * 0.7, 0);
        row->addChild(std::move(band));
        auto amount = std::make_unique<theme::CurrencyContainer>(assets, theme::CurrencyContainer::CHIPS_ICON,
                                                                 rowHeight_ * 0.7);
        amount->setLabelStyleName(kZoomLabelStyle);
        amount->setAlign("right");
        // If setCurrency throws, the row is still added, with the bare amount instead of the
        // currency.
        try {
            amount->setCurrency(currency.id, currency.amount);
        } catch (const std::exception&) {
            amount->setAmount(currency.amount);
        }
        // Runs from 0.3 to 0.7 of the column width, so the right-aligned amount ends where the
        // band ends.
        amount->setPosition(columnWidth_ * 0.3, 0);
        amount->setSize(columnWidth_ * 0.4, rowHeight_ * 0.9);
        row->addChild(std::move(amount));
        rewards_.push_back(&rewardColumn_->addChild(std::move(row)));
    }
}

void PopupAchievementItemView::setDescription(const std::string& text) {
    description_->setText(text);
}

void PopupAchievementItemView::setProgressLabel(const std::string& text) {
    progressLabel_->setText(text);
}

// Sets the range before the value, so the value is taken against the new goal and not the previous
// one. Progress 30 of goal 120 fills a quarter of the bar.
void PopupAchievementItemView::setProgressBar(double progress, double goalCount) {
    bar_->setMinimum(0);
    bar_->setMaximum(goalCount);
    bar_->setValue(progress);
}

const std::shared_ptr<scene::Texture>& PopupAchievementItemView::texture() const {
    return picture_->texture();
}

}  // namespace qx::profile
