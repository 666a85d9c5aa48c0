/*
 * Plays the award of a pot and the refund of a bet as chip flights timed by the tween factory. An
 * award starts in reward, which sends its chips off through fly and books two delayed calls under
 * this: one credits the balances and empties the pots, the other ends the group and reports
 * completion. Chips are borrowed from the factory and listed until they land, so that clear and
 * destroy can hand back the ones still in the air. A new award or clear drops the running one
 * without calling its completion.
 */
#include "table/scene/chips/RewardBehaviour.h"

#include <algorithm>

#include "table/model/flow/Duration.h"
#include "table/scene/chips/ChipFlight.h"
#include "table/scene/chips/StackOfChips.h"

namespace qx::table::scene {

RewardBehaviour::RewardBehaviour(qx::scene::Container& layer, IBoardShowdownView* board, IBankView* bank,
                                 qx::scene::Point croupierPoint, Services services)
    : layer_(&layer), board_(board), bank_(bank), croupier_(croupierPoint), s_(services) {}

// An empty group, or one whose first entry is null, returns before clear, so a running group goes
// on and complete is not called. The first model alone sets the amount, the delay and the winners;
// the other entries count in setLosers and credit.
void RewardBehaviour::reward(const std::vector<RewardModelPtr>& group, std::function<void()> complete) {
    if (group.empty() || !group.front()) {
        return;
    }
    // Comes before the new state is stored, since clear empties group_ and complete_ and would
    // wipe it.
    clear();
    group_ = group;
    complete_ = std::move(complete);
    const auto& first = *group_.front();
    const double amount = first.potModel() ? first.potModel()->amount() : 0;
    double delay =
        first.isShowCards() && !first.allOpponentsFoldAtShowDown() ? Duration::REWARD_CHIP_FLY_DELAY : 0;

    // Without winners the flight starts and ends at the croupier point, so the chip fades on the
    // spot.
    if (first.winners().empty()) {
        delay = 0;
        Chip* chip = s_.chips.getChip(amount);
        fading_.push_back(chip);
        fly(chip, croupier_, 0, false);
    }
    for (const auto& winner : first.winners()) {
        Chip* chip = s_.chips.getChip(amount);
        lent_.push_back(chip);
        auto* seat = place(winner->placeIndex());
        // Only a group with shown cards has a delay. The losers stay dimmed until the first flight
        // starts, where onStart lifts it again.
        if (delay > 0) {
            setLosers(true);
            if (seat) {
                seat->showdown(winner->handCards(), winner->comboCards());
                if (board_) {
                    board_->showdown(winner->handCards(), winner->comboCards());
                }
            }
            WinComboEvent event(WIN_COMBO, {winner->comboNameTag()});
            dispatchEvent(event);
            const auto& player = winner->pokerPlayerModel();
            if (users_ && player && users_->isApplicationGlobalUserId(player->globalUserId()) &&
                !winner->comboCards().empty()) {
                play(SOUND_WIN);
            }
        }
        fly(chip, seat ? seat->seatPoint() : croupier_, delay, true);
    }
    // Balances change as the chips leave, not as they land. With shown cards that is 2 s in, and
    // the group ends at 3.5 s; both times count from the start of reward.
    s_.tweens.delayedCall(
        delay, [this] { credit(); }, this);
    s_.tweens.delayedCall(
        GROUP_TIME,
        [this] {
            // The callback is moved out because clear sets complete_ to null. It runs after clear,
            // so it can start the next group through reward without having that state wiped.
            auto done = std::move(complete_);
            clear();
            if (done) {
                done();
            }
        },
        this);
}

void RewardBehaviour::fly(Chip* chip, qx::scene::Point to, double delay, bool lent) {
    ChipFlight flight;
    flight.from = croupier_;
    flight.to = to;
    flight.toAlpha = 0;
    flight.duration = Duration::CHIP_FLY_FROM_BANK_TO_PLAYER;
    flight.delay = delay;
    // A flight that starts when group_ is already empty neither joins the layer nor sounds.
    flight.onStart = [this, chip] {
        setLosers(false);
        if (!group_.empty() && layer_) {
            chip->addTo(*layer_);
            play(SOUND_CHIPS);
        }
    };
    flight.onComplete = [this, chip, lent] {
        // The chip leaves its list before it is released, so a later clear or destroy can't
        // release it a second time.
        std::erase(lent ? lent_ : fading_, chip);
        s_.chips.releaseChip(chip);
    };
    flight.start(s_.tweens, *chip);
}

void RewardBehaviour::setLosers(bool loss) {
    for (const auto& award : group_) {
        for (const auto index : award->loserPlaceIndexes()) {
            if (auto* loser = place(index)) {
                loser->setLossState(loss);
            }
        }
    }
}

void RewardBehaviour::credit() {
    for (const auto& award : group_) {
        award->updatePlayersBalance();
        if (bank_ && award->potModel()) {
            bank_->takeChips(award->potModel()->number());
        }
    }
}

// Both delayed calls were booked with this as their key, so one kill stops the crediting and the
// completion together.
void RewardBehaviour::clear() {
    s_.tweens.killDelayedCall(this);
    s_.chips.releaseChips(lent_);
    group_.clear();
    complete_ = nullptr;
}

void RewardBehaviour::destroy() {
    removeAllListeners();
    clear();
    s_.chips.releaseChips(fading_);
    board_ = nullptr;
    bank_ = nullptr;
}

RefundChipsBehaviour::RefundChipsBehaviour(IBankView* bank, qx::scene::Container& layer,
                                           RewardBehaviour::Services services)
    : bank_(bank), layer_(&layer), s_(services) {}

void RefundChipsBehaviour::refund(const PotContract& refund, qx::scene::Point seatPoint, int /*number*/) {
    if (!layer_) {
        return;
    }
    seatPoint_ = seatPoint;
    qx::scene::Point start{0, 0};
    if (auto* stack = bank_ ? bank_->getChips() : nullptr) {
        // The chip's offset in the stack is added to the stack's own position. A right-aligned
        // stack at (100, 50), 56 wide and 20 high, gives (156, 60). Without a stack the flight
        // starts at (0, 0).
        start = {stack->x() + stack->chipX(), stack->y() + stack->chipY()};
    }
    Chip* chip = s_.chips.getChip(refund.amount);
    flying_.push_back(chip);
    // Unlike an award chip, this one is placed before the flight's delay runs, so it is seen
    // resting at the plate first.
    chip->addTo(*layer_);
    chip->view().setPosition(start.x, start.y);
    chip->view().setAlpha(1);
    if (s_.sounds) {
        s_.sounds->playSound(SOUND, 0, true);
    }
    ChipFlight flight;
    flight.from = start;
    flight.to = seatPoint;
    flight.toAlpha = 0;
    flight.duration = Duration::CHIP_FLY_FROM_BANK_TO_PLAYER;
    flight.delay = Duration::DELAY_CHIP_FLY_FROM_BANK_TO_PLAYER;
    flight.onComplete = [this, chip] {
        std::erase(flying_, chip);
        s_.chips.releaseChip(chip);
    };
    flight.start(s_.tweens, *chip);
}

void RefundChipsBehaviour::clear() {
    s_.chips.releaseChips(flying_);
    seatPoint_ = {};
}

// With layer_ null, a later refund returns at its first check.
void RefundChipsBehaviour::destroy() {
    clear();
    bank_ = nullptr;
    layer_ = nullptr;
}

}  // namespace qx::table::scene
