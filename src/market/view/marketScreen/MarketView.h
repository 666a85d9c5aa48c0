#pragma once

#include <sigc++/signal.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "market/view/marketScreen/BaseMarketView.h"
#include "platform/inject/ScopedConnection.h"
#include "platform/ui/UiFwd.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace qx::theme {
class CurrencyContainer;
class ExtendedButton;
class LoadingBar;
}  // namespace qx::theme

namespace qx::market {

// One tab of the market's header.
struct MarketTabItem {
    std::string page;
    std::string label;        // locale key
    std::string iconTexture;  // none: empty
    bool borderLine = false;
};

// The header: the page tabs, centred, and the close button at the right.
class HeaderGroup final : public ui::LayoutGroup {
public:
    static constexpr const char* TAB_BAR_STYLE = "theme_style_name_market_top_tabbar_default";
    static constexpr const char* CLOSE_SKIN = "close_button";
    static constexpr double TAB_BAR_WIDTH = 0.6;

    explicit HeaderGroup(const MarketViewContext& context);
    ~HeaderGroup() override;

    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    // The tab labels are read again (in the current language) at the next draw.
    void invalidateTabBar();

    sigc::signal<void(const MarketTabItem&)>& tabChanged() { return tabChanged_; }
    sigc::signal<void()>& closeTriggered() { return closeTriggered_; }
    ui::TabBar& tabBar() const { return *tabBar_; }
    theme::ExtendedButton& closeButton() const { return *close_; }

protected:
    void draw() override;

private:
    MarketViewContext context_;
    std::shared_ptr<ui::ListCollection> tabs_;
    ui::TabBar* tabBar_ = nullptr;
    theme::ExtendedButton* close_ = nullptr;
    int selectedIndex_ = -1;
    bool indexChanged_ = false;
    sigc::signal<void(const MarketTabItem&)> tabChanged_;
    sigc::signal<void()> closeTriggered_;
};

// The footer: the player's chips, coins and respects in one centred row.
class BottomBalanceGroup final : public ui::LayoutGroup {
public:
    static constexpr const char* BACKGROUND = "market_bottom_background";
    static constexpr const char* LABEL_STYLE = "theme_style_name_label_large";

    explicit BottomBalanceGroup(const MarketViewContext& context);
    ~BottomBalanceGroup() override;

    // The first update of a name adds its box to the row; at most 9 digits are shown.
    void updateAmountCurrency(const std::string& nameCurrency, double amount);
    theme::CurrencyContainer* container(const std::string& nameCurrency) const;
    std::size_t containerCount() const { return order_.size(); }

private:
    MarketViewContext context_;
    ui::LayoutGroup* row_ = nullptr;
    std::vector<std::pair<std::string, theme::CurrencyContainer*>> order_;
};

// The full-screen store: one for the run, put on the popup layer and taken off again.
// Four pages behind the header's tabs; the footer shows the balances; the current
// page's loading indicator and message are shown in the middle.
class MarketView final : public ui::LayoutGroup {
public:
    static constexpr const char* CHIPS = "chips";
    static constexpr const char* COINS = "coins";
    static constexpr const char* VIP = "vip";
    static constexpr const char* EXCHANGE = "exchange";
    static constexpr const char* CLOSE_BUTTON_TRIGGERED = "close_button_triggered";
    static constexpr const char* INFO_STYLE = "theme_style_name_label_middle_centered";
    static constexpr double HEADER_SHARE = 0.15;
    static constexpr double FOOTER_SHARE = 0.15;
    static constexpr double LOADING_BAR_SIZE = 20;
    static constexpr double INFO_WIDTH = 0.9;
    using PageFactory = std::function<std::unique_ptr<BaseMarketView>(const std::string& page)>;

    static const std::array<MarketTabItem, 4>& pages();
    // The tab index of a page; any other name throws "Invalid page name: <name>".
    static int pageIndex(const std::string& page);

    MarketView(const MarketViewContext& context, PageFactory factory);
    ~MarketView() override;
    inject::ViewClassChain viewClassChain() const override { return inject::viewClasses<MarketView>(); }

    void openPage(const std::string& page, std::optional<MarketPageData> data = std::nullopt);
    BaseMarketView* currentView() const { return current_; }
    // Makes the page current (made on first use); nullptr: none.
    void setCurrentView(BaseMarketView* page);
    BaseMarketView& pageNamed(const std::string& page);
    BaseMarketView* existingPage(const std::string& page) const;
    const std::vector<BaseMarketView*>& shownPages() const { return shown_; }

    void updateAmountCurrency(const std::string& currencyName, double amount);
    void showInfoLabel(const std::string& text);
    void hideInfoText();
    bool isInfoShown() const;
    const ui::Label* infoLabel() const { return info_; }
    bool isLoadingBarShown() const;

    const std::string& firstPageOpened() const { return firstPage_; }
    void setFirstPageOpened(std::string page) { firstPage_ = std::move(page); }
    const std::optional<MarketPageData>& additionalData() const { return data_; }
    void setAdditionalData(std::optional<MarketPageData> data) { data_ = std::move(data); }

    HeaderGroup& header() const { return *header_; }
    BottomBalanceGroup& footer() const { return *footer_; }
    sigc::signal<void()>& closeTriggered() { return closeTriggered_; }

protected:
    void draw() override;

private:
    void followPage();
    void layOutPage(BaseMarketView& page);

    MarketViewContext context_;
    PageFactory factory_;
    HeaderGroup* header_ = nullptr;
    BottomBalanceGroup* footer_ = nullptr;
    scene::Node* background_ = nullptr;
    scene::Node* shadow_ = nullptr;
    scene::Node* footerBackdrop_ = nullptr;
    theme::LoadingBar* loadingBar_ = nullptr;
    ui::Label* info_ = nullptr;
    std::unique_ptr<ui::Label> parkedInfo_;
    std::map<std::string, BaseMarketView*> pages_;
    std::map<BaseMarketView*, std::unique_ptr<BaseMarketView>> parked_;
    std::vector<BaseMarketView*> shown_;
    BaseMarketView* current_ = nullptr;
    inject::ScopedConnection pageLoading_, pageInfo_;
    std::string firstPage_ = CHIPS;
    std::optional<MarketPageData> data_;
    sigc::signal<void()> closeTriggered_;
};

}  // namespace qx::market
