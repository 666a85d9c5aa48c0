#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/scene/Container.h"
#include "table/model/players/IPokerUserService.h"
#include "table/model/records/PotContract.h"
#include "table/model/rewards/RewardModel.h"
#include "table/scene/animation/ITweenFactory.h"
#include "table/scene/chips/ChipsFactory.h"
#include "table/scene/chips/IPlaceView.h"
#include "table/scene/common/ISoundEffects.h"
#include "table/scene/common/SceneEvent.h"

namespace qx::table::scene {

struct WinComboData {
    std::string comboNameTag;
};
using WinComboEvent = SceneEvent<WinComboData>;

// Plays one award group: with shown cards the losers dim and the winners' hands show
// for 2 s first; then chips fly from the pot to the winners, balances are credited and
// the pots leave the plate. Completes 3.5 s after it began.
class RewardBehaviour : public events::EventDispatcher {
public:
    static constexpr const char* WIN_COMBO = "win_combo";
    static constexpr const char* SOUND_WIN = "Sound_Win";
    static constexpr const char* SOUND_CHIPS = "Sound_ChipsMoving";
    static constexpr double GROUP_TIME = 3.5;

    struct Services {
        ChipsFactory& chips;
        ITweenFactory& tweens;
        ISoundEffects* sounds;
    };
    RewardBehaviour(qx::scene::Container& layer, IBoardShowdownView* board, IBankView* bank,
                    qx::scene::Point croupierPoint, Services services);
    ~RewardBehaviour() override { destroy(); }

    // The seat view at an index, or none.
    using PlaceLookup = std::function<IPlaceView*(std::size_t index)>;

    void setUserService(const table::IPokerUserService* users) { users_ = users; }
    void setPlaces(PlaceLookup places) { places_ = std::move(places); }
    void reward(const std::vector<RewardModelPtr>& group, std::function<void()> complete);
    // Nothing of the running group happens any more; the winners' chips go back.
    void clear();
    void destroy();

    // For tests.
    std::size_t lentChips() const { return lent_.size(); }

private:
    void fly(Chip* chip, qx::scene::Point to, double delay, bool lent);
    void setLosers(bool loss);
    void credit();
    IPlaceView* place(std::optional<std::size_t> index) const {
        return index && places_ ? places_(*index) : nullptr;
    }
    void play(const char* sound) {
        if (s_.sounds) {
            s_.sounds->playSound(sound, 0, true);
        }
    }

    qx::scene::Container* layer_;
    IBoardShowdownView* board_;
    IBankView* bank_;
    qx::scene::Point croupier_;
    Services s_;
    const table::IPokerUserService* users_ = nullptr;
    PlaceLookup places_;
    std::vector<RewardModelPtr> group_;
    std::function<void()> complete_;
    std::vector<Chip*> lent_;
    // The fade of a pot without winners outlives clear; it goes only with the behaviour.
    std::vector<Chip*> fading_;
};

// Flies the chip of a refund from the pot plate back to the player's seat.
class RefundChipsBehaviour {
public:
    static constexpr const char* SOUND = "Sound_ChipsMoving";

    RefundChipsBehaviour(IBankView* bank, qx::scene::Container& layer, RewardBehaviour::Services services);
    ~RefundChipsBehaviour() { destroy(); }

    // number (the count of pots) is not used.
    void refund(const PotContract& refund, qx::scene::Point seatPoint, int number = 0);
    // Every refund chip still flying goes back at once.
    void clear();
    void destroy();

    std::size_t flyingChips() const { return flying_.size(); }

private:
    IBankView* bank_;
    qx::scene::Container* layer_;
    RewardBehaviour::Services s_;
    qx::scene::Point seatPoint_;
    std::vector<Chip*> flying_;
};

}  // namespace qx::table::scene
