/*
 * Builds the VIP page once in the constructor, with days, privileges and tabs on the left and the
 * picture and buy button on the right; later calls change its texts and items. A tab change or a
 * button tap leaves as a signal without arguments, and the listener reads selectedOffer(). Hiding
 * takes the whole content out of the tree but keeps it alive, so the setters work on a hidden page
 * too. silent_ holds back tab changes that come from swapping the offers or clearing the
 * selection.
 */
#include "market/view/vip/VIPView.h"

#include <algorithm>

#include "market/model/MarketEvent.h"
#include "market/service/CurrencyService.h"
#include "market/service/MarketService.h"
#include "market/service/VIPService.h"
#include "market/view/MarketViewServices.h"
#include "market/view/products/ProductsView.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TabBar.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/ListCollection.h"
#include "theme/controls/ExtendedButton.h"
#include "theme/controls/FittedImage.h"
#include "theme/controls/VipToggleButton.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::market {

namespace {

std::shared_ptr<ui::VerticalLayout> column(double gap, ui::HorizontalAlign align) {
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setGap(gap);
    layout->setHorizontalAlign(align);
    layout->setVerticalAlign(ui::VerticalAlign::Middle);
    return layout;
}

}  // namespace

VIPView::VIPView(const MarketViewContext& context) : BaseMarketView(context) {
    // An empty list from the start lets selectedOffer() check its length before offers arrive.
    offers_ = ui::ListCollection::of(std::vector<VipOffer>{});
    auto content = std::make_unique<ui::LayoutGroup>();
    auto row = std::make_shared<ui::HorizontalLayout>();
    row->setHorizontalAlign(ui::HorizontalAlign::Center);
    row->setVerticalAlign(ui::VerticalAlign::Middle);
    row->setGap(10);
    content->setLayout(row);
    content_ = &addChild(std::move(content));

    auto left = std::make_unique<ui::LayoutGroup>();
    left->setLayout(column(10, ui::HorizontalAlign::Center));
    left_ = &content_->addChild(std::move(left));
    auto box = std::make_unique<ui::LayoutGroup>();
    auto boxLayout = std::make_shared<ui::HorizontalLayout>();
    boxLayout->setHorizontalAlign(ui::HorizontalAlign::Center);
    boxLayout->setVerticalAlign(ui::VerticalAlign::Middle);
    boxLayout->setPadding(4);
    box->setLayout(boxLayout);
    if (context.main) {
        box->setBackgroundSkin(context.main->getScale9Image("shop_text_box"));
    }
    auto days = std::make_unique<ui::Label>();
    days->setStyleName("theme_style_name_label_giant_gold_centered");
    days_ = &box->addChild(std::move(days));
    daysBox_ = &left_->addChild(std::move(box));
    auto rows = std::make_unique<ui::LayoutGroup>();
    rows->setLayout(column(5, ui::HorizontalAlign::Left));
    privilegeRows_ = &left_->addChild(std::move(rows));
    auto tabs = std::make_unique<ui::TabBar>();
    tabs->setStyleName(TAB_BAR_STYLE);
    tabs->setGap(40);
    tabs->setDistributeTabSizes(false);
    tabs->setLabelFunction([](const ui::ListItem& item) {
        const auto* offer = item.get<VipOffer>();
        return offer ? std::to_string(offer->days) : std::string();
    });
    // A tab shows only its days: the ribbon, description and colour stay hidden.
    tabs->setTabInitializer([](ui::ToggleButton& tab, const ui::ListItem& item) {
        const auto* offer = item.get<VipOffer>();
        auto* vipTab = dynamic_cast<theme::VipToggleButton*>(&tab);
        // A tab of another class, or an item that holds no VipOffer, is left as the bar made it.
        if (!offer || !vipTab) {
            return;
        }
        vipTab->setBottomImageTextureName(TAB_RIBBON);
        vipTab->setDescription(offer->text);
        vipTab->setColorBottomImage(offer->color);
        vipTab->setIsBottomImageVisible(false);
    });
    tabs_ = &left_->addChild(std::move(tabs));
    tabs_->changed().connect([this] {
        if (!silent_) {
            typeChanged_.emit();
        }
    });

    auto right = std::make_unique<ui::LayoutGroup>();
    right->setLayout(column(10, ui::HorizontalAlign::Center));
    right_ = &content_->addChild(std::move(right));
    auto picture =
        std::make_unique<theme::FittedImage>(context.market ? context.market->getTexture("vip") : nullptr);
    picture->setScaleMode("proportionalInside");
    // Has to be the first child of right_: draw() finds the picture at index 0.
    right_->addChild(std::move(picture));
    auto buy = std::make_unique<theme::ExtendedButton>();
    // The same style buttonStyle_ starts with. setBuyButtonStyleName() skips an equal name, so the
    // two must agree.
    buy->setStyleName(GREEN);
    if (context.main) {
        buy->setDefaultIcon(std::make_unique<scene::Image>(context.main->getTexture("coins_currency")));
    }
    buy_ = &right_->addChild(std::move(buy));
    buy_->triggered().connect([this] { buyTriggered_.emit(); });
}

VIPView::~VIPView() = default;

void VIPView::hideContent() {
    if (content_) {
        // removeChild() hands the ownership back, and the downcast holds because content_ was made
        // as a LayoutGroup. left_, days_, buy_ and the other pointers still lead into the parked
        // tree.
        parkedContent_.reset(static_cast<ui::LayoutGroup*>(removeChild(*content_).release()));
        content_ = nullptr;
    }
}

void VIPView::showContent() {
    if (!content_ && parkedContent_) {
        content_ = &addChild(std::move(parkedContent_));
        // draw() skips the sizing while content_ is null, so a resize during that time is caught
        // up with here.
        markStale(ui::Aspect::Layout);
    }
}

bool VIPView::isContentShown() const {
    return content_ != nullptr;
}

void VIPView::showVipPrivileges(unsigned availableProfileCount, unsigned dailyBonusAmount) {
    // The old rows go first, so a second call replaces the list instead of adding to it.
    privilegeRows_->removeChildren();
    privileges_ = context().vipPrivileges(availableProfileCount, dailyBonusAmount);
    for (const std::string& piece : privileges_) {
        auto row = std::make_unique<ui::LayoutGroup>();
        auto layout = std::make_shared<ui::HorizontalLayout>();
        layout->setGap(2);
        layout->setVerticalAlign(ui::VerticalAlign::Middle);
        row->setLayout(layout);
        auto crown = std::make_unique<theme::FittedImage>(
            context().main ? context().main->getTexture("VipCrown") : nullptr);
        crown->setSize(20, 14);
        row->addChild(std::move(crown));
        auto label = std::make_unique<ui::Label>();
        label->setStyleName("theme_style_name_label_semilarge");
        label->setWordWrap(true);
        label->setText(piece);
        row->addChild(std::move(label));
        privilegeRows_->addChild(std::move(row));
    }
}

void VIPView::setDays(const std::string& text) {
    days_->setText(text);
}

const std::string& VIPView::days() const {
    return days_->text();
}

void VIPView::setPriceAmount(const std::string& text) {
    buy_->setLabel(text);
}

const std::string& VIPView::priceAmount() const {
    return buy_->label();
}

void VIPView::setBuyButtonStyleName(const std::string& name) {
    if (name != buttonStyle_) {
        buttonStyle_ = name;
        buy_->setStyleName(name);
    }
}

void VIPView::setOffers(std::vector<VipOffer> offers) {
    // The sort is stable, so offers with equal days keep their incoming order: ids 0, 1, 2 with
    // 30, 7, 7 days come out as 1, 2, 0. A tab's index is therefore not its offer's id.
    std::stable_sort(offers.begin(), offers.end(),
                     [](const VipOffer& a, const VipOffer& b) { return a.days < b.days; });
    offers_ = ui::ListCollection::of(std::move(offers));
    // Swapping the data may move the selection; that change is held back because the first tab is
    // chosen and told below.
    silent_ = true;
    tabs_->setDataProvider(offers_);
    silent_ = false;
    if (offers_->length() > 0) {
        tabs_->setSelectedIndex(0);
        // Emitted by hand, since the bar may report no change if index 0 was already selected.
        // With an empty list nothing is told, and the days and price keep their last texts.
        typeChanged_.emit();
    }
}

void VIPView::setOfferSelectedIndex(int index) {
    // A negative index clears the selection without a signal; from zero up the change is let
    // through.
    silent_ = index < 0;
    tabs_->setSelectedIndex(index);
    silent_ = false;
}

const VipOffer* VIPView::selectedOffer() const {
    const int index = tabs_->selectedIndex();
    // The sign is tested before the cast, because -1 as a size_t would be a huge index.
    if (!offers_ || index < 0 || static_cast<std::size_t>(index) >= offers_->length()) {
        return nullptr;
    }
    return offers_->itemAt(static_cast<std::size_t>(index)).get<VipOffer>();
}

void VIPView::draw() {
    if (isStale(ui::Aspect::Size | ui::Aspect::Layout) && content_) {
        // At 1000 by 600 the left column is 450 wide, the days box 225, the right column 350, the
        // picture 300 by 300 and the button 315.
        const double w = actualWidth(), h = actualHeight();
        content_->setSize(w, h);
        left_->setSize(w * 0.45, h);
        right_->setSize(w * 0.35, h);
        daysBox_->setWidth(w * 0.45 / 2);
        if (right_->numChildren() > 0) {
            if (auto* picture = dynamic_cast<theme::FittedImage*>(right_->childAt(0))) {
                picture->setSize(h * 0.5, h * 0.5);
            }
        }
        buy_->setWidth(w * 0.35 * 0.9);
    }
    BaseMarketView::draw();
}

}  // namespace qx::market
