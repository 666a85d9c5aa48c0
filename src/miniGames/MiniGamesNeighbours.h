#pragma once

#include <string>

namespace qx::miniGames {

// The market, opened over the popup on its "chips" or "coins" page when a bet is not
// covered; the shell backs it with the real market.
class IMiniGamesMarket {
public:
    virtual ~IMiniGamesMarket() = default;
    virtual void show(const std::string& page) = 0;
};

}  // namespace qx::miniGames
