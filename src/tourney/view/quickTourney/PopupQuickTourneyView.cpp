/*
 * Builds the quick tourney form: a stake slider with its tabs, tick boxes for the tourney kinds, a
 * video switch, a strip of icons and two buttons. User actions leave the view as announced events,
 * and answers come back through setSelectedRoomType, addIcon and removeIcon. The boxes are stored
 * in the order of boxOrder, which every lookup by kind relies on, while the two row arrays only
 * decide where a box stands on screen. onCreate must run before the other methods that touch
 * controls, because it creates them.
 */
#include "tourney/view/quickTourney/PopupQuickTourneyView.h"

#include <algorithm>
#include <cctype>

#include "core/events/DataEvent.h"
#include "core/locale/ILocaleUtil.h"
#include "lobby/view/quick/QuickForm.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Check.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/ToggleSwitch.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/lists/ListCollection.h"
#include "theme/popups/CustomSelectedStyleTabBar.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewEvents.h"
#include "tourney/model/TourneyVocabulary.h"

namespace qx::tourney {

namespace {
constexpr double kGapShp = 2;
constexpr double kStakeHeightShare = 0.22;
constexpr double kButtonShare = 0.35;
constexpr double kStripWidthShare = 0.4;
constexpr double kStripHeightShare = 0.1;
constexpr const char* kCaptionStyle = "theme_style_name_label_large";
constexpr const char* kTypesCaptionStyle = "theme_style_name_label_large_gold";
// The boxes' places in the two rows (after the caption): CLASSIC, TIME LIMIT; HEADS UP,
// DOUBLE, KNOCKOUT.
constexpr std::array<const char*, 2> kFirstRow = {TourneyType::CLASSIC, TourneyType::TIME_LIMIT};
constexpr std::array<const char*, 3> kSecondRow = {TourneyType::HEADS_UP, TourneyType::DOUBLE,
                                                   TourneyType::KNOCKOUT};

// The first "_" becomes a blank: TIME_LIMIT → TIME LIMIT.
std::string boxLabel(std::string type) {
    if (const auto at = type.find('_'); at != std::string::npos) {
        type[at] = ' ';
    }
    return type;
}
}  // namespace

const std::array<const char*, PopupQuickTourneyView::ICONS>& PopupQuickTourneyView::boxOrder() {
    // A box's index here is its slot in boxes_, and it is also the index passed to boxChanged.
    // Reordering changes the order of tickedTypes but not the screen.
    static const std::array<const char*, ICONS> order = {TourneyType::CLASSIC, TourneyType::DOUBLE,
                                                         TourneyType::KNOCKOUT, TourneyType::HEADS_UP,
                                                         TourneyType::TIME_LIMIT};
    return order;
}

// Capitalises each word and joins them: TIME_LIMIT becomes "TIME LIMIT", then
// notificationTourney_icon_TimeLimit.
std::string PopupQuickTourneyView::iconOf(const std::string& type) {
    std::string name = "notificationTourney_icon_";
    bool first = true;
    for (char c : boxLabel(type)) {
        // boxLabel replaces just the first underscore, so later ones are treated as word breaks
        // here.
        if (c == ' ' || c == '_') {
            first = true;
            continue;
        }
        // toupper and tolower are undefined for negative values, which a plain char can hold.
        const auto u = static_cast<unsigned char>(c);
        name += static_cast<char>(first ? std::toupper(u) : std::tolower(u));
        first = false;
    }
    return name;
}

PopupQuickTourneyView::PopupQuickTourneyView(const theme::PopupEnvironment& environment)
    : BasePopupView(environment) {
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
}

PopupQuickTourneyView::~PopupQuickTourneyView() = default;

std::string PopupQuickTourneyView::text(const char* key) const {
    // Without a locale the key itself is shown.
    return environment().locale ? environment().locale->getPhrase(key) : std::string(key);
}

void PopupQuickTourneyView::onCreate() {
    const double width = mainContentWidth();
    const double gap = environment().shp(kGapShp);
    auto column = lobby::quick_form::group(true, gap);
    column->setPosition(viewPadding(), viewPadding());
    column->setWidth(width);

    const lobby::quick_form::TextOf textOf = [this](const char* key) { return text(key); };
    stake_ = lobby::quick_form::addStakeForm(*column, environment(), textOf, width,
                                             mainContentHeight() * kStakeHeightShare,
                                             [this] { theme::announce(*this, ON_SLIDER_ROOM_TYPE_CHANGE); });

    const auto makeBox = [this](const char* type) {
        auto box = std::make_unique<ui::Check>();
        box->setLabel(boxLabel(type));
        box->setIconPosition(ui::IconPosition::Right);
        const auto order = boxOrder();
        const auto index =
            static_cast<std::size_t>(std::find_if(order.begin(), order.end(),
                                                  [type](const char* t) { return std::string(t) == type; }) -
                                     order.begin());
        // Set before changed() is connected, so the starting tick on CLASSIC announces nothing.
        box->setSelected(std::string(type) == TourneyType::CLASSIC);
        box->changed().connect([this, index] { boxChanged(index); });
        return box;
    };
    auto first = lobby::quick_form::group(false, gap * 2);
    first->addChild(
        lobby::quick_form::label(text("popups.quickGame.tables.typeTourney") + ":", kTypesCaptionStyle));
    for (const char* type : kFirstRow) {
        auto box = makeBox(type);
        // Taken before the move, which leaves box empty; the row then owns the control and boxes_
        // only points at it.
        ui::Check* raw = box.get();
        first->addChild(std::move(box));
        // The slot comes from boxOrder, not from the place in the row: TIME_LIMIT stands second
        // here but goes to slot 4.
        boxes_[static_cast<std::size_t>(std::find(boxOrder().begin(), boxOrder().end(), type) -
                                        boxOrder().begin())] = raw;
    }
    column->addChild(std::move(first));
    auto second = lobby::quick_form::group(false, gap);
    for (const char* type : kSecondRow) {
        auto box = makeBox(type);
        ui::Check* raw = box.get();
        second->addChild(std::move(box));
        // Likewise HEADS_UP comes first in this row but goes to slot 3.
        boxes_[static_cast<std::size_t>(std::find(boxOrder().begin(), boxOrder().end(), type) -
                                        boxOrder().begin())] = raw;
    }
    column->addChild(std::move(second));

    auto videoRow = lobby::quick_form::group(false, gap * 2);
    videoRow->addChild(lobby::quick_form::label(text("popups.quickGame.parameters.video"), kCaptionStyle));
    auto toggle = std::make_unique<ui::ToggleSwitch>();
    toggle->setSelected(false);
    video_ = &videoRow->addChild(std::move(toggle));
    // The strip has a fixed size taken from the popup's content area; layoutIcons places the
    // pictures inside it by hand.
    auto strip = std::make_unique<ui::LayoutGroup>();
    strip->setSize(width * kStripWidthShare, mainContentHeight() * kStripHeightShare);
    strip_ = &videoRow->addChild(std::move(strip));
    column->addChild(std::move(videoRow));
    addChildToMain(std::move(column));

    auto buttons = lobby::quick_form::group(false, gap * 2);
    for (int i = 0; i < 2; ++i) {
        auto button = std::make_unique<ui::Button>();
        button->setWidth(width * kButtonShare);
        const char* event = i == 0 ? ON_BUTTON_SELECT_TRIGGERED : ON_BUTTON_ACTUAL_TRIGGERED;
        // The event name is captured by value, since the loop variable is gone when the button is
        // pressed.
        button->triggered().connect([this, event] { theme::announce(*this, event); });
        if (i == 0) {
            button->setStyleName("theme_style_name_button_action_green");
            button->setLabel(text("popups.quickGame.tourneyParameters.pickUp"));
        } else {
            button->setLabel(text("popups.quickGame.tourneyParameters.relevantTables"));
        }
        (i == 0 ? pickUp_ : relevant_) = &buttons->addChild(std::move(button));
    }
    // The buttons are anchored to the bottom of the popup and not put in the column, so the form's
    // height does not move them.
    auto anchor = std::make_shared<ui::AnchorLayoutData>();
    anchor->horizontalCenter = 0;
    anchor->bottom = viewPadding();
    buttons->setLayoutData(anchor);
    addChildToMain(std::move(buttons));
    BasePopupView::onCreate();
}

// At least one kind stays ticked: clearing the last one ticks it again at once.
void PopupQuickTourneyView::boxChanged(std::size_t index) {
    // Ticking the box again below changes it once more and would come back here; the flag drops
    // that nested call.
    if (reticking_) {
        return;
    }
    const bool any =
        std::any_of(boxes_.begin(), boxes_.end(), [](const ui::Check* b) { return b->isSelected(); });
    // Returns without an announcement, so listeners hear neither of the clearing nor of the new
    // tick.
    if (!any) {
        reticking_ = true;
        boxes_[index]->setSelected(true);
        reticking_ = false;
        return;
    }
    // The event names the kind that changed but not its new state; tourneyTypeCheck or tickedTypes
    // gives that.
    DataEvent event(ON_CHECK_TOURNEY_TYPE_CHANGE, EventData(std::string(boxOrder()[index])));
    theme::announce(*this, event);
}

void PopupQuickTourneyView::setRoomTypes() {
    // The slider's values are room type ids, so a step of 1 moves from one id to the next between
    // SMALL and HIGH.
    stake_.slider->setMinimum(table::room_type::id(table::RoomType::SMALL));
    stake_.slider->setMaximum(table::room_type::id(table::RoomType::HIGH));
    stake_.slider->setStep(1);
    // Must be read after the new minimum is set and before setValue, or it would not tell whether
    // setValue makes a change.
    const bool unchanged = stake_.slider->value() == stake_.slider->minimum();
    stake_.slider->setValue(stake_.slider->minimum());
    // An unchanged value sends no change of its own.
    if (unchanged) {
        theme::announce(*this, ON_SLIDER_ROOM_TYPE_CHANGE);
    }
}

void PopupQuickTourneyView::setSelectedRoomType(const std::string& roomTypeName, double minDeposit,
                                                double maxDeposit) {
    // Writes into the labels made by the stake form, so onCreate must have run.
    lobby::quick_form::showStake(amounts_, *stake_.roomType, *stake_.deposit, roomTypeName, minDeposit,
                                 maxDeposit);
}

void PopupQuickTourneyView::addIcon(const std::string& textureName) {
    // A texture already on the strip is not added twice.
    if (std::find(iconNames_.begin(), iconNames_.end(), textureName) != iconNames_.end()) {
        return;
    }
    const ui::IAssetManager* assets = environment().assets;
    // Leaves before either list is touched: iconNames_ and iconPictures_ must stay the same
    // length, with a name and its picture at the same index.
    if (!assets) {
        return;
    }
    auto picture = pool_.get(assets->getTexture(textureName));
    iconPictures_.push_back(&strip_->addChild(std::move(picture)));
    iconNames_.push_back(textureName);
    layoutIcons();
}

void PopupQuickTourneyView::removeIcon(const std::string& textureName) {
    const auto found = std::find(iconNames_.begin(), iconNames_.end(), textureName);
    if (found == iconNames_.end()) {
        return;
    }
    // Worked out before the erase below, which invalidates the iterator.
    const auto at = static_cast<std::size_t>(found - iconNames_.begin());
    auto taken = strip_->removeChild(*iconPictures_[at]);
    // The strip gives the child back as its base type. The cast holds because addIcon puts nothing
    // but images there, and the image goes back to the pool for a later addIcon.
    pool_.set(std::unique_ptr<scene::Image>(static_cast<scene::Image*>(taken.release())));
    iconNames_.erase(found);
    iconPictures_.erase(iconPictures_.begin() + static_cast<std::ptrdiff_t>(at));
    // Closes the gap: icons after the removed one move a cell to the left.
    layoutIcons();
}

// Each icon fits a fifth of the strip's width and its height, proportions kept.
void PopupQuickTourneyView::layoutIcons() {
    // There is a cell for each kind, so the strip has room for all the icons at once.
    const double cell = strip_->width() / ICONS;
    const double height = strip_->height();
    for (std::size_t i = 0; i < iconPictures_.size(); ++i) {
        scene::Image& picture = *iconPictures_[i];
        const auto& texture = picture.texture();
        // A picture without a texture takes the size of the whole cell.
        const double w = texture ? texture->width() : cell;
        const double h = texture ? texture->height() : height;
        // On a strip of 200 x 30 a cell is 40 wide. An 80 x 40 texture gets the smaller of 0.5 and
        // 0.75, so it is drawn 40 x 20; as the second icon it stands at x 40, y 5. The 1.0 floors
        // avoid dividing by zero.
        const double scale = std::min(cell / std::max(w, 1.0), height / std::max(h, 1.0));
        picture.setSize(w * scale, h * scale);
        picture.setPosition(static_cast<double>(i) * cell + (cell - w * scale) / 2, (height - h * scale) / 2);
    }
}

ui::Check* PopupQuickTourneyView::tourneyTypeCheck(const std::string& type) const {
    for (std::size_t i = 0; i < ICONS; ++i) {
        if (type == boxOrder()[i]) {
            return boxes_[i];
        }
    }
    // An unknown kind has no box, so callers must expect null.
    return nullptr;
}

std::vector<std::string> PopupQuickTourneyView::tickedTypes() const {
    // The result follows boxOrder, not the order of ticking: HEADS_UP ticked before DOUBLE still
    // comes after it. After onCreate it has at least one entry, because CLASSIC starts ticked and
    // boxChanged keeps the last tick.
    std::vector<std::string> ticked;
    for (std::size_t i = 0; i < ICONS; ++i) {
        if (boxes_[i]->isSelected()) {
            ticked.emplace_back(boxOrder()[i]);
        }
    }
    return ticked;
}

int PopupQuickTourneyView::pokerType() const {
    // The index of the chosen tab stands for the poker type, so the order of the tabs matters to
    // callers.
    return stake_.tabs->selectedIndex();
}

const std::string& PopupQuickTourneyView::roomTypeText() const {
    return stake_.roomType->text();
}

const std::string& PopupQuickTourneyView::depositText() const {
    return stake_.deposit->text();
}

}  // namespace qx::tourney
