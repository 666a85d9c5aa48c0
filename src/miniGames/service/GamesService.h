#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "miniGames/model/slot/SlotPlay.h"
#include "miniGames/model/wheel/WheelPlay.h"
#include "server/IResponder.h"

namespace qx::server {
class IGameProvider;
}

namespace qx::miniGames {

// The three mini-game requests of the game provider, one instance for the run. It also
// keeps what outlives a page: which game has a play out (one at a time per game, so a
// second tap sends nothing) and the last answered slot play and wheel spin.
class GamesService {
public:
    enum class Game { Cards, Slot, Wheel };

    // Without a provider (a run without a server) every request fails at once as not connected.
    explicit GamesService(std::shared_ptr<server::IGameProvider> provider);

    void getColorOfCard(std::int32_t betAmount, std::int32_t currencyType, std::int32_t color,
                        std::shared_ptr<server::IResponder> responder, double seconds);
    void getSlotCombination(std::int32_t betAmount, std::int32_t currencyType,
                            std::shared_ptr<server::IResponder> responder, double seconds);
    void miniWheelSpin(std::int32_t betAmount, std::int32_t currencyType,
                       std::shared_ptr<server::IResponder> responder, double seconds);

    // False when a play of the game is out already.
    bool beginPlay(Game game);
    void endPlay(Game game);
    bool isPlaying(Game game) const;

    // A new id for a wheel spin, so that a page hears its own spin only.
    std::uint64_t nextSpinId() { return ++spins_; }

    std::optional<SlotGameLaunchData>& lastSlotGame() { return lastSlot_; }
    std::optional<WheelGameLaunchData>& lastWheelGame() { return lastWheel_; }

private:
    std::shared_ptr<server::IGameProvider> provider_;
    bool playing_[3] = {false, false, false};
    std::optional<SlotGameLaunchData> lastSlot_;
    std::optional<WheelGameLaunchData> lastWheel_;
    std::uint64_t spins_ = 0;
};

}  // namespace qx::miniGames
