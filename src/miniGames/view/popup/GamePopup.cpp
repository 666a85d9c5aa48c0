/*
 * Shows one mini-game page at a time inside a decorated popup, creating pages on first use through
 * the factory and reusing them afterwards. pages_ can find every page made, while ownership moves
 * between kept_ for hidden pages and the child list for the displayed one. showGameByType just
 * records the wanted page in current_ and marks the popup stale; draw does the swap and records
 * the result in shown_. onStop forces that swap at once, and dispose destroys the pages.
 */
#include "miniGames/view/popup/GamePopup.h"

#include "miniGames/view/components/MiniGameView.h"
#include "platform/ui/IAssetManager.h"

namespace qx::miniGames {

namespace {

// Serves both as the header's right padding and as the overlap of the crosses in draw, so a change
// moves both.
constexpr double kHeaderPaddingRight = 3;

// Missing assets or a missing texture still give an image, so callers can add and place it without
// a null check. Being untouchable, it takes no touches from what lies beneath.
std::unique_ptr<scene::Image> pictureOf(const ui::IAssetManager* assets, const std::string& name) {
    auto image = std::make_unique<scene::Image>(assets ? assets->getTexture(name) : nullptr);
    image->setTouchable(false);
    if (image->texture()) {
        image->readjustSize();
    }
    return image;
}

}  // namespace

// The order of addChild calls is the stacking order, and draw inserts pages right after the
// shadow. The environment is kept by reference and must outlive the popup.
GamePopup::GamePopup(const theme::PopupEnvironment& environment)
    : BasePopup(environment.keys), environment_(environment) {
    const ui::IAssetManager* assets = environment.assets;
    auto background = assets ? assets->getScale9Image("game_popup_bg") : std::make_unique<scene::Image>();
    background->setTouchable(true);
    background_ = &addChild(std::move(background));
    auto tabs = std::make_unique<PopupTabPanel>();
    tabs->setTabBarStyleName(TAB_BAR_STYLE);
    tabs_ = &addChild(std::move(tabs));
    // The tab panel gets a pointer to the function's static list, which stays valid for the whole
    // run.
    tabs_->setDataProvider(&tabItems());
    shadow_ = &addChild(pictureOf(assets, "tab_bar_shadow"));
    if (assets) {
        auto header = std::make_unique<HeaderPanel>(*assets);
        header->setBackground(assets->getScale9Image("game_popup_header_skin_texture"));
        header->setPadding(5);
        header->setPaddingRight(kHeaderPaddingRight);
        header_ = &addChild(std::move(header));
    }
    leftCross_ = &addChild(pictureOf(assets, "cross"));
    rightCross_ = &addChild(pictureOf(assets, "cross"));
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
}

GamePopup::~GamePopup() = default;

const std::vector<GameTabItem>& GamePopup::tabItems() {
    static const std::vector<GameTabItem> items{
        {{"cards", std::string("button_icon_suit_logo")}, "guess_the_suit_logo"},
        {{"slot", std::string("button_icon_slots_logo")}, "jackpot_logo"},
        {{"wheel", std::string("button_icon_fortune_logo")}, "fortune_wheel_logo"},
    };
    return items;
}

// If there is no factory, or it makes no page, this returns before touching the tab, the current
// game or the logo, so the three stay in step.
void GamePopup::showGameByType(const std::string& type, const GameTabItem& item) {
    auto found = pages_.find(type);
    if (found == pages_.end()) {
        if (!factory_) {
            return;
        }
        // The page is made at the popup's size of this moment; draw later sets its position, not
        // its size.
        auto page = factory_(type, actualWidth(), actualHeight());
        if (!page) {
            return;
        }
        MiniGameView* made = page.get();
        // The back key reaches what a page opens over the popup before the popup itself.
        made->setKeys(environment_.keys);
        // The entry in kept_ turns null while the page is on display, so lookups go through
        // pages_, whose pointer stays.
        kept_[type] = std::move(page);
        found = pages_.emplace(type, made).first;
    }
    tabs_->setTabSelectedIndexByType(type);
    setCurrentGame(found->second);
    setHeaderLabelTextureName(item.headerLabelTextureName);
}

// Opens the first tab's game, whatever was shown before.
void GamePopup::refreshTabBar() {
    tabs_->setSelectedIndex(0);
    if (const GameTabItem* item = tabs_->selectedItem()) {
        showGameByType(item->type(), *item);
    }
}

const GameTabItem* GamePopup::getItemByType(const std::string& type) const {
    return tabs_->getItemByType(type);
}

void GamePopup::setHeaderLabelTextureName(const std::string& name) {
    if (header_) {
        header_->setImageLabelTexture(name);
    }
}

std::optional<std::string> GamePopup::openPage() const {
    if (const auto* data = this->data().get<GamePopupData>()) {
        return data->openPage;
    }
    return std::nullopt;
}

std::uint32_t GamePopup::minBlind() const {
    if (const auto* data = this->data().get<GamePopupData>()) {
        return data->minBlind;
    }
    return 0;
}

MiniGameView* GamePopup::pageOf(const std::string& type) const {
    const auto found = pages_.find(type);
    return found == pages_.end() ? nullptr : found->second;
}

void GamePopup::setCurrentGame(MiniGameView* page) {
    if (page == current_) {
        return;
    }
    current_ = page;
    // The page goes in at the next redraw, so that only the last one chosen meanwhile starts.
    markStale(ui::Aspect::Data);
}

void GamePopup::onStop() {
    // With no current game, the redraw below moves the page back into kept_, where a later
    // showGameByType finds it again.
    setCurrentGame(nullptr);
    // Taken out now: its mediator ends with the popup's stop, not at a later redraw.
    validate();
    BasePopup::onStop();
}

void GamePopup::dispose() {
    current_ = nullptr;
    if (shown_) {
        // The displayed page is owned by the child list, not by kept_, so it is removed here and
        // the returned owner, left unused, destroys it. The raw pointers in pages_ go last, once
        // their pages are gone.
        removeChild(*shown_);
        shown_ = nullptr;
    }
    kept_.clear();
    pages_.clear();
    BasePopup::dispose();
}

void GamePopup::draw() {
    if (shown_ != current_) {
        if (shown_) {
            for (auto& [type, page] : pages_) {
                if (page == shown_) {
                    auto owned = removeChild(*shown_);
                    // Ownership returns from the child list to the page's own slot. The cast down
                    // to MiniGameView holds because the pointer has just matched an entry of
                    // pages_.
                    kept_[type].reset(static_cast<MiniGameView*>(owned.release()));
                }
            }
            shown_ = nullptr;
        }
        if (current_) {
            // Finds the slot holding the wanted page and moves its ownership into the child list.
            for (auto& [type, page] : pages_) {
                if (page == current_) {
                    // Above the background, the tab panel and its shadow; below the header and the crosses.
                    addChildAt(std::move(kept_[type]), static_cast<std::size_t>(childIndex(*shadow_) + 1));
                }
            }
            shown_ = current_;
        }
    }
    const double w = actualWidth(), h = actualHeight();
    background_->setWidth(w);
    background_->setHeight(h);
    const double tabW = w * 0.15;
    tabs_->setSize(tabW, h);
    tabs_->setPosition(w - 2, 0);
    shadow_->setSize(tabW, h);
    shadow_->setPosition(w - 2, 0);
    if (header_) {
        // The header is wider than the popup and centred across its top edge. With w = 1000 and h
        // = 870 it is 1140 by 87 at (-70, -43.5); the crosses are 104.4 wide, at x = -171.4 and
        // 1067, with y = -52.2.
        const double headerW = w * 1.14, headerH = h / 10;
        header_->setLabelOffsetX(-w * 0.06);
        header_->setSize(headerW, headerH);
        header_->setPosition((w - headerW) / 2, -headerH / 2);
        const double cross = headerH * 1.2;
        for (scene::Image* c : {leftCross_, rightCross_}) {
            c->setSize(cross, cross);
        }
        // Each cross overlaps its end only by the header's side padding: centred on the end,
        // the right one covered the close button that stands against that end.
        const double overlap = kHeaderPaddingRight;
        const double crossY = header_->y() + (headerH - cross) / 2;
        leftCross_->setPosition(header_->x() - cross + overlap, crossY);
        rightCross_->setPosition(header_->x() + headerW - overlap, crossY);
    }
    if (shown_) {
        shown_->setPosition(0, 0);
    }
}

}  // namespace qx::miniGames
