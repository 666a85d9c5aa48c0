/*
 * Shows tables as a tiled list of reused rows and announces an EnterTableEvent when one is
 * triggered. tables_ is what the list displays, and rows_ is the vector every living row joins, so
 * setTables can detach them all from their tables before the collection changes. The list and the
 * no-results label take turns: showNoResults parks the list in spareList_, and showList puts it
 * back. Tables may be set before addList, which picks up whatever collection is current.
 */
#include "lobby/view/quick/PopupGameTablesView.h"

#include <algorithm>

#include "core/locale/ILocaleUtil.h"
#include "lobby/view/quick/EnterTableEvent.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/ListCollection.h"
#include "table/session/table/TableModel.h"
#include "theme/controls/CustomList.h"
#include "theme/popups/ViewEvents.h"

namespace qx::lobby {

// Starting with an empty collection lets the other methods use tables_ before a list or any tables
// exist.
PopupGameTablesView::PopupGameTablesView(const theme::PopupEnvironment& environment)
    : BasePopupView(environment), tables_(ui::ListCollection::of(std::vector<table::TableModel*>{})) {
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
}

// Rows let go of their tables here, while the list and its rows still stand.
PopupGameTablesView::~PopupGameTablesView() {
    removeAllTables();
}

void PopupGameTablesView::addList(RowFactory makeRow) {
    const double gap = environment().shp(GAP_SHP);
    auto list = std::make_unique<theme::CustomList>();
    list->setSize(mainContentWidth(), mainContentHeight());
    list->setPosition(viewPadding(), viewPadding());
    auto layout = std::make_shared<ui::TiledRowsLayout>();
    layout->setGap(gap, gap);
    layout->setRequestedColumnCount(COLUMNS_AMOUNT);
    list->setLayout(layout);
    // Shares the gaps out among the tiles, exactly so for two columns and four rows. Two columns
    // have one gap, so each tile gives up half of it; four rows have three, so each gives up three
    // quarters. With a height of 400 and a gap of 8, a row is 100 - 6 = 94, and 4 * 94 + 3 * 8 =
    // 400.
    const double width = list->contentWidth() / COLUMNS_AMOUNT - gap / 2;
    const double height = list->actualHeight() / ROWS_AMOUNT - gap * 3 / 4;
    // A room lists up to a hundred tables: only the rows in view are made, and reused.
    layout->setTypicalItemSize(width, height);
    layout->setUseVirtualLayout(true);
    GameTableItemRenderer::Environment rowEnvironment{environment().assets, environment().locale,
                                                      environment().stageHeight};
    list_ = &addChildToMain(std::move(list));
    // The formatter is read when a row is made, not when the factory is set, so one supplied after
    // addList still reaches the rows made later.
    list_->setItemRendererFactory([this, makeRow, rowEnvironment, width, height] {
        auto forRow = rowEnvironment;
        forRow.amounts = amounts_;
        auto row = makeRow(forRow, width, height);
        row->joinRows(rows_);
        return std::unique_ptr<ui::IListItemRenderer>(std::move(row));
    });
    // The index is checked against the current collection, since tables_ may have been replaced by
    // a shorter one.
    list_->itemTriggered().connect([this](std::size_t index) {
        if (index < tables_->length()) {
            EnterTableEvent event(*tables_->itemAt(index).get<table::TableModel*>());
            theme::announce(*this, event);
        }
    });
    list_->setListCollection(tables_);
}

// Rows drop their tables first, as they hold plain pointers and listeners on them. Null entries
// and tables with a minimum blind below ROOM_MIN_BLIND are left out; one exactly at the limit
// stays.
void PopupGameTablesView::setTables(const std::vector<table::TableModel*>& tables) {
    for (auto* row : *rows_) {
        row->clearTableModel();
    }
    std::vector<table::TableModel*> shown;
    for (auto* table : tables) {
        if (table && table->minBlind() >= ROOM_MIN_BLIND) {
            shown.push_back(table);
        }
    }
    tables_ = ui::ListCollection::of(std::move(shown));
    if (list_) {
        list_->setListCollection(tables_);
    }
}

// Moves the table to the end of the list and does not drop it: taking A from A, B, C gives B, C,
// A. The match is by id, so another object for the same table will do, and an unknown id changes
// nothing.
void PopupGameTablesView::removeTable(const table::TableModel& table) {
    auto& items = tables_->vector<table::TableModel*>();
    const auto found =
        std::find_if(items.begin(), items.end(), [&](auto* t) { return t->id() == table.id(); });
    if (found == items.end()) {
        return;
    }
    // Copied out before the removal, which invalidates the iterator.
    table::TableModel* moved = *found;
    tables_->removeItemAt(static_cast<std::size_t>(found - items.begin()));
    tables_->addItem(moved);
}

void PopupGameTablesView::removeAllTables() {
    setTables({});
    hideNoResults();
}

void PopupGameTablesView::showList() {
    if (spareList_) {
        addChildToMain(std::move(spareList_));
    }
    hideNoResults();
}

// The spareList_ test makes a second call harmless, since the list is then already off the panel.
// Parking keeps the list and its scroll setup alive for showList, and list_ goes on pointing to
// it.
void PopupGameTablesView::showNoResults() {
    if (list_ && !spareList_) {
        spareList_ = removeChildFromMain(*list_);
    }
    getOrCreateLabel(environment().locale
                         ? environment().locale->getPhrase("popups.quickGame.tables.notFound")
                         : std::string("popups.quickGame.tables.notFound"))
        .setVisible(true);
}

void PopupGameTablesView::hideNoResults() {
    if (noResults_) {
        noResults_->setVisible(false);
    }
}

// The label is made once and then only hidden or shown, but its text is set on each call, so a
// changed language takes effect the next time it is needed.
ui::Label& PopupGameTablesView::getOrCreateLabel(const std::string& text) {
    if (!noResults_) {
        auto label = std::make_unique<ui::Label>();
        label->setStyleName("theme_style_name_label_giant_bold_centered");
        label->setWordWrap(true);
        label->setWidth(mainContentWidth() - 2 * viewPadding());
        label->setLayoutData(centerLayoutData());
        noResults_ = &addChildToMain(std::move(label));
    }
    noResults_->setText(text);
    return *noResults_;
}

std::vector<table::TableModel*> PopupGameTablesView::shownTables() const {
    return tables_->vector<table::TableModel*>();
}

// list_ stays set while the list is parked, so spareList_ is what tells whether it is on the
// panel.
bool PopupGameTablesView::listShown() const {
    return list_ && !spareList_;
}

// Gives null before addList, or when the renderer is of another type.
GameTableItemRenderer* PopupGameTablesView::rowFor(std::size_t index) const {
    return list_ ? dynamic_cast<GameTableItemRenderer*>(list_->rendererForIndex(index)) : nullptr;
}

}  // namespace qx::lobby
