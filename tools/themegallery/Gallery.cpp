/*
 * Draws a sample control for each theme style, in up to three states, and lays the captioned
 * samples out on pages that can be rendered to bitmaps. galleryEntries() turns the theme's style
 * tables into entries; Gallery::build() makes one cell per entry with makeControl(), measures it
 * and flows the cells into rows and pages. The cells' nodes belong to the stage in ThemeWorld,
 * whose theme and textures must be ready before build() runs. render() shows the cells of a single
 * page, hides the rest and takes a snapshot.
 */
#include "Gallery.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/logging/NullLogger.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/VectorText.h"
#include "platform/ui/controls/Callout.h"
#include "platform/ui/controls/Check.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TabBar.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/controls/ToggleSwitch.h"
#include "platform/ui/lists/ListItemRenderer.h"
#include "platform/ui/lists/PickerList.h"
#include "platform/ui/lists/ScrollBar.h"
#include "platform/ui/lists/Scroller.h"
#include "theme/ThemeConstants.h"
#include "theme/controls/BetStepper.h"
#include "theme/controls/CrossLineLabel.h"
#include "theme/controls/ExtendedButton.h"
#include "theme/controls/GoodLuckButton.h"
#include "theme/controls/MarketTopToggleButton.h"
#include "theme/controls/MiniGamesToggleButton.h"
#include "theme/controls/TabBarToggleButton.h"
#include "theme/controls/VipToggleButton.h"
#include "theme/controls/miniGames/CurrencyContainer.h"

namespace qx::themegallery {

using theme::ControlClass;
using theme::Recipe;
using theme::StyleRow;

namespace {

constexpr const char* kSample = "Aa \xD0\xAF\xD1\x8F 123";  // "Aa Яя 123"
constexpr double kMargin = 4, kCellGapX = 8, kCellGapY = 5, kVariantGap = 4, kCaptionHeight = 9;
constexpr double kCaptionSize = 6.5;
const scene::Color kBackground = scene::Color::rgb(0x1B2631);
const scene::Color kCaptionColor = scene::Color::rgb(0xB8C4CE);
const scene::Color kPlate = scene::Color::rgb(0xD8DEE4);

enum class Variant { Up, Disabled, Selected };

// The styles that sit on top of another one on the same control, with that base.
struct AddOn {
    std::string_view name;
    std::string_view base;
};
// galleryEntries() puts the base first in the names, so the control carries both styles. That
// order counts: makeControl() looks at the first name, sizedByView() at the last.
constexpr AddOn kAddOns[] = {
    {"theme_style_name_button_table_sit_reserved", "theme_style_name_button_table_sit"},
    {"theme_style_name_button_wheel_of_fortune_label", "theme_style_name_button_action"},
    {"theme_style_name_button_chat_callout_message", "theme_style_name_button_chat_callout_custom_style"},
    {"theme_style_name_button_chat_callout_claim", "theme_style_name_button_chat_callout_custom_style"},
    {"theme_style_name_button_chat_callout_add_to_blacklist",
     "theme_style_name_button_chat_callout_custom_style"},
    {"theme_style_name_button_chat_callout_copy_message",
     "theme_style_name_button_chat_callout_custom_style"},
    {"theme_style_name_tabbar_black_leaf_default", "theme_style_name_tabbar_black_leaf"},
    {"theme_style_name_tabbar_black_leaf_selected", "theme_style_name_tabbar_black_leaf"},
};

// Styles whose skin takes the size the view gives the control (no paddings of their
// own): drawn here at the size their views use, not shrink-wrapped to the sample.
struct SizedByView {
    std::string_view name;
    double width, height;  // 0: the control's own; a negative width pads the label
};
// The minus sign marks it as padding, added on both sides: build() computes width() - 2 * width,
// so -5 would turn a 50 wide button into a 60 wide one.
constexpr double kLabelPad = -theme::shp(3);
// By these fractions a lobby button is 124.96 by 38.4 and the settings button 170.4 by 38.4.
constexpr SizedByView kSizedByView[] = {
    // The lobby's bottom bar: 60 % of its 20 % band high, 22 % (settings 30 %) of the row wide.
    {"theme_style_name_button_lobby_rewarded", 0.22 * 568, 0.6 * 0.2 * 320},
    {"theme_style_name_button_lobby_market", 0.22 * 568, 0.6 * 0.2 * 320},
    {"theme_style_name_button_lobby_top", 0.22 * 568, 0.6 * 0.2 * 320},
    {"theme_style_name_button_lobby_settings", 0.30 * 568, 0.6 * 0.2 * 320},
    {"theme_style_name_button_action_popup_style", kLabelPad, 0},
    {"theme_style_name_button_gold", kLabelPad, 0},
    {"theme_style_name_button_rate_us", kLabelPad, 0},
};

// Looks at the last name, which is the entry's own style even when a base stands before it. Null
// leaves the control at the size it measured for itself; default entries have no names and end up
// there.
const SizedByView* sizedByView(const GalleryEntry& e) {
    for (const SizedByView& s : kSizedByView) {
        if (!e.names.empty() && e.names.back() == s.name) {
            return &s;
        }
    }
    return nullptr;
}

// The text inputs have no frame of their own: their views put them on this field.
constexpr const char* kFieldFrame = "chat_textInput_bg";

std::string shortName(std::string_view name) {
    for (std::string_view prefix : {"theme_style_name_", "style_name_"}) {
        if (name.starts_with(prefix)) {
            return std::string(name.substr(prefix.size()));
        }
    }
    return name.empty() ? std::string("\"\" (empty name)") : std::string(name);
}

// Classes listed here get a Selected sample. build() selects through ui::IToggle and passes over a
// control without that interface, so a class added here has to implement it, or its third sample
// looks like the first.
bool isToggle(ControlClass c) {
    switch (c) {
        case ControlClass::ToggleButton:
        case ControlClass::MarketTopToggleButton:
        case ControlClass::VipToggleButton:
        case ControlClass::Radio:
        case ControlClass::Check:
        case ControlClass::ToggleSwitch:
        case ControlClass::DefaultListItemRenderer:
        case ControlClass::MiniGamesToggleButton:
            return true;
        default:
            return false;
    }
}

bool isButton(ControlClass c) {
    return c == ControlClass::Button || c == ControlClass::GoodLuckButton;
}

std::vector<Variant> variantsOf(ControlClass c) {
    if (isToggle(c)) {
        return {Variant::Up, Variant::Disabled, Variant::Selected};
    }
    if (isButton(c)) {
        return {Variant::Up, Variant::Disabled};
    }
    return {Variant::Up};
}

// Item text for the tab bars and pickers filled by samples(). An item that holds no string gives
// an empty label.
std::string sampleLabel(const ui::ListItem& item) {
    const auto* s = item.get<std::string>();
    return s ? *s : std::string();
}

std::shared_ptr<ui::ListCollection> samples(std::size_t n) {
    std::vector<std::string> items = {"Aa", "\xD0\xAF\xD1\x8F", "123"};
    items.resize(n);
    return ui::ListCollection::of(items);
}

std::unique_ptr<scene::Image> picture(ThemeWorld& w, std::string_view name) {
    return std::make_unique<scene::Image>(w.sets.main().getTexture(name));
}

// The control of an entry, set up the way a view would before styling.
std::unique_ptr<ui::Control> makeControl(ThemeWorld& w, const GalleryEntry& e, bool withText) {
    // The result has no parent and no style names yet; build() adds both. build() relies on
    // getting a control, so a new class needs its own case here. withText is false for styles
    // without a text format, whose plain buttons and toggles then stay without a label.
    switch (e.row->control) {
        case ControlClass::Label: {
            auto l = std::make_unique<ui::Label>();
            l->setText(kSample);
            if (e.row->recipe == Recipe::LabelBitmapWrapped) {
                l->setWidth(60);
            }
            return l;
        }
        case ControlClass::CrossLineLabel: {
            auto l = std::make_unique<theme::CrossLineLabel>();
            l->setText(kSample);
            return l;
        }
        case ControlClass::Button: {
            auto b = std::make_unique<theme::ExtendedButton>();
            if (withText) {
                b->setLabel(kSample);
            }
            if (e.row->recipe == Recipe::LobbyGameTypeLabel) {
                // The lobby's game-type buttons carry their picture under the caption.
                b->setDefaultIcon(
                    std::make_unique<scene::Image>(w.sets.lobby().getTexture("gameTypeButton_iconPlayNow")));
            }
            if (!e.names.empty() && e.names.front() == "theme_style_name_button_chat_callout_custom_style") {
                b->setHeight(theme::shp(8));  // the menu sets its buttons' height before styling
            }
            return b;
        }
        case ControlClass::GoodLuckButton: {
            auto b = std::make_unique<theme::GoodLuckButton>(w.sets.main());
            b->setLabel(kSample);
            return b;
        }
        case ControlClass::ToggleButton:
        case ControlClass::Radio:
        case ControlClass::Check: {
            std::unique_ptr<ui::ToggleButton> t =
                e.row->control == ControlClass::Radio   ? std::make_unique<ui::Radio>()
                : e.row->control == ControlClass::Check ? std::make_unique<ui::Check>()
                                                        : std::make_unique<ui::ToggleButton>();
            if (withText) {
                t->setLabel(kSample);
            }
            return std::unique_ptr<ui::Control>(std::move(t));
        }
        case ControlClass::MarketTopToggleButton: {
            auto t = std::make_unique<theme::MarketTopToggleButton>();
            t->setLabel(kSample);
            return t;
        }
        case ControlClass::VipToggleButton: {
            auto t = std::make_unique<theme::VipToggleButton>();
            t->setLabel(kSample);
            return t;
        }
        case ControlClass::MiniGamesToggleButton: {
            auto t = std::make_unique<theme::MiniGamesToggleButton>(w.sets.main());
            t->setDefaultIcon(picture(w, "chip_currency"));
            t->setSize(40, 24);
            return t;
        }
        case ControlClass::TabBar: {
            auto bar = std::make_unique<ui::TabBar>();
            if (e.row->recipe == Recipe::TabBarMiniGames) {
                // The last item has no picture name, so the style is also shown on a tab without a
                // picture.
                bar->setDataProvider(ui::ListCollection::of(std::vector<theme::MiniGamesTabItem>{
                    {"chips", "chip_currency"}, {"coins", "coins_currency"}, {"none", std::nullopt}}));
                bar->setSize(40, 100);
            } else {
                bar->setLabelFunction(&sampleLabel);
                bar->setDataProvider(samples(3));
                bar->setWidth(e.row->recipe == Recipe::TabBarMarketTop ? 170 : 140);
            }
            return bar;
        }
        case ControlClass::TextInput: {
            auto input = std::make_unique<ui::TextInput>();
            if (e.row->recipe == Recipe::TextInputAccountSettings) {
                input->setText(kSample);  // this style sets no prompt renderer
            } else {
                input->setPrompt(kSample);
            }
            input->setWidth(110);
            return input;
        }
        case ControlClass::Slider: {
            auto s = std::make_unique<ui::Slider>();
            const bool vertical = e.row->recipe == Recipe::SliderCustomList;
            s->setDirection(vertical ? ui::Direction::Vertical : ui::Direction::Horizontal);
            vertical ? s->setSize(8, 60) : s->setWidth(120);
            s->setValue(0.5);
            return s;
        }
        case ControlClass::ScrollContainer: {
            auto sc = std::make_unique<ui::ScrollContainer>();
            auto layout = std::make_shared<ui::VerticalLayout>();
            sc->setLayout(layout);
            // Six labels share a 50 high box, so with labels taller than about 8.3 units the
            // content overflows and there is something to scroll.
            for (int i = 0; i < 6; ++i) {
                auto l = std::make_unique<ui::Label>();
                l->setText(kSample);
                sc->addChild(std::move(l));
            }
            sc->setSize(70, 50);
            return sc;
        }
        case ControlClass::SimpleScrollBar: {
            auto bar = std::make_unique<ui::SimpleScrollBar>();
            const bool vertical = e.row->recipe == Recipe::ScrollBarVertical;
            bar->setDirection(vertical ? ui::Direction::Vertical : ui::Direction::Horizontal);
            vertical ? bar->setSize(10, 60) : bar->setSize(80, 10);
            bar->setMaximum(100);
            bar->setPage(30);
            bar->setValue(40);
            return bar;
        }
        case ControlClass::ProgressBar: {
            auto bar = std::make_unique<ui::ProgressBar>();
            bar->setWidth(120);
            bar->setValue(0.5);
            return bar;
        }
        case ControlClass::ToggleSwitch:
            return std::make_unique<ui::ToggleSwitch>();
        case ControlClass::Callout: {
            auto callout = std::make_unique<ui::Callout>();
            auto l = std::make_unique<ui::Label>();
            l->setText(kSample);
            callout->setContent(std::move(l));
            return callout;
        }
        case ControlClass::PickerList: {
            auto picker = std::make_unique<ui::PickerList>();
            picker->setLabelFunction(&sampleLabel);
            picker->setDataProvider(samples(3));
            return picker;
        }
        case ControlClass::DefaultListItemRenderer: {
            auto row = std::make_unique<ui::DefaultListItemRenderer>();
            row->setLabel(kSample);
            row->setWidth(90);
            return row;
        }
        case ControlClass::LayoutGroupListItemRenderer: {
            auto row = std::make_unique<ui::LayoutGroupListItemRenderer>();
            auto l = std::make_unique<ui::Label>();
            l->setText(kSample);
            l->setPosition(3, 3);
            row->addChild(std::move(l));
            row->setSize(70, 18);
            return row;
        }
        case ControlClass::MiniGamesCurrencyContainer: {
            auto c = std::make_unique<miniGames::CurrencyContainer>();
            c->setIcon(picture(w, "chip_currency"));
            c->setDefaultIconSize(12);  // the views set their own icon size
            c->setText("12 500");
            return c;
        }
        case ControlClass::NumericStepper: {
            auto s = std::make_unique<theme::BetStepper>();
            s->setValue(5);
            s->setSize(100, 22);
            return s;
        }
        case ControlClass::Count:
            break;
    }
    return nullptr;
}

// Text meant for light plates (black, dark red, dark grey) gets a light plate here too.
bool isDark(const ui::TextFormatPtr& f) {
    // Only bitmap formats are judged; a null format or another kind counts as not dark. The
    // channels are summed without weighting: 128, 0, 0 is dark, while 200, 60, 60 makes exactly
    // 320 and isn't.
    return f && f->kind == ui::TextFormat::Kind::Bitmap && f->color.r + f->color.g + f->color.b < 320;
}

// What a node draws, in the space given: its own box and every visible part, also
// parts placed outside it (a label shifted above its button).
scene::Rect drawnBounds(const scene::Node& node, const scene::Node* space) {
    // Each node's box is mapped straight into the target space, so the recursion has no transforms
    // to carry along. Hidden children are left out with everything under them; the starting node's
    // own visibility isn't looked at.
    scene::Rect r = node.transformationTo(space).mapRect(node.localBounds());
    for (std::size_t i = 0; i < node.numChildren(); ++i) {
        const scene::Node* child = node.childAt(i);
        if (child->visible()) {
            const scene::Rect c = drawnBounds(*child, space);
            if (!c.isEmpty()) {
                // A parent with no box of its own takes over that of its first drawn child, so its
                // bare position can't stretch the result.
                r = r.isEmpty() ? c : r.united(c);
            }
        }
    }
    return r;
}

bool hasFormat(const theme::StyleRow& row) {
    return row.format != theme::Format::None;
}

// Returns the first row of that name, whatever its control, so build() compares the control before
// it uses the row. Null for an unknown name.
const theme::StyleRow* rowNamed(std::string_view name) {
    for (const auto& row : theme::styleRows()) {
        if (row.name == name) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

// The viewport is set inside the toolkit's initializer so that the stage has its size before the
// toolkit is built on it. The toolkit has to come before the texture sets and the theme, as both
// take its fonts. Without logs from the caller the world uses its own. With ready false the caller
// runs the three initialize steps itself.
ThemeWorld::ThemeWorld(int scale, bool ready, logging::LoggerPtr logger, logging::LocaleLogManager* logs,
                       theme::NativeTextInputSetup native)
    : toolkit((stage.setViewport(kPageWidth * scale, kPageHeight * scale),
               std::make_unique<ui::Toolkit>(runtime, stage, juggler))),
      sets(runtime, scale, toolkit->fonts()),
      theme(toolkit->fonts(), std::move(logger), logs ? *logs : ownLogs, std::move(native)) {
    stage.setBackground(kBackground);
    theme.initialize();
    toolkit->setTheme(&theme);
    if (ready) {
        initializeControls();
        initializeLobby();
        initializeMiniGames();
    }
}

// Loading comes first, because the theme is then handed the loaded set; the other two steps keep
// the same order.
void ThemeWorld::initializeControls() {
    sets.loadMain();
    theme.initializeControls(sets.main());
}

void ThemeWorld::initializeLobby() {
    sets.loadLobby();
    theme.initializeLobby(sets.lobby());
}

void ThemeWorld::initializeMiniGames() {
    sets.loadMiniGames();
    theme.initializeMiniGames(sets.miniGames());
}

// Takes the controls off the stage while the toolkit, theme and textures still exist; the members
// are destroyed only after this body.
ThemeWorld::~ThemeWorld() {
    stage.removeChildren();
}

scene::Bitmap ThemeWorld::snapshot() {
    // Runs pending layout first, or the picture could miss the latest changes to the controls.
    toolkit->validateNow();
    scene::Renderer renderer;
    return renderer.renderStage(stage);
}

std::vector<GalleryEntry> galleryEntries() {
    std::vector<GalleryEntry> out;
    for (const auto& row : theme::styleRows()) {
        GalleryEntry e;
        // Entries point into the theme's tables instead of copying rows, so the tables must
        // outlive them and stay in place.
        e.row = &row;
        e.names = {std::string(row.name)};
        e.caption = shortName(row.name);
        for (const AddOn& a : kAddOns) {
            if (a.name == row.name) {
                e.names.insert(e.names.begin(), std::string(a.base));
                e.caption = shortName(a.base) + " + " + shortName(row.name);
            }
        }
        if (row.control == ControlClass::DefaultListItemRenderer ||
            row.control == ControlClass::LayoutGroupListItemRenderer) {
            e.caption += row.control == ControlClass::DefaultListItemRenderer ? " (row)" : " (group row)";
        }
        out.push_back(std::move(e));
    }
    // These rows style a control that has no style name, so names stays empty and build() leaves
    // the control's style names alone.
    for (const auto& row : theme::defaultStyleRows()) {
        GalleryEntry e;
        e.row = &row;
        e.isDefault = true;
        e.caption = "default " + std::string(theme::controlClassName(row.control));
        out.push_back(std::move(e));
    }
    return out;
}

// The stage owns node, so it must stay there as long as the cell is used. cells_ owns the cells,
// and pages_ only points to them. The height includes the caption.
struct Gallery::Cell {
    GalleryEntry entry;
    scene::Container* node = nullptr;
    double width = 0, height = 0;
};

Gallery::Gallery(int scale) : world_(scale) {
    build();
}

// Defined here, where Cell is complete: a unique_ptr can't delete a type that is only declared.
Gallery::~Gallery() = default;

// Works in two passes: it makes and measures all cells, then places them, since row and page
// breaks depend on finished sizes. It appends to cells_ and pages_, so it is meant to run once,
// from the constructor.
void Gallery::build() {
    for (auto& entry : galleryEntries()) {
        auto cell = std::make_unique<Cell>();
        cell->entry = std::move(entry);
        const GalleryEntry& e = cell->entry;
        bool withText = hasFormat(*e.row);
        // A label is drawn if one of the stacked styles sets a text format. The lookup may hit a
        // row for another control, hence the comparison.
        for (const std::string& name : e.names) {
            if (const StyleRow* r = rowNamed(name); r && r->control == e.row->control) {
                withText = withText || hasFormat(*r);
            }
        }
        auto& group = world_.stage.addChild(std::make_unique<scene::Container>());
        cell->node = &group;
        auto& caption =
            group.addChild(std::make_unique<scene::VectorText>(e.caption, "DejaVu Sans", kCaptionSize));
        caption.setColor(kCaptionColor);
        scene::Quad* plate = nullptr;
        // One plate serves both of the row's formats. It is added before the controls so that it
        // lies behind them, as a 1 by 1 quad until the samples' extent is known.
        for (theme::Format f : {e.row->format, e.row->format2}) {
            if (!plate && f != theme::Format::None && isDark(world_.theme.format(f))) {
                plate = &group.addChild(std::make_unique<scene::Quad>(1, 1, kPlate));
            }
        }
        double x = 0, height = 0;
        for (Variant v : variantsOf(e.row->control)) {
            auto control = makeControl(world_, e, withText);
            // Names and state are set before the control joins the stage, so the first validate()
            // already lays it out in its final look.
            if (!e.isDefault) {
                control->setStyleNames(e.names);
            }
            if (v == Variant::Disabled) {
                control->setEnabled(false);
            } else if (v == Variant::Selected) {
                if (auto* toggle = dynamic_cast<ui::IToggle*>(control.get())) {
                    toggle->setSelected(true);
                }
            }
            scene::Image* frame = nullptr;
            // Added ahead of the input so that it lies behind it; it takes the input's size once
            // that is known.
            if (e.row->control == ControlClass::TextInput && !e.isDefault) {
                frame = &group.addChild(world_.sets.main().getScale9Image(kFieldFrame));
            }
            auto& placed = group.addChild(std::move(control));
            placed.validate();
            if (const SizedByView* s = sizedByView(e)) {
                const double width = s->width < 0 ? placed.width() - 2 * s->width : s->width;
                placed.setSize(width > 0 ? width : placed.width(),
                               s->height > 0 ? s->height : placed.height());
                placed.validate();
            }
            // Measured before the control is moved, so a negative x or y is how far it sticks out.
            // With x = 20, b.x = -3 and b.y = -1.5 the control goes to 23 and 9 + 2 = 11: its
            // drawn left edge is at 20, and its top, at 9.5, stays below the caption.
            const scene::Rect b = drawnBounds(placed, &group);
            // Parts drawn outside the control's box (an overhanging thumb) stay in the cell.
            placed.setPosition(std::round(x - std::min(0.0, b.x)),
                               kCaptionHeight - std::floor(std::min(0.0, b.y)));
            if (frame) {
                frame->setPosition(placed.x(), placed.y());
                frame->setSize(placed.width(), placed.height());
            }
            // Rounded up so that samples start on whole units: from 0, a width of 20.3 and the gap
            // of 4 lead to 25.
            x = std::ceil(x + b.width + kVariantGap);
            height = std::max(height, b.height);
        }
        // x includes the gap after the last sample, taken off again here: 25 becomes 21. A longer
        // caption widens the cell.
        cell->width = std::ceil(std::max(caption.width(), x - kVariantGap));
        cell->height = std::ceil(kCaptionHeight + height);
        if (plate) {
            // The plate reaches one unit past the samples on each side: samples 21 wide get a
            // plate from -1 to 22.
            plate->setPosition(-1, kCaptionHeight - 1);
            plate->setSize(x - kVariantGap + 2, height + 2);
        }
        // Hidden until render() picks its page, because all pages share one stage and the same
        // coordinates.
        group.setVisible(false);
        cells_.push_back(std::move(cell));
    }
    // Flow the cells into rows and the rows into pages.
    double x = kMargin, y = kMargin, rowHeight = 0;
    pages_.emplace_back();
    for (auto& cell : cells_) {
        // Breaks the row when the cell would cross the right margin. The first cell of a row is
        // exempt, so one wider than the page doesn't leave an empty row above it.
        if (x > kMargin && x + cell->width > ThemeWorld::kPageWidth - kMargin) {
            x = kMargin;
            y += rowHeight + kCellGapY;
            rowHeight = 0;
        }
        // Tested after the row break, with the new y. A tall cell in the middle of a row can also
        // trigger it; it then opens the next page, and its neighbours to the left stay behind. The
        // top row is exempt, so a cell taller than the page can't produce an empty page.
        if (y > kMargin && y + cell->height > ThemeWorld::kPageHeight - kMargin) {
            pages_.emplace_back();
            x = kMargin, y = kMargin, rowHeight = 0;
        }
        cell->node->setPosition(x, y);
        pages_.back().push_back(cell.get());
        x += cell->width + kCellGapX;
        rowHeight = std::max(rowHeight, cell->height);
    }
}

std::string pageFileName(std::size_t page, int scale) {
    char name[40];
    // Names count pages from 1: page 0 at scale 1 gives gallery_01.png, page 11 at scale 2 gives
    // gallery_12_set2.png. The first format has no place for the scale, and snprintf ignores the
    // spare argument.
    std::snprintf(name, sizeof name, scale == 1 ? "gallery_%02zu.png" : "gallery_%02zu_set%d.png", page + 1,
                  scale);
    return name;
}

std::vector<std::size_t> Gallery::entriesPerPage() const {
    std::vector<std::size_t> out;
    for (const auto& page : pages_) {
        out.push_back(page.size());
    }
    return out;
}

// Hides all cells first, because the page rendered before is still visible. at() throws
// std::out_of_range for a page that doesn't exist, by then with all cells hidden.
scene::Bitmap Gallery::render(std::size_t page) {
    for (auto& cell : cells_) {
        cell->node->setVisible(false);
    }
    for (Cell* cell : pages_.at(page)) {
        cell->node->setVisible(true);
    }
    return world_.snapshot();
}

}  // namespace qx::themegallery
