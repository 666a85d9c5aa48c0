/*
 * Draws one log entry as a row of child nodes. The wrapping layout is set once at construction;
 * after that, commitData compares the assigned entry with the one last drawn and, when it differs,
 * rebuilds the children from what reportRowParts returns. The context is fetched through a
 * callback on each commit, so it may be set after the renderer is made.
 */
#include "table/scene/panel/ReportsViewListItemRenderer.h"

#include <algorithm>

#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"

namespace qx::table::scene {

ReportsViewListItemRenderer::ReportsViewListItemRenderer(std::function<const ReportRowContext*()> context)
    : context_(std::move(context)) {
    auto layout = std::make_shared<ui::FlowLayout>();
    layout->setGap(GAP, LINE_GAP);
    setLayout(std::move(layout));
}

ReportsViewListItemRenderer::~ReportsViewListItemRenderer() = default;

void ReportsViewListItemRenderer::commitData() {
    const auto* item = data().get<ReportPtr>();
    const ReportRowContext* context = context_ ? context_() : nullptr;
    // The same entry is not drawn twice, even if the context has changed since. Without an entry
    // or a context the old children stay and shown_ is untouched, so a later commit can still draw
    // the entry.
    if (!item || !*item || *item == shown_ || !context) {
        return;
    }
    shown_ = *item;
    removeChildren();
    for (const auto& part : reportRowParts(*shown_, *context)) {
        if (part.kind == ReportRowPart::Kind::ChipIcon) {
            auto texture =
                context->assets ? context->assets->getTexture(ReportRowContext::CHIP_TEXTURE) : nullptr;
            // A missing or empty texture drops this icon alone and the parts after it still
            // follow. The check also keeps the division below away from zero.
            if (!texture || texture->width() <= 0 || texture->height() <= 0) {
                continue;
            }
            // Fitted into a square of 60 % of the texture's width, proportions kept.
            const double side = CHIP_ICON_PART * texture->width();
            // A 100 x 50 texture gives side 60 and scale 0.6, so 60 x 30; a 50 x 100 one gives
            // side 30 and scale 0.3, so 15 x 30.
            const double scale = side / std::max(texture->width(), texture->height());
            auto icon = std::make_unique<qx::scene::Image>(texture);
            icon->setSize(texture->width() * scale, texture->height() * scale);
            addChild(std::move(icon));
            continue;
        }
        auto label = std::make_unique<ui::Label>();
        if (part.kind == ReportRowPart::Kind::NickName) {
            label->setStyleName(NICK_NAME_STYLE);
        }
        label->setText(part.text);
        addChild(std::move(label));
    }
}

}  // namespace qx::table::scene
