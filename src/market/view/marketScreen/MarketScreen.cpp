/*
 * Keeps one market view and moves its ownership between parked_ (off the screen) and the popup
 * layer (on it), while view_ points at it in both states. show first waits for the textures, then
 * put makes the view if needed and attaches it.
 */
#include "market/view/marketScreen/MarketScreen.h"

#include "platform/scene/Container.h"

namespace qx::market {

MarketScreen::MarketScreen(Services services) : s_(std::move(services)) {}

MarketScreen::~MarketScreen() {
    gone_.disconnect();
    close();
}

void MarketScreen::show(const std::string& page, std::optional<MarketPageData> data) {
    // Called for its throw: a wrong page name fails here, before any state changes.
    MarketView::pageIndex(page);
    if (!prepared_ && s_.prepare) {
        // Calls during loading replace each other, so only the last page asked for opens.
        waiting_.emplace(page, std::move(data));
        if (!preparing_) {
            // Set before the call, as the callback may run at once and clear it.
            preparing_ = true;
            s_.prepare([this] {
                preparing_ = false;
                prepared_ = true;
                if (auto next = std::exchange(waiting_, std::nullopt)) {
                    put(next->first, std::move(next->second));
                }
            });
        }
        return;
    }
    put(page, std::move(data));
}

void MarketScreen::put(const std::string& page, std::optional<MarketPageData> data) {
    scene::Container* layer = s_.layer ? s_.layer() : nullptr;
    if (!layer) {
        return;
    }
    if (!view_) {
        parked_ = s_.make();
        view_ = parked_.get();
        // The layer may destroy the market with itself (the scene goes before the screen).
        gone_ = view_->destroying().connect([this] {
            if (!parked_ || parked_.get() != view_) {
                view_ = nullptr;
            }
        });
    }
    view_->setFirstPageOpened(page);
    view_->setAdditionalData(std::move(data));
    view_->header().invalidateTabBar();
    if (view_->parent() == layer) {
        // Only to the front: the open page and its data stay.
        layer->setChildIndex(*view_, layer->numChildren() - 1);
        return;
    }
    // Under another layer: ownership comes back first, so that parked_ holds the view for addChild
    // below.
    if (view_->parent()) {
        parked_.reset(static_cast<MarketView*>(view_->parent()->removeChild(*view_).release()));
    }
    layer->addChild(std::move(parked_));
}

void MarketScreen::close() {
    if (view_ && view_->parent()) {
        parked_.reset(static_cast<MarketView*>(view_->parent()->removeChild(*view_).release()));
    }
}

void MarketScreen::dispose() {
    // Brings the view back into parked_, so that the reset below destroys it. With the services
    // emptied, a later show finds no layer and puts nothing up.
    close();
    gone_.disconnect();
    view_ = nullptr;
    parked_.reset();
    waiting_.reset();
    s_ = {};
}

bool MarketScreen::isShowed() const {
    return view_ && view_->parent();
}

}  // namespace qx::market
