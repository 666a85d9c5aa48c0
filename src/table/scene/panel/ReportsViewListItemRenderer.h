#pragma once

#include <functional>

#include "platform/ui/lists/ListItemRenderer.h"
#include "table/scene/panel/ReportRow.h"

namespace qx::table::scene {

// One row of the reports page: the parts of its entry side by side, wrapping onto
// further lines when the row is full, each line centred vertically.
class ReportsViewListItemRenderer final : public ui::LayoutGroupListItemRenderer {
public:
    static constexpr const char* NICK_NAME_STYLE = "theme_style_avatar_nick_name_label_red";
    static constexpr double GAP = 5;
    static constexpr double LINE_GAP = 2;
    static constexpr double CHIP_ICON_PART = 0.6;

    // The context is read when an entry is shown (none: the entry is not drawn).
    explicit ReportsViewListItemRenderer(std::function<const ReportRowContext*()> context);
    ~ReportsViewListItemRenderer() override;

    // The entry shown, if any.
    const ReportModel* report() const { return shown_.get(); }

protected:
    void commitData() override;

private:
    std::function<const ReportRowContext*()> context_;
    ReportPtr shown_;
};

}  // namespace qx::table::scene
