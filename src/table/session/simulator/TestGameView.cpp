/*
 * Builds a one-column scrolling form whose widgets hold the only copy of the values: getters read
 * the controls, setters write to them, and form() and setForm() move all fields together. The
 * constructor makes each control, hands it to the view tree and keeps a plain pointer to it, so
 * the tree owns and the pointers only borrow. Picker values are translated to and from enums by
 * row index, which ties the lists at the top to the accessors below. The button's event carries no
 * form; a listener calls form() to read it.
 */
#include "table/session/simulator/TestGameView.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/controls/ToggleSwitch.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/lists/ListCollection.h"
#include "platform/ui/lists/PickerList.h"
#include "platform/ui/lists/Scroller.h"
#include "table/session/popups/PopupParts.h"
#include "theme/ThemeConstants.h"
#include "theme/popups/PopupLayouts.h"

namespace qx::table {

namespace {
constexpr double kGapShp = 2;
constexpr double kLabelWidthShp = 45;
constexpr double kControlWidthShp = 40;
constexpr const char* kHeadingStyle = "theme_style_name_label_large";
constexpr const char* kLabelStyle = "theme_style_name_label_middle";
constexpr const char* kButtonStyle = "theme_style_name_button_action";

// The order is a contract: pokerType() and setPokerType() use row 0 for HOLDEM and row 1 for
// OMAHA, so a new or moved entry needs both changed.
const std::vector<std::string> kPokerTypes = {std::string(PokerType::HOLDEM.value()),
                                              std::string(PokerType::OMAHA.value())};
// placeType() indexes this list directly, while setPlaceType() writes the rows 0, 1 and 2 by hand,
// so both must follow any change of order.
const std::vector<PlaceType> kPlaceTypes = {PlaceType::TWO, PlaceType::FIVE, PlaceType::NINE};

std::string placeTypeName(PlaceType type) {
    switch (type) {
        case PlaceType::TWO:
            return "TWO";
        case PlaceType::FIVE:
            return "FIVE";
        default:
            return "NINE";
    }
}

// What a digits-only field keeps of a text.
std::string digitsOf(std::string text) {
    // The lambda takes an unsigned char because isdigit is undefined for negative values, which
    // bytes of non-ASCII text can be where char is signed. "1a2 3" becomes "123", and a text
    // without digits becomes empty.
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return !std::isdigit(c); }),
               text.end());
    return text;
}

std::unique_ptr<ui::TextInput> digitsInput() {
    auto input = std::make_unique<ui::TextInput>();
    // The handler needs an address that outlives this function's unique_ptr; moving the pointer to
    // a new owner leaves the input itself where it is.
    ui::TextInput* raw = input.get();
    input->changed().connect([raw] {
        std::string digits = digitsOf(raw->text());
        // Writing only on a difference ends any recursion: if setText raises changed again, the
        // nested call finds nothing but digits and stops.
        if (digits != raw->text()) {
            raw->setText(std::move(digits));
        }
    });
    return input;
}
}  // namespace

TestGameView::TestGameView(double width, double height, EventData data)
    : BaseView(width, height, std::move(data)) {
    // The same gap separates the rows of the column and the label from its control, so the width
    // sums below have to count it once per row.
    const double gap = theme::shp(kGapShp);
    auto scroller = std::make_unique<ui::ScrollContainer>();
    scroller->setHorizontalScrollPolicy(ui::ScrollPolicy::Off);
    scroller->setSize(this->width(), this->height());
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setGap(gap);
    layout->setPadding(viewPadding());
    layout->setHorizontalAlign(ui::HorizontalAlign::Center);
    scroller->setLayout(layout);
    ui::ScrollContainer& column = addChild(std::move(scroller));
    column.addChild(makePopupLabel(kHeadingStyle, "Simulate game"));

    // Rows of one width, so labels and controls line up whatever a control's size; within
    // the page's padding, the controls giving up room first (a settings page is narrow).
    const double rowWidth = std::min(theme::shp(kLabelWidthShp) + gap + theme::shp(kControlWidthShp),
                                     this->width() - 2 * viewPadding());
    // At one unit per shp a full row is 45 + 2 + 40 = 87. A row cut to 84 keeps the control at 40
    // and leaves the label 42; one cut to 62 gives (62 - 2) / 2 = 30 to each.
    const double controlWidth = std::min(theme::shp(kControlWidthShp), (rowWidth - gap) / 2);
    const double labelWidth = rowWidth - gap - controlWidth;

    // One row per field: its label, then its control.
    const auto addRow = [&](const char* label, auto control) -> auto& {
        auto row = theme::makePopupRow(gap);
        row->setWidth(rowWidth);
        auto text = makePopupLabel(kLabelStyle, label);
        text->setWidth(labelWidth);
        row->addChild(std::move(text));
        control->setWidth(controlWidth);
        // The reference is taken before the row moves into the column; only the row's owning
        // pointer moves, so the reference stays good.
        auto& placed = row->addChild(std::move(control));
        column.addChild(std::move(row));
        return placed;
    };

    auto poker = std::make_unique<ui::PickerList>();
    poker->setDataProvider(ui::ListCollection::of(kPokerTypes));
    poker->setLabelFunction([](const ui::ListItem& item) {
        // get yields a pointer, and an item without a string gets an empty label instead of a null
        // dereference.
        const auto* value = item.get<std::string>();
        return value ? *value : std::string();
    });
    pokerTypes_ = &addRow("Poker type:", std::move(poker));

    auto places = std::make_unique<ui::PickerList>();
    places->setDataProvider(ui::ListCollection::of(kPlaceTypes));
    places->setLabelFunction([](const ui::ListItem& item) {
        const auto* value = item.get<PlaceType>();
        return value ? placeTypeName(*value) : std::string();
    });
    placeTypes_ = &addRow("Place type:", std::move(places));

    video_ = &addRow("Is video:", std::make_unique<ui::ToggleSwitch>());
    vip_ = &addRow("Is VIP:", std::make_unique<ui::ToggleSwitch>());
    pocketCards_ = &addRow("Show pocket cards:", std::make_unique<ui::ToggleSwitch>());
    name_ = &addRow("Table name:", std::make_unique<ui::TextInput>());
    bet_ = &addRow("Bet amount:", digitsInput());
    pot_ = &addRow("Pot amount:", digitsInput());

    auto simulate = std::make_unique<ui::Button>();
    simulate->setStyleName(kButtonStyle);
    simulate->setLabel("Simulate");
    simulate->triggered().connect([this] {
        events::Event e{ON_SIMULATE_TRIGGERED};
        dispatchEvent(e);
    });
    simulate_ = &column.addChild(std::move(simulate));

    // This has to come last, because setForm writes through the control pointers assigned above.
    // It also gives a new page the defaults of TestGameForm by the same path as a restored form.
    setForm(TestGameForm{});
}

TestGameView::~TestGameView() = default;

const PokerType& TestGameView::pokerType() const {
    // Any row but 1, including no selection at all, reads as HOLDEM.
    return pokerTypes_->selectedIndex() == 1 ? PokerType::OMAHA : PokerType::HOLDEM;
}

void TestGameView::setPokerType(const PokerType& type) {
    pokerTypes_->setSelectedIndex(type == PokerType::HOLDEM ? 0 : 1);
}

PlaceType TestGameView::placeType() const {
    const int index = placeTypes_->selectedIndex();
    // The range is tested while the index is still signed; cast first, a -1 for "nothing selected"
    // would turn into a huge position. Outside the list the answer is NINE.
    return index >= 0 && index < static_cast<int>(kPlaceTypes.size()) ? kPlaceTypes[std::size_t(index)]
                                                                      : PlaceType::NINE;
}

void TestGameView::setPlaceType(PlaceType type) {
    // These rows must match the order of kPlaceTypes, or a value set here would read back as
    // another one.
    placeTypes_->setSelectedIndex(type == PlaceType::TWO ? 0 : type == PlaceType::FIVE ? 1 : 2);
}

bool TestGameView::isVideo() const {
    return video_->isSelected();
}
void TestGameView::setIsVideo(bool value) {
    video_->setSelected(value);
}
bool TestGameView::isVIP() const {
    return vip_->isSelected();
}
void TestGameView::setIsVIP(bool value) {
    vip_->setSelected(value);
}
bool TestGameView::showPocketCards() const {
    return pocketCards_->isSelected();
}
void TestGameView::setShowPocketCards(bool value) {
    pocketCards_->setSelected(value);
}
const std::string& TestGameView::tableName() const {
    return name_->text();
}
void TestGameView::setTableName(std::string name) {
    name_->setText(std::move(name));
}
const std::string& TestGameView::betAmount() const {
    return bet_->text();
}
void TestGameView::setBetAmount(std::string text) {
    bet_->setText(std::move(text));
}
const std::string& TestGameView::potAmount() const {
    return pot_->text();
}
void TestGameView::setPotAmount(std::string text) {
    pot_->setText(std::move(text));
}

TestGameForm TestGameView::form() const {
    TestGameForm form;
    // The form holds plain values, a string and an int, rather than the enum types; setForm looks
    // them up again on the way back.
    form.pokerType = std::string(pokerType().value());
    form.placeType = static_cast<int>(placeType());
    form.isVideo = isVideo();
    form.isVIP = isVIP();
    form.showPocketCards = showPocketCards();
    form.tableName = tableName();
    form.betAmount = betAmount();
    form.potAmount = potAmount();
    return form;
}

void TestGameView::setForm(const TestGameForm& form) {
    // The lookup gives null for a name it doesn't know, so a form with an unknown poker type shows
    // HOLDEM, and one with an unknown seat count shows NINE.
    const PokerType* type = PokerType::getTypeByValue(form.pokerType);
    setPokerType(type ? *type : PokerType::HOLDEM);
    setPlaceType(place_type::getTypeByValue(form.placeType).value_or(PlaceType::NINE));
    setIsVideo(form.isVideo);
    setIsVIP(form.isVIP);
    setTableName(form.tableName);
    setBetAmount(form.betAmount);
    setPotAmount(form.potAmount);
    setShowPocketCards(form.showPocketCards);
}

}  // namespace qx::table
