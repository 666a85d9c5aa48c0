/*
 * Resolves a tab type or index to a side panel item, then finds or builds that item's page and
 * swaps it into the main panel. The cache entry owns a page while it is off the panel and the
 * panel owns it while it shows, so ownership moves at each switch. The entry's raw page pointer
 * serves in both states. Stopping and clearing first bring the shown page back into its entry.
 */
#include "theme/popups/PopupMultiView.h"

#include <stdexcept>

#include "core/locale/ILocaleUtil.h"
#include "theme/popups/MainPanel.h"

namespace qx::theme {

PopupMultiView::PopupMultiView(const PopupEnvironment& environment) : BasePopupView(environment) {}

PopupMultiView::~PopupMultiView() = default;

void PopupMultiView::showViewByType(const std::string& type, EventData payload) {
    const TabItem* item = sidePanel() ? sidePanel()->getItemByType(type) : nullptr;
    if (!item) {
        throw std::invalid_argument("Type not found");
    }
    show(*item, std::move(payload));
}

void PopupMultiView::showViewByIndex(int index, EventData payload) {
    const TabItem* item = sidePanel() ? sidePanel()->getItemByIndex(index) : nullptr;
    if (!item) {
        throw std::out_of_range("Index view not found");
    }
    show(*item, std::move(payload));
}

void PopupMultiView::show(const TabItem& found, EventData payload) {
    const TabItem item = found;  // the collection may change under a page's hooks
    auto it = cache_.find(item.type);
    BaseView* page = nullptr;
    if (it != cache_.end()) {
        page = it->second.page;
        // When this page is already current, new data is all it gets: showView then returns early,
        // with no onStop or onStart.
        page->setData(std::move(payload));
    } else {
        if (!item.clazz) {
            throw std::invalid_argument("Type not found");
        }
        // The padding comes off both sides: a 600 wide panel with a padding of 20 gives a 560 wide
        // page at x = 20.
        const double pad = viewPadding();
        auto made =
            item.clazz->create(mainPanelWidth() - 2 * pad, mainPanelHeight() - 2 * pad, std::move(payload));
        made->setPosition(pad, pad);
        made->setBasePopupView(this);
        page = made.get();
        cache_[item.type] = Cached{page, std::move(made)};
    }
    showView(*page, item);
}

void PopupMultiView::takeOffPanel(const std::string& type) {
    auto it = cache_.find(type);
    // A filled owned pointer means the page is already off the panel, so a second call does
    // nothing.
    if (it != cache_.end() && !it->second.owned) {
        auto taken = mainPanel().removeChild(*it->second.page);
        it->second.owned.reset(static_cast<BaseView*>(taken.release()));
    }
}

void PopupMultiView::showView(BaseView& page, const TabItem& item) {
    if (&page == current_) {
        return;
    }
    if (current_) {
        current_->onStop();
        takeOffPanel(currentType_);
    }
    current_ = &page;
    currentType_ = item.type;
    page.onStart();
    // Looked up only after onStart, as that hook may have changed the cache; a page already on the
    // panel is not added twice.
    auto it = cache_.find(item.type);
    if (it != cache_.end() && it->second.owned) {
        mainPanel().addChild(std::move(it->second.owned));
    }
    if (sidePanel()) {
        sidePanel()->setTabSelectedIndexByType(item.type);
    }
    if (!item.titleLocaleTag.empty()) {
        const auto* locale = environment().locale;
        setTitle(locale ? locale->getPhrase(item.titleLocaleTag) : item.titleLocaleTag);
    }
}

bool PopupMultiView::compareCurrentView(const PageClass& clazz) const {
    return current_ && current_->isInstanceOf(clazz);
}

BaseView* PopupMultiView::cachedView(const std::string& type) const {
    auto it = cache_.find(type);
    return it == cache_.end() ? nullptr : it->second.page;
}

void PopupMultiView::onStop() {
    // A page closed mid-load leaves without its onStop: the spinner goes here.
    hideLoadingBar();
    for (auto& [type, cached] : cache_) {
        cached.page->clear();
    }
    if (current_) {
        takeOffPanel(currentType_);
        // Without this reset, showing the same page at the next opening would count as no change
        // and skip its onStart.
        current_ = nullptr;
        currentType_.clear();
    }
    BasePopupView::onStop();
}

void PopupMultiView::clear() {
    if (current_) {
        takeOffPanel(currentType_);
        current_ = nullptr;
        currentType_.clear();
    }
    for (auto& [type, cached] : cache_) {
        // Ownership must be back in the entry here, so that emptying the cache below destroys the
        // page.
        takeOffPanel(type);
        cached.page->dispose();
    }
    cache_.clear();
}

void PopupMultiView::dispose() {
    clear();
    BasePopupView::dispose();
}

}  // namespace qx::theme
