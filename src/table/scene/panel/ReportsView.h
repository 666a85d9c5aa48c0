#pragma once

#include <memory>
#include <vector>

#include "table/scene/panel/ReportRow.h"
#include "theme/popups/BaseView.h"

namespace qx::theme {
class CustomList;
}

namespace qx::table::scene {

// The hand reports page of the in-game informer popup: one row per entry of the
// table's result log, oldest first, kept scrolled to the newest.
class ReportsView final : public theme::BaseView {
public:
    static constexpr const char* CAPTION = "reports.caption";
    static constexpr double LIST_HEIGHT_SHP = 60;
    static constexpr double ROW_GAP = 3;
    static constexpr double ADD_SCROLL_DURATION = 0.5;

    ReportsView(double width, double height, EventData data = {});
    ~ReportsView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<ReportsView, BaseView>();
    }

    // What the rows are drawn with; set before entries are shown.
    void setRowContext(std::shared_ptr<const ReportRowContext> context) { context_ = std::move(context); }

    void setReports(const std::vector<ReportPtr>& reports);
    void addReport(const ReportPtr& report);
    void removeAllMessages();

    theme::CustomList& list() const { return *list_; }
    std::size_t reportCount() const;

private:
    theme::CustomList* list_ = nullptr;
    std::shared_ptr<ui::ListCollection> collection_;
    std::shared_ptr<const ReportRowContext> context_;
};

}  // namespace qx::table::scene
