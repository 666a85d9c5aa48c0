#pragma once

#include <string>

#include "tourney/model/TourneyTableRecords.h"

namespace qx::tourney {

// One player of a tourney as last loaded; place 0 while still in the tourney.
class TourneyPlayer {
public:
    explicit TourneyPlayer(const TourneyPlayerPrize& record)
        : guid_(record.guid.value_or("")),
          nickName_(record.nickName.value_or("")),
          tourneyBalance_(record.tourneyBalance),
          tourneyPlace_(record.tourneyPlace) {}

    const std::string& guid() const { return guid_; }
    const std::string& nickName() const { return nickName_; }
    double tourneyBalance() const { return tourneyBalance_; }
    int tourneyPlace() const { return tourneyPlace_; }

private:
    std::string guid_;
    std::string nickName_;
    double tourneyBalance_;
    int tourneyPlace_;
};

// The icon texture of each tourney kind.
namespace TourneyIconTextureName {
// Throws std::invalid_argument "Invalid tourney type: <kind>" for any other text.
std::string getByType(const std::string& type);
}  // namespace TourneyIconTextureName

}  // namespace qx::tourney
