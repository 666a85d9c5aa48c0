#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "market/view/marketScreen/MarketView.h"
#include "table/session/actions/SessionNeighbours.h"
#include "theme/popups/IMarketScreen.h"
#include "users/neighbours/Neighbours.h"

namespace qx::scene {
class Container;
}

namespace qx::market {

// The one market of the run: made at the first showing, afterwards only put on the
// popup layer and taken off again. The callers of every screen reach it through
// their own neighbour interfaces.
class MarketScreen final : public table::IMarketView, public qx::IMarketView, public theme::IMarketScreen {
public:
    struct Services {
        // The popup layer (none while the scene is not built: showing does nothing).
        std::function<scene::Container*()> layer;
        // Makes the market (its pages included).
        std::function<std::unique_ptr<MarketView>()> make;
        // Loads the market's textures before the first showing; calls back once ready.
        std::function<void(std::function<void()> ready)> prepare;
    };

    explicit MarketScreen(Services services);
    ~MarketScreen() override;

    // Opens on the page with the data; already on the screen, it only comes to the
    // front (the open page and its data stay).
    void show(const std::string& page, std::optional<MarketPageData> data);
    void show(const std::string& page) override { show(page, std::nullopt); }
    void showExchange(int currencyId) override { show(MarketView::EXCHANGE, MarketPageData{currencyId}); }
    void close() override;
    bool isShowed() const override;
    // Destroys the market with the client's scene: whoever still holds the screen, no
    // page's timer may run on into services that are gone.
    void dispose();

    MarketView* view() const { return view_; }

private:
    void put(const std::string& page, std::optional<MarketPageData> data);

    Services s_;
    std::unique_ptr<MarketView> parked_;
    MarketView* view_ = nullptr;
    bool preparing_ = false;
    bool prepared_ = false;
    std::optional<std::pair<std::string, std::optional<MarketPageData>>> waiting_;
    inject::ScopedConnection gone_;
};

}  // namespace qx::market
