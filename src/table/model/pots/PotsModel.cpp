/*
 * Keeps the pots of a hand and brings them up to date from server records. Pots are found by id
 * with a linear search, and the update methods change the shared PotModel in place, so whoever
 * holds the same pointer sees the new values. No events are raised by these methods.
 */
#include "table/model/pots/PotsModel.h"

#include <algorithm>

#include "core/errors/Error.h"

namespace qx::table {

PotsModel::PotsModel(logging::LoggerPtr log) : log_(std::move(log)) {}

void PotsModel::addPot(PotModelPtr model) {
    // The model is dereferenced at once, so it must not be null.
    if (hasPotById(model->id())) {
        throw Error("Pot already added");
    }
    // Numbered before it is stored, so the first pot gets 0 and the third gets 2.
    model->setNumber(potsLength());
    pots_.push_back(model);
    log_->debug("add pot: {0}", model->toString());
}

void PotsModel::updatePot(const PotContract& record) {
    // An unknown id is passed over silently; new pots come in through addPot.
    if (const PotModelPtr pot = getPotById(record.id)) {
        pot->updatePlayerIndexes(record.playerIndexes);
        pot->setAmount(record.amount);
        pot->setActive(record.isActive);
        log_->debug("update pot: {0}, contract: {1}", pot->toString(), record);
    }
}

void PotsModel::updateRewardPots(std::span<const PotContract> records) {
    for (const PotContract& record : records) {
        const PotModelPtr pot = getPotById(record.id);
        if (!pot) {
            log_->error("pot model not found: {0}", record);
            continue;
        }
        pot->updatePlayerIndexes(record.playerIndexes);
        pot->setActive(record.isActive);
        pot->setCurrentPlace(record.currentPlace);
    }
}

PotModelPtr PotsModel::getPotById(double id) const {
    for (const PotModelPtr& pot : pots_) {
        if (pot->id() == id) {
            return pot;
        }
    }
    return nullptr;
}

bool PotsModel::updateNeeded(const PotContract& record) const {
    const PotModelPtr pot = getPotById(record.id);
    // False also for an id that is not held, so false alone does not mean the pot is up to date.
    return pot && !pot->compareWithContract(&record);
}

void PotsModel::removePotById(double id) {
    std::erase_if(pots_, [id](const PotModelPtr& pot) { return pot->id() == id; });
}

bool PotsModel::isAtLeastOneRewardPotAvailable() const {
    return std::any_of(pots_.begin(), pots_.end(),
                       [](const PotModelPtr& p) { return !p->playerIndexes().empty(); });
}

bool PotsModel::isAtLeastOneRefundPotToCroupierAvailable() const {
    // A pot without player indexes has no winner to go to. With no pots at all, both this and the
    // reward check are false; with mixed pots, both are true.
    return std::any_of(pots_.begin(), pots_.end(),
                       [](const PotModelPtr& p) { return p->playerIndexes().empty(); });
}

double PotsModel::potsAmount() const {
    double sum = 0;
    for (const PotModelPtr& pot : pots_) {
        sum += pot->amount();
    }
    return sum;
}

}  // namespace qx::table
