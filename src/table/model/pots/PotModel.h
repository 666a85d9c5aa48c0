#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "table/model/records/PotContract.h"

namespace qx::table {

// One pot of the hand as the table shows it, in the bank of its `number`.
class PotModel {
public:
    PotModel(double id, double amount, bool isActive, const std::optional<std::string>& playerIndexes,
             int currentPlace);

    double id() const { return id_; }
    int number() const { return number_; }
    void setNumber(int number) { number_ = number; }
    double amount() const { return amount_; }
    void setAmount(double amount) { amount_ = amount; }
    bool isActive() const { return isActive_; }
    void setActive(bool active) { isActive_ = active; }
    int currentPlace() const { return currentPlace_; }
    void setCurrentPlace(int place) { currentPlace_ = place; }
    // The seat indexes as texts; at the end of a hand the winners.
    const std::vector<std::string>& playerIndexes() const { return playerIndexes_; }

    // A non-empty text replaces the list; an absent or empty one leaves it.
    void updatePlayerIndexes(const std::optional<std::string>& text);
    // Same id, amount, active flag, place and index text (an absent text never matches).
    bool compareWithContract(const PotContract* record) const;
    std::string joinedIndexes() const;
    // "id: 1, amount: 100, playerIndexes: 2,5, isActive: false"
    std::string toString() const;

private:
    double id_;
    int number_ = 0;
    double amount_;
    std::vector<std::string> playerIndexes_;
    bool isActive_;
    int currentPlace_;
};

using PotModelPtr = std::shared_ptr<PotModel>;
using PotModelList = std::vector<PotModelPtr>;

class IPotsFactory {
public:
    virtual ~IPotsFactory() = default;
    virtual PotModelPtr createPotModelFromContract(const PotContract& record) = 0;
};

class PotsFactory final : public IPotsFactory {
public:
    PotModelPtr createPotModelFromContract(const PotContract& record) override {
        return std::make_shared<PotModel>(record.id, record.amount, record.isActive, record.playerIndexes,
                                          record.currentPlace);
    }
};

}  // namespace qx::table
