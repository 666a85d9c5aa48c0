#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "theme/popups/BasePopupView.h"
#include "users/rewards/GiftItemModel.h"

namespace qx::theme {
class CustomList;
}

namespace qx::rewards {

// {categoryId} of "on_category_button_triggered".
struct GiftCategoryChoice {
    std::int32_t categoryId = 0;
};

// The gift shop: one category at a time in a grid of four columns, the categories as
// icon tabs at the right.
class PopupGiftsShopView final : public theme::BasePopupView {
public:
    static constexpr const char* ON_CATEGORY_BUTTON_TRIGGERED = "on_category_button_triggered";
    static constexpr int COLUMNS_AMOUNT = 4;
    static constexpr int ROWS_AMOUNT = 3;
    static constexpr double WIDTH_SHP = 125;
    static constexpr double HEIGHT_SHP = 93;
    static constexpr double GAP_SHP = 2;

    explicit PopupGiftsShopView(const theme::PopupEnvironment& environment);
    ~PopupGiftsShopView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupGiftsShopView, BasePopupView, BasePopup>();
    }

    // The tab style of each category that has one.
    static const std::map<std::int32_t, std::string>& categoryStyles();

    void createCategoryButtons(const std::vector<std::int32_t>& categories);
    void setModel(std::vector<std::shared_ptr<const GiftItemModel>> gifts);
    void onStop() override;

    theme::CustomList& list() const { return *list_; }
    std::size_t categoryCount() const;
    int selectedCategoryIndex() const { return sidePanelTabBarSelectedIndex(); }
    // The tab of that index, for tests and the mediator ("" when there is none).
    std::string categoryTypeAt(int index) const;
    void selectCategoryIndex(int index);

private:
    theme::CustomList* list_ = nullptr;
    theme::BaseSidePanel::HandlerId tabHandler_ = 0;
    bool listening_ = false;
};

}  // namespace qx::rewards
