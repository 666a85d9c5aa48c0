#pragma once

#include <memory>
#include <string_view>

#include "platform/ui/lists/List.h"

namespace qx::theme {

// The service side of one list row: the row only draws; its helper holds the services,
// hears the row's taps and fills it from its item. One helper per row, owned by it.
class IItemRendererDataProvider {
public:
    virtual ~IItemRendererDataProvider() = default;
    // Once, when the row receives the helper (before the row is on the stage).
    virtual void setRenderer(ui::IListItemRenderer& renderer) = 0;
    // In the row's layout pass, with each new item that is not none. Helpers bind anew
    // only when the item differs from the one they hold.
    virtual void commitData(const ui::ListItem& data) = 0;
    // When the row goes: stop listening to the row and every service, drop the row. It
    // runs while the row is destroyed: the row's own parts may be gone already.
    virtual void dispose() = 0;
};

// Makes a new helper for each new row; it keeps none of them. The kind lets one list
// ask for different helpers ("" or "chat").
class IItemRendererDataProviderFactory {
public:
    virtual ~IItemRendererDataProviderFactory() = default;
    virtual std::unique_ptr<IItemRendererDataProvider> createItemRendererDataProvider(
        std::string_view kind = {}) = 0;
};

}  // namespace qx::theme
