/*
 * Builds the controls at the head of a stake form and fills in their texts. addStakeForm stacks
 * the tabs, the plate and the slider in the caller's column, which then owns them; the raw
 * pointers it returns are valid only while those controls live. The plate's two value labels start
 * empty and get their text from showStake, which can be called again for every new level.
 */
#include "lobby/view/quick/QuickForm.h"

#include "core/format/NumberFormatterUtil.h"
#include "lobby/view/LobbyFormatters.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/lists/ListCollection.h"
#include "theme/popups/CustomSelectedStyleTabBar.h"
#include "theme/popups/PopupEnvironment.h"

namespace qx::lobby::quick_form {

namespace {
constexpr int kDepositDigits = 4;
constexpr double kTabsShare = 0.6;
constexpr double kTabsHeightShp = 9;
constexpr double kSliderShare = 0.9;
constexpr const char* kCaptionStyle = "theme_style_name_label_large";
constexpr const char* kValueStyle = "theme_style_name_label_giant_bold";
}  // namespace

std::unique_ptr<ui::LayoutGroup> group(bool vertical, double gap) {
    auto made = std::make_unique<ui::LayoutGroup>();
    // Held by the base type so that the gap and both alignments are set once for either direction.
    std::shared_ptr<ui::LinearLayout> layout;
    if (vertical) {
        layout = std::make_shared<ui::VerticalLayout>();
    } else {
        layout = std::make_shared<ui::HorizontalLayout>();
    }
    layout->setGap(gap);
    layout->setHorizontalAlign(ui::HorizontalAlign::Center);
    layout->setVerticalAlign(ui::VerticalAlign::Middle);
    made->setLayout(layout);
    return made;
}

std::unique_ptr<ui::Label> label(std::string text, const char* style) {
    auto made = std::make_unique<ui::Label>();
    made->setStyleName(style);
    made->setText(std::move(text));
    return made;
}

std::unique_ptr<theme::CustomSelectedStyleTabBar> pokerTypeTabs(const TextOf& text, double width,
                                                                double height) {
    auto tabs = std::make_unique<theme::CustomSelectedStyleTabBar>();
    tabs->setCustomTabStyleName("theme_style_name_tabbar_black_leaf");
    tabs->setDefaultTabStyleName("theme_style_name_tabbar_black_leaf_default");
    tabs->setSelectedTabStyleName("theme_style_name_tabbar_black_leaf_selected");
    // Dereferences the item without a check, so the data provider may hold nothing but std::string
    // items.
    tabs->setLabelFunction([](const ui::ListItem& item) { return *item.get<std::string>(); });
    tabs->setDataProvider(ui::ListCollection::of(
        std::vector<std::string>{text("popups.quickGame.parameters.pokerType.holdem"),
                                 text("popups.quickGame.parameters.pokerType.omaha")}));
    // The index follows the order of the vector above, 0 for Hold'em and 1 for Omaha; reordering
    // the names changes what a selected index means.
    tabs->setSelectedIndex(0);
    tabs->setSize(width, height);
    return tabs;
}

StakePlate stakePlate(const ui::IAssetManager* assets, const TextOf& text, double width, double height) {
    StakePlate made;
    made.plate = std::make_unique<ui::LayoutGroup>();
    made.plate->setSize(width, height);
    // Without assets the plate keeps its size and labels and only lacks the background picture.
    if (assets) {
        // Added before the two halves, so it is the plate's first child and lies beneath their
        // labels.
        auto background = assets->getScale9Image("blackItemRoundedBg");
        background->setSize(width, height);
        made.plate->addChild(std::move(background));
    }
    for (int half = 0; half < 2; ++half) {
        auto block = group(true, 0);
        block->setSize(width / 2, height);
        // The plate is given no layout, so each half is placed by hand: for a width of 200 the
        // blocks are 100 wide and start at 0 and 100.
        block->setX(half * width / 2);
        block->addChild(label(
            text(half == 0 ? "popups.quickGame.parameters.roomType" : "popups.quickGame.parameters.deposit"),
            kCaptionStyle));
        // addChild hands back a reference to the label now owned by the block. Moving the block
        // into the plate moves only the owning pointer, so the address kept in the result stays
        // good.
        auto& value = block->addChild(label({}, kValueStyle));
        (half == 0 ? made.roomType : made.deposit) = &value;
        made.plate->addChild(std::move(block));
    }
    return made;
}

std::unique_ptr<ui::Slider> levelSlider(double width) {
    auto slider = std::make_unique<ui::Slider>();
    slider->setStyleName("theme_style_name_slider_default_horizontal");
    slider->setWidth(width);
    return slider;
}

StakeForm addStakeForm(ui::LayoutGroup& column, const theme::PopupEnvironment& environment,
                       const TextOf& text, double width, double plateHeight, std::function<void()> slid) {
    StakeForm made;
    // Tabs and slider are narrower than the plate: in a column 200 wide the tabs take 120, the
    // plate 200 and the slider 180.
    made.tabs = &column.addChild(pokerTypeTabs(text, width * kTabsShare, environment.shp(kTabsHeightShp)));
    auto stake = stakePlate(environment.assets, text, width, plateHeight);
    // The label pointers are copied out before the plate is moved into the column; the labels
    // themselves do not move.
    made.roomType = stake.roomType;
    made.deposit = stake.deposit;
    column.addChild(std::move(stake.plate));
    auto slider = levelSlider(width * kSliderShare);
    // The connection is not kept, so nothing here can undo it: whatever the callback captures has
    // to stay valid for as long as the slider can emit.
    slider->changed().connect(std::move(slid));
    made.slider = &column.addChild(std::move(slider));
    return made;
}

// Replaces both texts whole, so nothing has to be cleared between levels. The two deposits are
// printed in the order given, without being compared.
void showStake(format::NumberFormatterUtil* amounts, ui::Label& roomType, ui::Label& deposit,
               const std::string& name, double minDeposit, double maxDeposit) {
    roomType.setText(name);
    deposit.setText(amountText(amounts, minDeposit, kDepositDigits) + " / " +
                    amountText(amounts, maxDeposit, kDepositDigits));
}

}  // namespace qx::lobby::quick_form
