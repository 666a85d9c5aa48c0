/*
 * Declares the tables page, its row renderer and the event that carries a chosen table from a row
 * up to whoever listens on the page. Tables travel as shared pointers from the page's rows through
 * the renderer into the event, so a table stays alive while an event refers to it. The raw control
 * pointers refer to children owned by the display tree.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/inject/StageTree.h"
#include "theme/controls/CustomListItemRenderer.h"
#include "tourney/view/tourneyInfo/TourneyPage.h"

namespace qx::table {
class ITableModel;
}

namespace qx::tourney {

using TourneyTableRow = std::shared_ptr<table::ITableModel>;

// "on_table_triggered" of a row's enter button, bubbling, with the row's table.
class TourneyTableTriggeredEvent final : public events::Event {
public:
    static constexpr const char* ON_TABLE_TRIGGERED = "on_table_triggered";
    explicit TourneyTableTriggeredEvent(TourneyTableRow table)
        : events::Event(ON_TABLE_TRIGGERED, true), table_(std::move(table)) {}
    const TourneyTableRow& table() const { return table_; }
    // The copy shares the same table pointer; the table itself is not duplicated.
    std::unique_ptr<events::Event> clone() const override {
        return std::make_unique<TourneyTableTriggeredEvent>(table_);
    }

private:
    TourneyTableRow table_;
};

class TourneyTablesViewListItemRenderer final : public theme::CustomListItemRenderer,
                                                public events::EventDispatcher {
public:
    TourneyTablesViewListItemRenderer(const theme::PopupEnvironment& environment, double width,
                                      double height);
    const std::string& nameText() const;
    // Dereferenced without a check because the constructor sets enter_ before anyone can call
    // this.
    ui::Button& enterButton() const { return *enter_; }

protected:
    void commitData() override;

private:
    ui::Label* name_ = nullptr;
    ui::Button* enter_ = nullptr;
    // Null while the row has no data; the button's handler tests it before announcing.
    TourneyTableRow table_;
};

// The fourth page: the tourney's tables, each with an enter button.
class TourneyTablesView final : public TourneyPage {
public:
    static constexpr const char* CAPTION = "TourneyTablesView";
    static constexpr int COLUMNS_COUNT = 1;

    TourneyTablesView(double width, double height, EventData data);
    ~TourneyTablesView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<TourneyTablesView, BaseView>();
    }
    // May be called repeatedly: the given rows replace the earlier ones, and an empty vector
    // leaves a list with no rows.
    void setTablesModel(const std::vector<TourneyTableRow>& tables);
    const std::vector<TourneyTableRow>& rows() const { return rows_; }
    // Null until setTablesModel has run once, so callers must check it before use.
    theme::CustomList* list() const { return list_; }

private:
    theme::CustomList* list_ = nullptr;
    std::vector<TourneyTableRow> rows_;
};

}  // namespace qx::tourney
