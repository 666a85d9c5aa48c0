/*
 * Lays out the form for finding a cash table and translates between its controls and plain values.
 * onCreate() builds the stake form, two rows of paired boxes and two buttons, and keeps plain
 * pointers to controls that the view tree owns; the getters and setters follow those pointers, so
 * onCreate() has to come first. User actions leave the view as announced event names. setModel()
 * sets the slider's range and must precede setSliderValue(), which clamps to it.
 */
#include "lobby/view/quick/PopupQuickGameView.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/events/IQXEventDispatcher.h"
#include "core/format/NumberFormatterUtil.h"
#include "core/locale/ILocaleUtil.h"
#include "device/SettingName.h"
#include "device/SettingsManager.h"
#include "lobby/view/quick/QuickForm.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Check.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/ToggleSwitch.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/lists/ListCollection.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/blinds/IGameInfoService.h"
#include "table/session/criteria/StoredTableCriteria.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/entry/EnterGameEvent.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/rooms/RoomModel.h"
#include "theme/popups/CustomSelectedStyleTabBar.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/PromptIcon.h"
#include "theme/popups/ViewEvents.h"
#include "users/currency/ICurrencyService.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::lobby {

namespace {
constexpr double kGapShp = 2.5;
constexpr double kInfoHeightShare = 0.25;
constexpr double kButtonShare = 0.3;
constexpr double kRowCaptionShare = 0.4;
constexpr const char* kCaptionStyle = "theme_style_name_label_large";
constexpr const char* kPlayStyle = "theme_style_name_button_action_green";
constexpr const char* kBuyStyle = "theme_style_name_button_action_red";
// Indexes into boxes_. The two boxes of a pair have to stay neighbours, because pairRow() gets the
// second index by adding one to the first.
enum Box { FIVE = 0, NINE = 1, NORMAL = 2, FAST = 3 };

}  // namespace

PopupQuickGameView::PopupQuickGameView(const theme::PopupEnvironment& environment)
    : BasePopupView(environment) {
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
}

PopupQuickGameView::~PopupQuickGameView() = default;

// Without a locale the key itself is shown.
std::string PopupQuickGameView::text(const char* key) const {
    return environment().locale ? environment().locale->getPhrase(key) : std::string(key);
}

void PopupQuickGameView::onCreate() {
    const double width = mainContentWidth();
    const double gap = environment().shp(kGapShp);
    auto column = quick_form::group(true, gap);
    column->setPosition(viewPadding(), viewPadding());
    column->setWidth(width);

    const quick_form::TextOf textOf = [this](const char* key) { return text(key); };
    stake_ = quick_form::addStakeForm(*column, environment(), textOf, width,
                                      mainContentHeight() * kInfoHeightShare,
                                      [this] { theme::announce(*this, ON_BLIND_SLIDER_CHANGE); });

    column->addChild(pairRow("popups.quickGame.parameters.players", "popups.quickGame.parameters.sits5",
                             "popups.quickGame.parameters.sits9", FIVE));
    column->addChild(pairRow("popups.quickGame.parameters.speed", "popups.quickGame.parameters.normal",
                             "popups.quickGame.parameters.fast", NORMAL));
    // The seat and speed rows go in before the move, which empties column; column_ keeps the
    // address so that addVideoGroup() can append its row later.
    column_ = &addChildToMain(std::move(column));

    auto buttons = quick_form::group(false, gap);
    for (int i = 0; i < 2; ++i) {
        auto button = std::make_unique<ui::Button>();
        button->setWidth(width * kButtonShare);
        const char* event = i == 0 ? ON_PLAY_BUTTON_TRIGGERED : ON_SELECT_TABLE_BUTTON_TRIGGERED;
        button->triggered().connect([this, event] { theme::announce(*this, event); });
        // The play button gets its style and label from showPlayButton() instead, since they
        // change with the player's chips.
        if (i == 1) {
            button->setStyleName("theme_style_name_button_action");
            button->setLabel(text("popups.quickGame.parameters.selectTableButton"));
        }
        (i == 0 ? play_ : selectTable_) = &buttons->addChild(std::move(button));
    }
    auto anchor = std::make_shared<ui::AnchorLayoutData>();
    anchor->horizontalCenter = 0;
    anchor->bottom = viewPadding();
    buttons->setLayoutData(anchor);
    addChildToMain(std::move(buttons));
    // Dereferences play_, so it has to come after the loop that sets it.
    showPlayButton();
    BasePopupView::onCreate();
}

// A row as wide as the content, its caption first: the captions and the controls after
// them stand in two columns, whatever each row holds.
std::unique_ptr<ui::LayoutGroup> PopupQuickGameView::formRow(const char* captionKey) const {
    const double width = mainContentWidth();
    auto row = std::make_unique<ui::LayoutGroup>();
    auto layout = std::make_shared<ui::HorizontalLayout>();
    layout->setGap(environment().shp(kGapShp));
    layout->setHorizontalAlign(ui::HorizontalAlign::Left);
    layout->setVerticalAlign(ui::VerticalAlign::Middle);
    row->setLayout(layout);
    row->setWidth(width);
    auto caption = quick_form::label(text(captionKey), kCaptionStyle);
    // The width is fixed whatever the text: in a row 100 wide the caption takes 40, so the first
    // control starts at the same offset in each row.
    caption->setWidth(width * kRowCaptionShare);
    row->addChild(std::move(caption));
    return row;
}

// Builds a row of two boxes, both selected at first, and connects each with the index of its
// partner: with first = 2, i = 0 gives index 2 and other 3, and i = 1 gives index 3 and other 2.
std::unique_ptr<ui::LayoutGroup> PopupQuickGameView::pairRow(const char* captionKey, const char* firstKey,
                                                             const char* secondKey, int first) {
    auto row = formRow(captionKey);
    for (int i = 0; i < 2; ++i) {
        auto box = std::make_unique<ui::Check>();
        box->setLabel(text(i == 0 ? firstKey : secondKey));
        box->setSelected(true);
        const int index = first + i;
        const int other = first + 1 - i;
        box->changed().connect([this, index, other] { pairTapped(index, other); });
        boxes_[index] = &row->addChild(std::move(box));
    }
    return row;
}

// A pair never has both boxes cleared: clearing the only selected one selects the other.
void PopupQuickGameView::pairTapped(int tapped, int other) {
    // Runs after the change, so finding both clear means that the tapped box was the last one
    // selected. pairing_ keeps changes made by code from being handled as taps.
    if (pairing_ || boxes_[tapped]->isSelected() || boxes_[other]->isSelected()) {
        return;
    }
    pairing_ = true;
    boxes_[other]->setSelected(true);
    pairing_ = false;
}

void PopupQuickGameView::setModel() {
    // The slider value doubles as the room type id that the mediator looks up, so it moves in
    // whole steps from 1 to 4.
    stake_.slider->setMinimum(1);
    stake_.slider->setMaximum(4);
    stake_.slider->setStep(1);
    stake_.slider->setValue(1);
}

// Builds the row on the first call. Later it puts back the row that removeVideoGroup() set aside,
// with its switch as it was, and a call while the row is shown changes nothing.
void PopupQuickGameView::addVideoGroup() {
    if (!videoRow_) {
        auto row = formRow("popups.quickGame.parameters.video");
        auto toggle = std::make_unique<ui::ToggleSwitch>();
        toggle->setSelected(true);
        video_ = &row->addChild(std::move(toggle));
        videoRow_ = &column_->addChild(std::move(row));
    } else if (spareVideoRow_) {
        column_->addChild(std::move(spareVideoRow_));
    }
}

// The row leaves the column while the video room is shown, and is kept for a later room.
void PopupQuickGameView::removeVideoGroup() {
    // A second call, or one before addVideoGroup(), does nothing. video_ stays valid after the
    // removal because spareVideoRow_ owns the detached row.
    if (videoRow_ && !spareVideoRow_) {
        spareVideoRow_ = column_->removeChild(*videoRow_);
    }
}

// The row is in the column if it has been built and isn't held as the spare.
bool PopupQuickGameView::videoGroupShown() const {
    return videoRow_ && !spareVideoRow_;
}

void PopupQuickGameView::setSelectedRoomType(const std::string& name, double minDeposit, double maxDeposit) {
    quick_form::showStake(amounts_, *stake_.roomType, *stake_.deposit, name, minDeposit, maxDeposit);
}

const std::string& PopupQuickGameView::roomTypeText() const {
    return stake_.roomType->text();
}

const std::string& PopupQuickGameView::depositText() const {
    return stake_.deposit->text();
}

void PopupQuickGameView::showPlayButton() {
    play_->setStyleName(kPlayStyle);
    play_->setLabel(text("popups.quickGame.parameters.playButton.play"));
}

// Only the look changes: the button announces the same event in both states, and the mediator
// decides on each tap whether to play or to open the market.
void PopupQuickGameView::showBuyButton() {
    play_->setStyleName(kBuyStyle);
    play_->setLabel(text("popups.quickGame.parameters.playButton.buyChips"));
}

int PopupQuickGameView::pokerType() const {
    return stake_.tabs->selectedIndex();
}
void PopupQuickGameView::setPokerType(int index) {
    stake_.tabs->setSelectedIndex(index);
}
double PopupQuickGameView::sliderValue() const {
    return stake_.slider->value();
}
// Rounds first, then clamps to the range from setModel(): 2.6 becomes 3, and 9 becomes 4.
void PopupQuickGameView::setSliderValue(double value) {
    stake_.slider->setValue(
        std::clamp(std::round(value), stake_.slider->minimum(), stake_.slider->maximum()));
}
bool PopupQuickGameView::is5sits() const {
    return boxes_[FIVE]->isSelected();
}
bool PopupQuickGameView::is9sits() const {
    return boxes_[NINE]->isSelected();
}
bool PopupQuickGameView::isNormalType() const {
    return boxes_[NORMAL]->isSelected();
}
bool PopupQuickGameView::isFastType() const {
    return boxes_[FAST]->isSelected();
}
// A detached or never built row counts as no video, whatever the switch last showed; the first
// test also keeps a null video_ from being read.
bool PopupQuickGameView::isVideoType() const {
    return videoGroupShown() && video_->isSelected();
}
// The pair is never left empty: (false, false) selects five, (false, true) only nine. pairing_
// stops pairTapped() from reacting to the moment between the two calls when both may be clear.
void PopupQuickGameView::setSits(bool five, bool nine) {
    pairing_ = true;
    boxes_[FIVE]->setSelected(five || !nine);
    boxes_[NINE]->setSelected(nine);
    pairing_ = false;
}
// Works like setSits(): with both arguments false, normal is selected.
void PopupQuickGameView::setSpeeds(bool normal, bool fast) {
    pairing_ = true;
    boxes_[NORMAL]->setSelected(normal || !fast);
    boxes_[FAST]->setSelected(fast);
    pairing_ = false;
}
// Ignored until addVideoGroup() has built the switch; a switch in a detached row still takes the
// value.
void PopupQuickGameView::setVideoType(bool video) {
    if (video_) {
        video_->setSelected(video);
    }
}

}  // namespace qx::lobby
