#pragma once

// The signed-in player as the lobby's top bar sees it; the lobby backs it with the user
// model, the level service and the avatar.

#include <sigc++/connection.h>

#include <functional>
#include <memory>
#include <string>

namespace qx::scene {
class Node;
}

namespace qx::lobby {

// The experience of the current level (getUserLevelProgress of LevelAndStatusService):
// gained within it and its span; the span is 0 at the highest level.
struct LevelProgress {
    double progress = 0;
    double required = 0;
};

// The signed-in player as the top bar shows it: UserApplicationModel, its profile's
// signals and its levels. Every listener is called after the value changed.
class IOwnPlayer {
public:
    virtual ~IOwnPlayer() = default;
    virtual std::string nickname() const = 0;
    virtual double pokerLevel() const = 0;
    virtual LevelProgress levelProgress() const = 0;
    // getCurrencyAmountById: 0 for a currency the player does not hold.
    virtual double currencyAmount(int currencyId) const = 0;
    virtual sigc::connection addUpdateCurrencyListener(std::function<void(int currencyId)> listener) = 0;
    virtual sigc::connection onExperience(std::function<void()> listener) = 0;
    virtual sigc::connection onPokerLevel(std::function<void()> listener) = 0;
    virtual sigc::connection onNickname(std::function<void()> listener) = 0;
    // The player's Avatar of that side, mediated once it stands; none without a player.
    virtual std::unique_ptr<scene::Node> makeAvatar(double side) = 0;
};

}  // namespace qx::lobby
