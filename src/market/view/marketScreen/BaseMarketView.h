#pragma once

#include <sigc++/signal.h>

#include <optional>
#include <string>

#include "market/view/MarketViewContext.h"
#include "platform/inject/StageTree.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace qx::market {

// The base of the four market pages. A page shows no loading indicator or message of
// its own: it sets these two properties and the market shows them while it is current.
class BaseMarketView : public ui::LayoutGroup {
public:
    static constexpr const char* LOADING_BAR_CHANGE = "loading_bar_change";
    static constexpr const char* INFO_TEXT_CHANGE = "info_text_change";
    static constexpr const char* ON_ADDITIONAL_DATA_CHANGE = "on_additional_data_change";

    explicit BaseMarketView(const MarketViewContext& context) : context_(context) {}
    inject::ViewClassChain viewClassChain() const override { return inject::viewClasses<BaseMarketView>(); }

    bool isShowLoadingBar() const { return loadingBar_; }
    // Tells only a change.
    void setIsShowLoadingBar(bool value) {
        if (value != loadingBar_) {
            loadingBar_ = value;
            loadingBarChanged_.emit();
        }
    }
    const std::optional<std::string>& infoText() const { return infoText_; }
    void setInfoText(std::optional<std::string> text) {
        if (text != infoText_) {
            infoText_ = std::move(text);
            infoTextChanged_.emit();
        }
    }
    const std::optional<MarketPageData>& additionalData() const { return additionalData_; }
    // Tells every assignment, also of the same value.
    void setAdditionalData(std::optional<MarketPageData> data) {
        additionalData_ = std::move(data);
        additionalDataChanged_.emit();
    }

    sigc::signal<void()>& loadingBarChanged() { return loadingBarChanged_; }
    sigc::signal<void()>& infoTextChanged() { return infoTextChanged_; }
    sigc::signal<void()>& additionalDataChanged() { return additionalDataChanged_; }
    const MarketViewContext& context() const { return context_; }

private:
    MarketViewContext context_;
    bool loadingBar_ = false;
    std::optional<std::string> infoText_;
    std::optional<MarketPageData> additionalData_;
    sigc::signal<void()> loadingBarChanged_, infoTextChanged_, additionalDataChanged_;
};

}  // namespace qx::market
