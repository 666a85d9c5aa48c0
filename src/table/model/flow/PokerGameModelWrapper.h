#pragma once

#include <memory>

#include "base/Model.h"
#include "table/model/game/PokerGameModel.h"

namespace qx::table {

// Holds the current table's game model, and announces each new one with
// "init_new_game" on the application-wide dispatcher.
class PokerGameModelWrapper : public Model {
public:
    using Model::Model;

    const PokerGameModelPtr& pokerGameModel() const { return pokerGameModel_; }
    void setPokerGameModel(PokerGameModelPtr model);

private:
    PokerGameModelPtr pokerGameModel_;
};

}  // namespace qx::table
