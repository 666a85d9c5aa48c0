/*
 * Turns records into models, choosing the class by game type and leaving validation to init.
 */
#include "table/session/table/TableFactory.h"

namespace qx::table {

std::unique_ptr<TableModel> TableFactory::getTableByContract(const TableContract& record) {
    // A misspelt type counts as a tourney too, until TableModel::init rejects it.
    const bool tourney = record.gameType != "REGULAR";
    auto model = tourney && tourneyModel_ ? tourneyModel_() : std::make_unique<TableModel>();
    model->init(record);
    return model;
}

std::vector<std::unique_ptr<TableModel>> TableFactory::getTablesByContract(
    const std::optional<std::vector<TableContract>>& records) {
    std::vector<std::unique_ptr<TableModel>> models;
    if (!records) {
        return models;
    }
    models.reserve(records->size());
    for (const TableContract& record : *records) {
        // One bad record throws out of the loop, and the models already made are freed.
        models.push_back(getTableByContract(record));
    }
    return models;
}

}  // namespace qx::table
