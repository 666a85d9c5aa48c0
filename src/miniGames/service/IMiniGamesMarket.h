#pragma once

#include <string>

namespace qx::miniGames {

// The market, opened over the popup on its "chips" or "coins" page when a bet is not
// covered; the run's is the market screen, looked up at the tap.
class IMiniGamesMarket {
public:
    virtual ~IMiniGamesMarket() = default;
    virtual void show(const std::string& page) = 0;
};

}  // namespace qx::miniGames
