/*
 * Builds a list of sample rows and the helpers that fill them. makeSampleList gives the list a way
 * to make SampleRow renderers and to reach the helper factory. A helper is tied to its row by
 * setRenderer, and commitData then passes the item's data to SampleRow::show. The row's children
 * are created once in its constructor, so showing another item only changes texts, height and the
 * icon's position.
 */
#include "SampleList.h"

#include "platform/ui/layout/Layout.h"

namespace qx::themegallery {

namespace {
constexpr double kInset = 4;
constexpr double kIconSize = 24;
}  // namespace

SampleRow::SampleRow(const ui::IAssetManager& assets) {
    auto layout = std::make_shared<ui::AnchorLayout>();
    setLayout(layout);
    setBackgroundSkin(assets.getScale9Image("blackItemRoundedBg"));
    auto icon = std::make_unique<scene::Image>(assets.getTexture("avatarMenu_buttonProfile"));
    icon->setSize(kIconSize, kIconSize);
    icon->setPosition(kInset, kInset);
    icon_ = &addChild(std::move(icon));
    // Anchoring both left and right ties a label's width to the row's. The returned pointer is
    // non-owning, since addChild takes the label.
    auto label = [this](const char* style, double left, double top, double right) {
        auto l = std::make_unique<ui::Label>();
        l->setStyleName(style);
        auto anchor = std::make_shared<ui::AnchorLayoutData>();
        anchor->left = left;
        anchor->top = top;
        anchor->right = right;
        l->setLayoutData(anchor);
        return &addChild(std::move(l));
    };
    // The left edge is 4 * 2 + 24 = 32: inset, icon, inset.
    name_ = label("theme_style_name_label_middle", kInset * 2 + kIconSize, 3, kInset);
    detail_ = label("theme_style_name_label_small_gold", kInset * 2 + kIconSize, 17, kInset);
}

void SampleRow::show(const SampleRowData& data) {
    name_->setText(data.name);
    detail_->setText(data.detail);
    setHeight(data.height);
    // Centres the icon for the new height: y is 4 in a row of 32 and 12 in one of 48.
    icon_->setY((data.height - kIconSize) / 2);
}

void SampleRowHelper::setRenderer(ui::IListItemRenderer& renderer) {
    BaseItemRendererDataProvider::setRenderer(renderer);
    // Null for a renderer of another type, which makes commitData do nothing.
    row_ = dynamic_cast<SampleRow*>(&renderer);
}

void SampleRowHelper::commitData(const ui::ListItem& data) {
    const auto* item = data.get<SampleRowData>();
    // Items are compared by address, not content: a row edited in place is not shown again until
    // clear() or dispose() resets bound_. Skipped calls do not count in bindings_.
    if (!row_ || !item || item == bound_) {
        return;
    }
    bound_ = item;
    ++bindings_;
    row_->show(*item);
}

void SampleRowHelper::dispose() {
    stopWatchingRenderer();
    row_ = nullptr;
    bound_ = nullptr;
}

std::unique_ptr<theme::IItemRendererDataProvider> SampleRowHelperFactory::createItemRendererDataProvider(
    std::string_view) {
    return std::make_unique<SampleRowHelper>();
}

std::vector<SampleRowData> sampleRows(std::size_t count, bool mixedHeights) {
    std::vector<SampleRowData> rows;
    rows.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        SampleRowData r;
        r.name = "Player " + std::to_string(i + 1);
        // Fixed arithmetic keeps the rows the same on every run, with values from 1 to 100000: i =
        // 1 gives 7920, i = 13 gives 2948.
        r.detail = std::to_string((i * 7919) % 100000 + 1) + " chips";
        // With mixedHeights, "Player 3", "Player 6" and so on are 48 high.
        r.height = mixedHeights && i % 3 == 2 ? 48 : 32;
        rows.push_back(std::move(r));
    }
    return rows;
}

std::unique_ptr<theme::CustomList> makeSampleList(const ui::IAssetManager& assets,
                                                  theme::IItemRendererDataProviderFactory& factory,
                                                  double contentWidth, double contentHeight) {
    auto list = std::make_unique<theme::CustomList>();
    list->setSize(contentWidth, contentHeight);
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setHorizontalAlign(ui::HorizontalAlign::Justify);
    layout->setUseVirtualLayout(true);
    layout->setGap(2);
    list->setLayout(layout);
    // Both lambdas capture by reference, so assets and factory must outlive the list.
    list->setItemRendererFactory(theme::CustomListItemRenderer::factoryFor(
        *list, [&assets] { return std::make_unique<SampleRow>(assets); }, [&factory] { return &factory; }));
    return list;
}

}  // namespace qx::themegallery
