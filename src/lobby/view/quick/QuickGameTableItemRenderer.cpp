/*
 * Fills a cash table's row in the quick-game list. The constructor builds the labels once, and
 * commitData then writes the current table's values into them each time the row gets new data.
 */
#include "lobby/view/quick/QuickGameTableItemRenderer.h"

#include "lobby/view/quick/TableTypeGroup.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "table/session/table/TableModel.h"

namespace qx::lobby {

QuickGameTableItemRenderer::QuickGameTableItemRenderer(const Environment& environment, double width,
                                                       double height)
    : GameTableItemRenderer(environment, width, height) {
    topRightGroup_->addChild(getParticipantsGroup());
    auto& blinds = makeDataLabel();
    blindsLabel_ = &blinds;
    addStatsItem(blinds, text("popups.quickGame.tables.blinds"));
    addDepositLabel();
    // The strip and participants sit at the band's right edge.
    topRightGroup_->validate();
    // The x is counted back from the row's right edge and needs the group's measured width, hence
    // the validate call first. With a row 300 wide, a group 80 wide and a margin of 6, x is 214.
    topRightGroup_->setPosition(width - topRightGroup_->width() - shp(1.5), shp(0.5));
}

QuickGameTableItemRenderer::~QuickGameTableItemRenderer() = default;

void QuickGameTableItemRenderer::setBlinds(int minBlind) {
    // The big blind is twice the small one: 50 gives the amounts 50 and 100. Multiplying by 2.0
    // works in double, so a large int cannot overflow.
    blindsLabel_->setText(amount(minBlind) + "/" + amount(2.0 * minBlind));
}

const std::string& QuickGameTableItemRenderer::blindsText() const {
    return blindsLabel_->text();
}

void QuickGameTableItemRenderer::commitData() {
    // The row's data holds a pointer to the table, so both the lookup and the pointer found are
    // checked; on either null the row keeps its previous texts.
    auto* const* table = data().get<table::TableModel*>();
    if (!table || !*table) {
        return;
    }
    bindTable(*table);
    setName((*table)->name());
    setBlinds((*table)->minBlind());
    setDeposit((*table)->minDeposit(), (*table)->maxDeposit());
    setParticipants((*table)->usersCount(), (*table)->placesCount());
    setTypeIcons();
}

}  // namespace qx::lobby
