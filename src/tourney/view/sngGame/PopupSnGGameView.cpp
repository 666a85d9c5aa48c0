/*
 * Builds the registration popup and switches it between two states: the block with name,
 * participants and waiting line above its action buttons, or a single message. Switched parts are
 * made on first need and afterwards moved, not rebuilt. A part on show is owned by its parent node
 * and a hidden one by its spare pointer, so the raw pointers stay good in both states and a filled
 * spare means "hidden". onCreate() has to run before setModel(), showNoTourney() and
 * showQuickTakePlaceButton(), which put their parts into the column and row it makes.
 */
#include "tourney/view/sngGame/PopupSnGGameView.h"

#include <cmath>

#include "core/events/IQXEventDispatcher.h"
#include "core/format/DateTimeFormatter.h"
#include "core/locale/ILocaleUtil.h"
#include "lobby/view/quick/QuickForm.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewEvents.h"
#include "tourney/model/TourneyTableModel.h"
#include "tourney/model/TourneyVocabulary.h"
#include "tourney/service/SnGTourneyGameService.h"
#include "tourney/view/quickTourney/PopupQuickTourneyView.h"

namespace qx::tourney {

namespace {
constexpr double kGapShp = 2.5;
constexpr double kIconShp = 12;
constexpr double kSmallIconShp = 6;
constexpr double kButtonWidthShp = 28;
constexpr double kNameShare = 0.6;
constexpr const char* kTakePlace = "popups.quickGame.sng.takePlace";
constexpr const char* kDetails = "popups.quickGame.sng.details";
constexpr const char* kDeregister = "popups.quickGame.sng.deregister";

using lobby::quick_form::group;

std::unique_ptr<ui::Label> label(const char* style, bool wrap = false, double width = 0) {
    auto made = std::make_unique<ui::Label>();
    made->setStyleName(style);
    if (wrap) {
        made->setWordWrap(true);
        made->setMaxWidth(width);
    }
    return made;
}

// Scales to fit a square and keeps the proportions by taking the smaller ratio: for a side of 60,
// a 120 by 40 image gets min(0.5, 1.5) = 0.5 and becomes 60 by 20. Smaller images are enlarged.
// Sizes under 1 count as 1 in the division, so an empty image does not divide by zero.
void fit(scene::Image& image, double side) {
    const double scale = std::min(side / std::max(image.width(), 1.0), side / std::max(image.height(), 1.0));
    image.setSize(image.width() * scale, image.height() * scale);
}
}  // namespace

PopupSnGGameView::PopupSnGGameView(const theme::PopupEnvironment& environment) : BasePopupView(environment) {
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
}

PopupSnGGameView::~PopupSnGGameView() = default;

// Without a locale the key itself is shown.
std::string PopupSnGGameView::text(const std::string& key) const {
    return environment().locale ? environment().locale->getPhrase(key) : key;
}

// Appends the button to the action row, which owns it; the slot keeps only a raw pointer. The
// handler captures the event pointer and not its text, so pass a string that outlives the button,
// such as the class constants.
ui::Button& PopupSnGGameView::makeButton(ui::Button*& slot, const char* key, const char* style,
                                         const char* event) {
    auto button = std::make_unique<ui::Button>();
    button->setStyleName(style);
    button->setLabel(text(key));
    button->setWidth(environment().shp(kButtonWidthShp));
    button->triggered().connect([this, event] { theme::announce(*this, event); });
    slot = button.get();
    return actions_->addChild(std::move(button));
}

void PopupSnGGameView::onCreate() {
    const double width = mainContentWidth();
    const double gap = environment().shp(kGapShp);
    auto column = group(true, gap);
    column->setPosition(viewPadding(), viewPadding());
    column->setWidth(width);
    column_ = &addChildToMain(std::move(column));

    // The row starts as the column's only child. The block and the message are later inserted at
    // index 0, which puts them above it.
    auto actions = group(false, gap);
    actions_ = &column_->addChild(std::move(actions));
    auto select = std::make_unique<ui::Button>();
    select->setStyleName("theme_style_name_button_action");
    select->setLabel(text("popups.quickGame.sng.selectTourney"));
    select->setWidth(environment().shp(kButtonWidthShp) * 1.5);
    select->triggered().connect([this] { theme::announce(*this, ON_BUTTON_SELECT_TOURNEY_TRIGGERED); });
    // Anchored in the main content rather than placed in the column, so this button stays put when
    // the column switches state.
    auto bottom = std::make_shared<ui::AnchorLayoutData>();
    bottom->horizontalCenter = 0;
    bottom->bottom = viewPadding();
    select->setLayoutData(bottom);
    select_ = &addChildToMain(std::move(select));
    BasePopupView::onCreate();
}

// Does nothing for a part that was never made, is already hidden or has no parent, so callers can
// hide without asking first. The test on the spare also keeps the owner of a hidden part from
// being overwritten.
void PopupSnGGameView::detach(scene::Node* node, std::unique_ptr<scene::Node>& spare) {
    if (node && !spare && node->parent()) {
        spare = node->parent()->removeChild(*node);
    }
}

// An empty spare means there is nothing to put back, so repeated calls are harmless. A negative
// index, or one past the child count, appends. The move empties the spare, and that is what marks
// the part as shown.
void PopupSnGGameView::attach(ui::LayoutGroup& parent, std::unique_ptr<scene::Node>& spare, int at) {
    if (!spare) {
        return;
    }
    if (at < 0 || static_cast<std::size_t>(at) > parent.numChildren()) {
        parent.addChild(std::move(spare));
    } else {
        parent.addChildAt(std::move(spare), static_cast<std::size_t>(at));
    }
}

void PopupSnGGameView::setModel(const TourneyTableModel& tableModel) {
    const double width = mainContentWidth();
    const double gap = environment().shp(kGapShp);
    // The message leaves first, so that the block can take its place at the top of the column.
    detach(empty_, spareEmpty_);
    // Built once; later calls put the same block back and change only its texts and icon.
    if (!block_) {
        auto block = group(true, gap / 2);
        auto nameRow = group(false, gap);
        name_ = &nameRow->addChild(label("theme_style_name_label_large_gold", true, width * kNameShare));
        // Without assets the pictures are left out and icon_ stays null, which the end of this
        // method checks. CLASSIC only gives the image a first texture; the model's own kind
        // replaces it in the same call.
        if (const ui::IAssetManager* assets = environment().assets) {
            auto icon = std::make_unique<scene::Image>(
                assets->getTexture(TourneyIconTextureName::getByType(TourneyType::CLASSIC)));
            fit(*icon, environment().shp(kIconShp));
            icon_ = &nameRow->addChild(std::move(icon));
        }
        block->addChild(std::move(nameRow));
        if (const ui::IAssetManager* assets = environment().assets) {
            auto line = std::make_unique<scene::Image>(assets->getTexture("separationLine"));
            line->setSize(width * 0.8, environment().shp(0.5));
            block->addChild(std::move(line));
        }
        auto participants = group(false, gap);
        auto caption = label("theme_style_name_label_semilarge_centered");
        caption->setText(text("popups.quickGame.sng.participants"));
        participants->addChild(std::move(caption));
        participants_ = &participants->addChild(label("theme_style_name_label_large_silver"));
        if (const ui::IAssetManager* assets = environment().assets) {
            auto icon = std::make_unique<scene::Image>(assets->getTexture("tourneyInfo_icon_placesCount"));
            fit(*icon, environment().shp(kSmallIconShp));
            participants->addChild(std::move(icon));
        }
        block->addChild(std::move(participants));
        waiting_ = &block->addChild(label("theme_style_name_label_semilarge_centered", true, width));
        block_ = &column_->addChildAt(std::move(block), 0);
    } else {
        attach(*column_, spareBlock_, 0);
    }
    // Both buttons are made together, so testing one covers both. Putting them back in this order
    // keeps details before deregister.
    if (!details_) {
        makeButton(details_, kDetails, "theme_style_name_button_action_green",
                   GOTO_REGISTERED_TABLE_TRIGGERED);
        makeButton(deregister_, kDeregister, "theme_style_name_button_action_red", DEREGISTER_TRIGGERED);
    } else {
        attach(*actions_, spareDetails_);
        attach(*actions_, spareDeregister_);
    }
    name_->setText(text("popups.tourneySitnGoName." + tableModel.type()));
    if (icon_ && environment().assets) {
        icon_->setTexture(
            environment().assets->getTexture(TourneyIconTextureName::getByType(tableModel.type())));
        fit(*icon_, environment().shp(kIconShp));
    }
}

// The label exists only after the first setModel(); before that the call is ignored. Values 3 and
// 6 read "3/6".
void PopupSnGGameView::setParticipants(int value, int count) {
    if (participants_) {
        participants_->setText(std::to_string(value) + "/" + std::to_string(count));
    }
}

void PopupSnGGameView::showQuickTakePlaceButton() {
    if (!takePlace_) {
        // makeButton() appends, but this button belongs at the front. It is taken straight out
        // again into its spare, so the first showing and later ones share the attach at index 0.
        makeButton(takePlace_, kTakePlace, "theme_style_name_button_action_blue", TAKE_TOURNEY_PLACE);
        spareTakePlace_ = actions_->removeChild(*takePlace_);
    }
    attach(*actions_, spareTakePlace_, 0);
}

void PopupSnGGameView::hideQuickTakePlaceButton() {
    detach(takePlace_, spareTakePlace_);
}

// Hides everything that belongs to a registration and leaves the button for choosing another
// tourney. If the message is already on show, only its text changes.
void PopupSnGGameView::showNoTourney(const std::string& message) {
    hideQuickTakePlaceButton();
    detach(details_, spareDetails_);
    detach(deregister_, spareDeregister_);
    detach(block_, spareBlock_);
    if (!empty_) {
        auto made = label("theme_style_name_label_large", true, mainContentWidth());
        empty_ = &column_->addChildAt(std::move(made), 0);
    } else {
        attach(*column_, spareEmpty_, 0);
    }
    empty_->setText(message);
}

void PopupSnGGameView::showCountDownTime(double timeLeftMs) {
    if (!waiting_ || !dates_) {
        return;
    }
    // Negative time counts as zero, so a late tick shows 00:00. Formatting in UTC keeps the local
    // time zone out of a duration: 65000 ms reads "01:05".
    const std::string left =
        dates_->patternFormatUTC(static_cast<std::int64_t>(std::max(0.0, timeLeftMs)), "mm:ss");
    waiting_->setText(environment().locale
                          ? environment().locale->getPhrase("popups.quickGame.sng.beforeBeginning", left)
                          : left);
}

void PopupSnGGameView::showWaitingPlayers() {
    if (waiting_) {
        waiting_->setText(environment().locale
                              ? environment().locale->getPhrase("popups.quickGame.sng.waitingPlayers", 2)
                              : std::string("popups.quickGame.sng.waitingPlayers"));
    }
}

void PopupSnGGameView::clearWaitingLabel() {
    if (waiting_) {
        waiting_->setText({});
    }
}

// Made and not held by its spare, which is the test for being on show in the next two queries as
// well.
bool PopupSnGGameView::registrationShown() const {
    return block_ && !spareBlock_;
}

bool PopupSnGGameView::takePlaceShown() const {
    return takePlace_ && !spareTakePlace_;
}

bool PopupSnGGameView::emptyTextShown() const {
    return empty_ && !spareEmpty_;
}

// Reads the row's real children, so it reflects their present order. Whatever is neither of the
// first two buttons is reported as deregister, so a new button in this row needs its own case
// here.
std::vector<std::string> PopupSnGGameView::actionRow() const {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < actions_->numChildren(); ++i) {
        const scene::Node* child = actions_->childAt(i);
        keys.emplace_back(child == takePlace_ ? kTakePlace : child == details_ ? kDetails : kDeregister);
    }
    return keys;
}

// The static empty string gives the returned reference something lasting to point to before the
// label exists. The next two getters do the same.
const std::string& PopupSnGGameView::participantsText() const {
    static const std::string none;
    return participants_ ? participants_->text() : none;
}

const std::string& PopupSnGGameView::waitingText() const {
    static const std::string none;
    return waiting_ ? waiting_->text() : none;
}

const std::string& PopupSnGGameView::nameText() const {
    static const std::string none;
    return name_ ? name_->text() : none;
}

}  // namespace qx::tourney
