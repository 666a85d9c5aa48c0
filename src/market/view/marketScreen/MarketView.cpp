/*
 * Builds the store's header, footer and page area, and swaps pages in and out of the scene. A tab
 * change or openPage leads through pageNamed, which makes a page on first use, to setCurrentView,
 * which attaches it and follows its loading and message signals. Pages off the screen are owned by
 * parked_, the attached one by the scene tree, and the other page containers hold plain pointers.
 * Positions are worked out in the draw methods, so most changes only mark the view stale.
 */
#include "market/view/marketScreen/MarketView.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <stdexcept>

#include "core/utils/StringUtil.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/ViewUtil.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TabBar.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/ListCollection.h"
#include "theme/ThemeConstants.h"
#include "theme/controls/CurrencyContainer.h"
#include "theme/controls/ExtendedButton.h"
#include "theme/controls/LoadingBar.h"
#include "theme/controls/MarketTopToggleButton.h"

namespace qx::market {

namespace {

// Goes through ICU because changing case byte by byte would miss letters of several UTF-8 bytes:
// "münzen" becomes "MÜNZEN".
std::string upperCase(std::string_view text) {
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
    unicode.toUpper();
    std::string out;
    unicode.toUTF8String(out);
    return out;
}

// Without assets the image is still made, with a null texture, so callers get an object in either
// case.
std::unique_ptr<scene::Image> pictureOf(const ui::IAssetManager* assets, std::string_view name) {
    return std::make_unique<scene::Image>(assets ? assets->getTexture(name) : nullptr);
}

}  // namespace

// ---- HeaderGroup

HeaderGroup::HeaderGroup(const MarketViewContext& context) : context_(context) {
    setBackgroundSkin(pictureOf(context.main, "MarketTopBackground"));
    // Copied in the order of pages(), so a tab's index equals MarketView::pageIndex of its page.
    std::vector<MarketTabItem> items(MarketView::pages().begin(), MarketView::pages().end());
    tabs_ = ui::ListCollection::of(std::move(items));
    auto bar = std::make_unique<ui::TabBar>();
    bar->setStyleName(TAB_BAR_STYLE);
    bar->setLabelFunction([this](const ui::ListItem& item) {
        const auto* tab = item.get<MarketTabItem>();
        return tab ? upperCase(context_.phrase(tab->label)) : std::string();
    });
    bar->setTabInitializer([this](ui::ToggleButton& button, const ui::ListItem& item) {
        const auto* tab = item.get<MarketTabItem>();
        button.setLabel(tab ? upperCase(context_.phrase(tab->label)) : std::string());
        auto* marketTab = dynamic_cast<theme::MarketTopToggleButton*>(&button);
        if (!tab || !marketTab || !context_.main) {
            return;
        }
        if (!tab->iconTexture.empty()) {
            marketTab->setIconTexture(context_.main->getTexture(tab->iconTexture));
        }
        // The initializer can meet a button that already has its line; the check keeps it from
        // making another.
        if (tab->borderLine && !marketTab->borderLine()) {
            // The upright line: the flat "separate_line" would cross the tab's label.
            marketTab->setBorderLine(pictureOf(context_.main, "separate_line2"));
        }
    });
    bar->setDataProvider(tabs_);
    tabBar_ = &addChild(std::move(bar));
    tabBar_->changed().connect([this] {
        const int index = tabBar_->selectedIndex();
        if (const auto* item = tabBar_->selectedItem().get<MarketTabItem>()) {
            // Stored before the signal goes out, so listeners read the new index and a
            // setSelectedIndex with the same value changes nothing.
            selectedIndex_ = index;
            tabChanged_.emit(*item);
        }
    });
    auto close = std::make_unique<theme::ExtendedButton>();
    if (context.main) {
        close->setDefaultSkin(pictureOf(context.main, CLOSE_SKIN));
    }
    close_ = &addChild(std::move(close));
    close_->triggered().connect([this] { closeTriggered_.emit(); });
}

HeaderGroup::~HeaderGroup() = default;

// Only notes the index; the tab bar itself gets it at the next draw. An unchanged index costs no
// redraw.
void HeaderGroup::setSelectedIndex(int index) {
    if (index != selectedIndex_) {
        selectedIndex_ = index;
        indexChanged_ = true;
        markStale(ui::Aspect::Data);
    }
}

void HeaderGroup::invalidateTabBar() {
    tabs_->updateAll();
}

void HeaderGroup::draw() {
    // For a header of 1000 x 100 the bar is 600 x 80 at (200, 10), and the close button is 50 x 50
    // at (925, 25), which leaves half its side free at the right.
    if (isStale(ui::Aspect::Size | ui::Aspect::Layout)) {
        const double w = actualWidth(), h = actualHeight();
        tabBar_->setSize(w * TAB_BAR_WIDTH, h * 0.8);
        tabBar_->setPosition(w * (1 - TAB_BAR_WIDTH) / 2, h * 0.1);
        const double side = h / 2;
        close_->setSize(side, side);
        close_->setPosition(w - side / 2 - side, side / 2);
    }
    // The flag makes this happen once per request, so later draws do not force the tab back. If
    // the bar reports the change, tabChanged leads to setCurrentView, which returns at once when
    // openPage has already set that page.
    if (indexChanged_ && selectedIndex_ != -1) {
        indexChanged_ = false;
        tabBar_->setSelectedIndex(selectedIndex_);
    }
    ui::LayoutGroup::draw();
}

// ---- BottomBalanceGroup

BottomBalanceGroup::BottomBalanceGroup(const MarketViewContext& context) : context_(context) {
    // The outer layout centres the row in the footer; the inner one spaces the boxes, so the
    // background belongs to the row and not to the whole footer.
    auto outer = std::make_shared<ui::HorizontalLayout>();
    outer->setHorizontalAlign(ui::HorizontalAlign::Center);
    outer->setVerticalAlign(ui::VerticalAlign::Middle);
    setLayout(outer);
    auto row = std::make_unique<ui::LayoutGroup>();
    auto inner = std::make_shared<ui::HorizontalLayout>();
    inner->setPadding(10);
    inner->setGap(10);
    inner->setHorizontalAlign(ui::HorizontalAlign::Center);
    inner->setVerticalAlign(ui::VerticalAlign::Middle);
    row->setLayout(inner);
    if (context.main) {
        row->setBackgroundSkin(context.main->getScale9Image(BACKGROUND));
    }
    row_ = &addChild(std::move(row));
}

BottomBalanceGroup::~BottomBalanceGroup() = default;

void BottomBalanceGroup::updateAmountCurrency(const std::string& nameCurrency, double amount) {
    theme::CurrencyContainer* box = container(nameCurrency);
    if (!box) {
        // A box needs the assets, so without them the amount is dropped and no entry is made.
        if (!context_.main) {
            return;
        }
        auto made = std::make_unique<theme::CurrencyContainer>(*context_.main, nameCurrency);
        made->setGap(theme::shp(1));
        made->setLabelStyleName(LABEL_STYLE);
        box = &row_->addChild(std::move(made));
        // The row owns the box; this list only finds it again by name, in the order of first
        // updates.
        order_.emplace_back(nameCurrency, box);
    }
    box->setAmount(amount, 9);
}

// Returns null for a name that has had no box made yet.
theme::CurrencyContainer* BottomBalanceGroup::container(const std::string& nameCurrency) const {
    for (const auto& [name, box] : order_) {
        if (name == nameCurrency) {
            return box;
        }
    }
    return nullptr;
}

// ---- MarketView

const std::array<MarketTabItem, 4>& MarketView::pages() {
    // The one table of pages: its order gives the tabs and their indices, so "chips" is 0 and
    // "exchange" is 3. An empty icon name leaves the tab without an icon, and the last tab has no
    // line after it.
    static const std::array<MarketTabItem, 4> items{{
        {CHIPS, "popups.market.chips.caption", "chip_currency", true},
        {COINS, "popups.market.coins.caption", "coins_currency", true},
        {VIP, "popups.market.vip.caption", "", true},
        {EXCHANGE, "popups.market.exchange.caption", "", false},
    }};
    return items;
}

int MarketView::pageIndex(const std::string& page) {
    for (std::size_t i = 0; i < pages().size(); ++i) {
        if (pages()[i].page == page) {
            return static_cast<int>(i);
        }
    }
    throw std::invalid_argument("Invalid page name: " + page);
}

MarketView::MarketView(const MarketViewContext& context, PageFactory factory)
    : context_(context), factory_(std::move(factory)) {
    // Without assets there is no backdrop and no loading bar; their pointers stay null and are
    // tested before use.
    if (context.main) {
        // The backdrop never changes while the page ticks: drawn once into a kept layer, as
        // tiling and blending the whole screen three times was most of every frame.
        auto backdrop = std::make_unique<scene::Container>();
        backdrop->setCached(true);
        background_ = &backdrop->addChild(context.main->getTiledImage("backGroundTile"));
        shadow_ = &backdrop->addChild(pictureOf(context.main, "backGroundTileShadow"));
        auto footer = pictureOf(context.main, "MarketBottomBackground");
        footer->setAlpha(0.5);
        footerBackdrop_ = &backdrop->addChild(std::move(footer));
        // Added first, so it lies behind the header, the footer and the pages.
        addChild(std::move(backdrop));
    }
    header_ = &addChild(std::make_unique<HeaderGroup>(context));
    footer_ = &addChild(std::make_unique<BottomBalanceGroup>(context));
    header_->tabChanged().connect(
        [this](const MarketTabItem& item) { setCurrentView(&pageNamed(item.page)); });
    header_->closeTriggered().connect([this] { closeTriggered_.emit(); });
    if (context.main) {
        auto bar = std::make_unique<theme::LoadingBar>(*context.main);
        bar->setSize(LOADING_BAR_SIZE);
        loadingBar_ = &addChild(std::move(bar));
    }
    auto info = std::make_unique<ui::Label>();
    info->setStyleName(INFO_STYLE);
    info->setWordWrap(true);
    info->setTouchable(false);
    // Kept out of the scene until there is a message; showInfoLabel attaches it.
    parkedInfo_ = std::move(info);
}

MarketView::~MarketView() {
    // Both connections call followPage on this object, so they are cut before its members start to
    // go.
    pageLoading_.disconnect();
    pageInfo_.disconnect();
}

BaseMarketView* MarketView::existingPage(const std::string& page) const {
    const auto found = pages_.find(page);
    return found == pages_.end() ? nullptr : found->second;
}

BaseMarketView& MarketView::pageNamed(const std::string& page) {
    // Rejects an unknown name before anything is made or stored under it.
    pageIndex(page);
    if (BaseMarketView* made = existingPage(page)) {
        return *made;
    }
    auto view = factory_ ? factory_(page) : nullptr;
    // No factory, or a factory that returns nothing, gives an empty page, so the reference
    // returned is valid for each known name.
    if (!view) {
        view = std::make_unique<BaseMarketView>(context_);
    }
    BaseMarketView* raw = view.get();
    // A new page starts parked; setCurrentView moves it from here into the scene.
    parked_[raw] = std::move(view);
    pages_[page] = raw;
    return *raw;
}

// Selects the tab, makes the page current and then hands it the data. The data is assigned even
// when the page was already open, so opening "exchange" again with another currency id still
// reaches it.
void MarketView::openPage(const std::string& page, std::optional<MarketPageData> data) {
    header_->setSelectedIndex(pageIndex(page));
    setCurrentView(&pageNamed(page));
    current_->setAdditionalData(std::move(data));
}

// A page passed here must come from pageNamed, since its ownership is taken out of parked_.
void MarketView::setCurrentView(BaseMarketView* page) {
    if (page == current_ && page) {
        return;
    }
    // The old page is cut off first, so a late change there cannot alter the indicator or message
    // of the new one.
    pageLoading_.disconnect();
    pageInfo_.disconnect();
    current_ = page;
    if (!page) {
        if (loadingBar_) {
            loadingBar_->hide();
        }
        hideInfoText();
        return;
    }
    pageLoading_ = page->loadingBarChanged().connect([this] { followPage(); });
    pageInfo_ = page->infoTextChanged().connect([this] { followPage(); });
    // Lists each page once, however often it is opened.
    if (std::find(shown_.begin(), shown_.end(), page) == shown_.end()) {
        shown_.push_back(page);
    }
    for (BaseMarketView* listed : shown_) {
        if (listed->parent() == this) {
            // removeChild hands ownership back, so the page lives on in parked_ with its state and
            // can be attached again.
            parked_[listed].reset(static_cast<BaseMarketView*>(removeChild(*listed).release()));
        }
    }
    // Size, indicator and message are set before the page is attached, so it enters the scene with
    // its place already known.
    layOutPage(*page);
    followPage();
    auto owned = std::move(parked_[page]);
    // Inserted at the loading bar's index, which pushes the bar up by one and keeps it above the
    // page. Without a bar the page goes to the end.
    const int under = loadingBar_ ? childIndex(*loadingBar_) : static_cast<int>(numChildren());
    addChildAt(std::move(owned), static_cast<std::size_t>(under));
}

// Serves both page signals and the page switch: it reads the whole state anew, so it may be called
// at any time and gives the same result when nothing changed.
void MarketView::followPage() {
    if (!current_) {
        return;
    }
    if (loadingBar_) {
        current_->isShowLoadingBar() ? loadingBar_->show() : loadingBar_->hide();
    }
    const auto& text = current_->infoText();
    if (text && StringUtil::isTextValid(*text)) {
        showInfoLabel(*text);
    } else {
        hideInfoText();
    }
}

// The page fills the space between header and footer: at a height of 800 it starts at 120 and is
// 680 - 120 = 560 high.
void MarketView::layOutPage(BaseMarketView& page) {
    const double top = actualHeight() * HEADER_SHARE;
    const double bottom = actualHeight() * (1 - FOOTER_SHARE);
    page.setPosition(0, top);
    page.setSize(actualWidth(), std::max(0.0, bottom - top));
}

void MarketView::updateAmountCurrency(const std::string& currencyName, double amount) {
    footer_->updateAmountCurrency(currencyName, amount);
}

void MarketView::showInfoLabel(const std::string& text) {
    if (!info_) {
        // Attached last, so it lies above the page. From here the scene owns it and info_ only
        // points to it; hideInfoText reverses this.
        info_ = &addChild(std::move(parkedInfo_));
    }
    info_->setText(text);
    // A new text may wrap to another height, so the label has to be centred again at the next
    // draw.
    markStale(ui::Aspect::Layout);
}

void MarketView::hideInfoText() {
    // Does nothing when no message is shown, so followPage can call it freely.
    if (info_) {
        parkedInfo_.reset(static_cast<ui::Label*>(removeChild(*info_).release()));
        info_ = nullptr;
    }
}

bool MarketView::isInfoShown() const {
    return info_ != nullptr;
}

bool MarketView::isLoadingBarShown() const {
    return loadingBar_ && loadingBar_->isShowing();
}

void MarketView::draw() {
    const double w = actualWidth(), h = actualHeight();
    if (isStale(ui::Aspect::Size | ui::Aspect::Layout)) {
        // The three pictures are made together, so one test covers them all.
        if (background_) {
            static_cast<scene::Image*>(background_)->setSize(w, h);
            static_cast<scene::Image*>(shadow_)->setSize(w, h);
            static_cast<scene::Image*>(footerBackdrop_)->setSize(w, h * FOOTER_SHARE);
            footerBackdrop_->setPosition(0, h * (1 - FOOTER_SHARE));
        }
        header_->setSize(w, h * HEADER_SHARE);
        header_->setPosition(0, 0);
        footer_->setSize(w, h * FOOTER_SHARE);
        footer_->setPosition(0, h * (1 - FOOTER_SHARE));
        // Only the current page is resized here; the others get their size in setCurrentView when
        // they are opened.
        if (current_) {
            layOutPage(*current_);
        }
        if (loadingBar_) {
            loadingBar_->setPosition((w - LOADING_BAR_SIZE) / 2, (h - LOADING_BAR_SIZE) / 2);
        }
    }
    // Outside the size check, because the label's height changes with its text. The width is set
    // first and validate then wraps the text, so that actualHeight is the new one: in a view of
    // 1000 x 600, a label 60 high is 900 wide at (50, 270).
    if (info_) {
        info_->setWidth(w * INFO_WIDTH);
        info_->validate();
        info_->setPosition(w * (1 - INFO_WIDTH) / 2, (h - info_->actualHeight()) / 2);
    }
    // Runs last, after the children have their sizes and positions for this draw.
    ui::LayoutGroup::draw();
}

}  // namespace qx::market
