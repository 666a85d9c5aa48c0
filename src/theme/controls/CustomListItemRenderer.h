#pragma once

#include <functional>
#include <memory>

#include "platform/ui/lists/ListItemRenderer.h"
#include "theme/controls/IItemRendererDataProvider.h"

namespace qx::theme {

class CustomList;

// A row that owns a helper: it hands itself to the helper when it gets it, passes each
// new item that is not none to the helper in its layout pass, and disposes the helper
// when it goes. Subclasses draw in commitData() as usual.
class CustomListItemRenderer : public ui::LayoutGroupListItemRenderer {
public:
    CustomListItemRenderer();
    ~CustomListItemRenderer() override;

    IItemRendererDataProvider* provider() const { return provider_.get(); }
    void setProvider(std::unique_ptr<IItemRendererDataProvider> provider);

    // The row factory of a list view whose rows take helpers: each new row is made by
    // makeRow, as wide as the list's content, with a helper from the view's factory
    // (read at each new row; none gives a row without a helper).
    static ui::ItemRendererFactory factoryFor(
        const CustomList& list, std::function<std::unique_ptr<CustomListItemRenderer>()> makeRow,
        std::function<IItemRendererDataProviderFactory*()> providers);

protected:
    void draw() override;

private:
    std::unique_ptr<IItemRendererDataProvider> provider_;
};

}  // namespace qx::theme
