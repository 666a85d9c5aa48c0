/*
 * Ties a helper's life to its row: attached on arrival, fed before the row's own drawing, and
 * disposed before it is replaced or destroyed.
 */
#include "theme/controls/CustomListItemRenderer.h"

#include "theme/controls/CustomList.h"

namespace qx::theme {

CustomListItemRenderer::CustomListItemRenderer() = default;

CustomListItemRenderer::~CustomListItemRenderer() {
    if (provider_) {
        provider_->dispose();
    }
}

void CustomListItemRenderer::setProvider(std::unique_ptr<IItemRendererDataProvider> provider) {
    if (provider_) {
        provider_->dispose();
    }
    provider_ = std::move(provider);
    if (provider_) {
        provider_->setRenderer(*this);
        // Marks the data stale so that an item the row already holds reaches the new helper in the
        // next draw.
        markStale(ui::Aspect::Data);
    }
}

void CustomListItemRenderer::draw() {
    // The stale flag is read before the base draw, so the helper has filled the row by the time
    // the base class draws it.
    if (provider_ && isStale(ui::Aspect::Data) && !data().empty()) {
        provider_->commitData(data());
    }
    LayoutGroupListItemRenderer::draw();
}

ui::ItemRendererFactory CustomListItemRenderer::factoryFor(
    const CustomList& list, std::function<std::unique_ptr<CustomListItemRenderer>()> makeRow,
    std::function<IItemRendererDataProviderFactory*()> providers) {
    // The list is captured by reference, so it must outlive the factory. Its content width is read
    // as each row is made, and an empty providers function counts as no helper.
    return [&list, makeRow = std::move(makeRow),
            providers = std::move(providers)]() -> std::unique_ptr<ui::IListItemRenderer> {
        auto row = makeRow();
        row->setWidth(list.contentWidth());
        if (IItemRendererDataProviderFactory* factory = providers ? providers() : nullptr) {
            row->setProvider(factory->createItemRendererDataProvider());
        }
        return row;
    };
}

}  // namespace qx::theme
