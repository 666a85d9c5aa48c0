#pragma once

#include <sigc++/connection.h>

#include "platform/ui/lists/List.h"

namespace qx::theme {

// A base for row helpers that drop their binding whenever their row leaves the stage
// (recycled out of view, or the whole list removed), so the next commitData binds
// afresh. Subclasses also take on IItemRendererDataProvider, call setRenderer() of
// this base first, and drop the bound item and its listeners in clear().
// The chat pages and the profile's friends page will derive their row logic from this.
class BaseItemRendererDataProvider {
public:
    BaseItemRendererDataProvider() = default;
    virtual ~BaseItemRendererDataProvider();
    BaseItemRendererDataProvider(const BaseItemRendererDataProvider&) = delete;
    BaseItemRendererDataProvider& operator=(const BaseItemRendererDataProvider&) = delete;

    virtual void setRenderer(ui::IListItemRenderer& renderer);

protected:
    // Each time the row leaves the stage; nothing in the base.
    virtual void clear() {}
    // Ends the watch on the row (a subclass's dispose()).
    void stopWatchingRenderer() { removed_.disconnect(); }

private:
    sigc::connection removed_;
};

}  // namespace qx::theme
