/*
 * Gives the base popup its row type by passing addList a factory that captures nothing and makes a
 * new QuickGameTableItemRenderer on each call.
 */
#include "lobby/view/quick/PopupQuickGameTablesView.h"

#include <memory>

#include "lobby/view/quick/QuickGameTableItemRenderer.h"

namespace qx::lobby {

PopupQuickGameTablesView::PopupQuickGameTablesView(const theme::PopupEnvironment& environment)
    : PopupGameTablesView(environment) {
    addList([](const GameTableItemRenderer::Environment& e, double width, double height) {
        return std::make_unique<QuickGameTableItemRenderer>(e, width, height);
    });
}

}  // namespace qx::lobby
