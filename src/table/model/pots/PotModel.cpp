/*
 * Stores one pot and converts its player indexes between the comma-separated text of a record and
 * a list. Splitting and joining are exact opposites, which lets compareWithContract compare the
 * record's text with the joined list.
 */
#include "table/model/pots/PotModel.h"

#include "core/utils/StringUtil.h"

namespace qx::table {

PotModel::PotModel(double id, double amount, bool isActive, const std::optional<std::string>& playerIndexes,
                   int currentPlace)
    : id_(id), amount_(amount), isActive_(isActive), currentPlace_(currentPlace) {
    updatePlayerIndexes(playerIndexes);
}

void PotModel::updatePlayerIndexes(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        return;
    }
    // For "2,5" the first comma is at 1, giving "2"; the search resumes at 2, finds no comma and
    // takes the rest, "5". Empty pieces are kept, so "2," gives "2" and "".
    playerIndexes_.clear();
    std::size_t start = 0;
    while (true) {
        const auto comma = text->find(',', start);
        playerIndexes_.push_back(
            text->substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
}

std::string PotModel::joinedIndexes() const {
    std::string text;
    for (std::size_t i = 0; i < playerIndexes_.size(); ++i) {
        text += (i > 0 ? "," : "") + playerIndexes_[i];
    }
    return text;
}

bool PotModel::compareWithContract(const PotContract* record) const {
    // Order matters in the index text: "2,5" and "5,2" count as different.
    return record != nullptr && record->id == id_ && record->amount == amount_ &&
           record->isActive == isActive_ && record->currentPlace == currentPlace_ && record->playerIndexes &&
           *record->playerIndexes == joinedIndexes();
}

std::string PotModel::toString() const {
    return "id: " + StringUtil::numberText(id_) + ", amount: " + StringUtil::numberText(amount_) +
           ", playerIndexes: " + joinedIndexes() + ", isActive: " + (isActive_ ? "true" : "false");
}

}  // namespace qx::table
