/*
 * Declares a page that shows and reports but decides nothing about buying. Its owner pushes
 * offers, texts and the button style in through the setters and hears taps and tab changes through
 * two signals. These carry no arguments, so the owner then asks selectedOffer() for the choice.
 * The plain pointers lead to controls owned by the content tree, which is either on the page or
 * parked.
 */
#pragma once

#include <sigc++/signal.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "market/view/marketScreen/BaseMarketView.h"
#include "platform/inject/Mediator.h"
#include "platform/ui/UiFwd.h"
#include "theme/ThemeConstants.h"

namespace qx::theme {
class ExtendedButton;
}

namespace qx::market {

struct MarketViewServices;

// A tab of the VIP page: id leads back to the offer in the server's order.
struct VipOffer {
    int id = 0;
    int days = 0;
    std::string text;
    std::uint32_t color = theme::NO_TINT;
    // Compares the colour and text as well, so two offers with the same id can still differ.
    friend bool operator==(const VipOffer&, const VipOffer&) = default;
};

// The VIP page: the days of the chosen offer, the privileges, the offers' day tabs and
// the buy button with the price in coins.
class VIPView final : public BaseMarketView {
public:
    static constexpr const char* BUY_BUTTON_TRIGGERED = "buy_button_triggered";
    static constexpr const char* VIP_TYPE_CHANGE = "vip_type_change";
    static constexpr const char* TAB_BAR_STYLE = "theme_style_name_market_vip_page_tabbar_default";
    static constexpr const char* GREEN = "theme_style_name_button_action_green";
    static constexpr const char* RED = "theme_style_name_button_action_red";
    static constexpr const char* TAB_RIBBON = "VipRibbon";

    explicit VIPView(const MarketViewContext& context);
    ~VIPView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<VIPView, BaseMarketView>();
    }

    void hideContent();
    void showContent();
    bool isContentShown() const;
    void showVipPrivileges(unsigned availableProfileCount, unsigned dailyBonusAmount);
    void setDays(const std::string& text);
    void setPriceAmount(const std::string& text);
    void setBuyButtonStyleName(const std::string& name);
    // Sorted by days; selects the fewest-days tab and tells the change.
    void setOffers(std::vector<VipOffer> offers);
    void setOfferSelectedIndex(int index);
    // Null when no tab is selected. The pointer must not be kept across setOffers(), which
    // replaces the list.
    const VipOffer* selectedOffer() const;

    const std::vector<std::string>& privileges() const { return privileges_; }
    const std::string& days() const;
    const std::string& priceAmount() const;
    const std::string& buyButtonStyleName() const { return buttonStyle_; }
    ui::TabBar& tabBar() const { return *tabs_; }
    theme::ExtendedButton& buyButton() const { return *buy_; }
    sigc::signal<void()>& buyTriggered() { return buyTriggered_; }
    sigc::signal<void()>& vipTypeChanged() { return typeChanged_; }

protected:
    void draw() override;

private:
    // Null while the content is hidden; parkedContent_ owns the tree during that time.
    ui::LayoutGroup* content_ = nullptr;
    std::unique_ptr<ui::LayoutGroup> parkedContent_;
    ui::LayoutGroup* left_ = nullptr;
    ui::LayoutGroup* right_ = nullptr;
    ui::Label* days_ = nullptr;
    ui::LayoutGroup* daysBox_ = nullptr;
    ui::LayoutGroup* privilegeRows_ = nullptr;
    ui::TabBar* tabs_ = nullptr;
    theme::ExtendedButton* buy_ = nullptr;
    std::shared_ptr<ui::ListCollection> offers_;
    std::vector<std::string> privileges_;
    // Must name the style the constructor gives the button, since equal names are not applied
    // again.
    std::string buttonStyle_ = GREEN;
    // True while the view changes the tabs itself, so that typeChanged_ is not emitted from the
    // bar's own signal.
    bool silent_ = false;
    sigc::signal<void()> buyTriggered_, typeChanged_;
};

}  // namespace qx::market
