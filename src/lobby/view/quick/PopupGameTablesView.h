/*
 * Declares the base for popups that list tables, which a derived view completes by passing addList
 * a factory for its own kind of row. Tables come in through setTables as plain pointers, so they
 * have to outlive their stay in the list. The list, the no-results label and the formatter start
 * as null, so the order of calls matters: list() has no meaning until the list is set.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lobby/view/quick/GameTableItemRenderer.h"
#include "theme/popups/BasePopupView.h"

namespace qx::format {
class NumberFormatterUtil;
}
namespace qx::table {
class TableModel;
}
namespace qx::theme {
class CustomList;
}
namespace qx::ui {
class Label;
class ListCollection;
}  // namespace qx::ui

namespace qx::lobby {

// The base list popup: the tables two to a line, four lines at once.
class PopupGameTablesView : public theme::BasePopupView {
public:
    static constexpr double WIDTH_SHP = 132;
    static constexpr double HEIGHT_SHP = 95;
    static constexpr int COLUMNS_AMOUNT = 2;
    static constexpr int ROWS_AMOUNT = 4;
    static constexpr double GAP_SHP = 2;
    static constexpr int ROOM_MIN_BLIND = 50;

    explicit PopupGameTablesView(const theme::PopupEnvironment& environment);
    ~PopupGameTablesView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupGameTablesView, theme::BasePopupView, theme::BasePopup>();
    }

    // Takes no ownership: PopupQuickGameTablesViewMediator passes tables held by the room and
    // calls removeAllTables() before the room drops them.
    void setTables(const std::vector<table::TableModel*>& tables);
    void removeTable(const table::TableModel& table);
    void removeAllTables();
    void showList();
    void showNoResults();
    void hideNoResults();
    ui::Label& getOrCreateLabel(const std::string& text);
    // The run's amount formatter, for the rows made from now on.
    void setAmounts(format::NumberFormatterUtil* amounts) { amounts_ = amounts; }

    // Dereferences list_ without a check, so it may be called only once the list exists.
    theme::CustomList& list() const { return *list_; }
    std::vector<table::TableModel*> shownTables() const;
    bool listShown() const;
    GameTableItemRenderer* rowFor(std::size_t index) const;

protected:
    using RowFactory = std::function<std::unique_ptr<GameTableItemRenderer>(
        const GameTableItemRenderer::Environment&, double width, double height)>;
    // The factory decides the row type; a derived constructor passes it, as
    // PopupQuickGameTablesView does.
    void addList(RowFactory makeRow);

private:
    theme::CustomList* list_ = nullptr;
    std::unique_ptr<scene::Node> spareList_;
    std::shared_ptr<ui::ListCollection> tables_;
    ui::Label* noResults_ = nullptr;
    format::NumberFormatterUtil* amounts_ = nullptr;
    // Created with the view, so it is usable before any list exists; the vector holds plain
    // pointers and doesn't own the rows.
    std::shared_ptr<std::vector<GameTableItemRenderer*>> rows_ =
        std::make_shared<std::vector<GameTableItemRenderer*>>();
};

}  // namespace qx::lobby
