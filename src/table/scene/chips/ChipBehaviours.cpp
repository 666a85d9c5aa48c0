/*
 * Flies chips between a seat, its stack and the croupier. Each behaviour gets a chip from the
 * stack or the factory, puts it on the flying layer and lets ChipFlight move it. The factory owns
 * the chips, so collected chips and tips are released to it on landing, while a bet's chip stays
 * with the stack.
 */
#include "table/scene/chips/ChipBehaviours.h"

#include "table/model/flow/Duration.h"
#include "table/scene/chips/ChipFlight.h"

namespace qx::table::scene {

void BetBehaviour::bet(double amount, bool animate) {
    // A chip the stack already has is reused with the new amount, so a raise needs no second chip.
    Chip* chip = f_.stack.getChips();
    if (chip) {
        chip->setAmount(amount);
    } else {
        chip = f_.factory.getChip(amount);
    }
    last_ = chip;
    if (!animate) {
        f_.stack.addChips(chip, false);
        return;
    }
    chip->addTo(f_.layer);
    // The stack gets the chip before the flight starts; showChips follows on landing.
    f_.stack.addChips(chip, true);
    ChipFlight flight;
    flight.from = f_.from;
    // The end is the chip's place inside the stack: a stack at 100, 200 with its chip at 5, -3
    // gives 105, 197.
    flight.to = f_.stackChipPoint(f_.to);
    flight.fromAlpha = 0;
    flight.duration = Duration::CHIP_FLY_FROM_PLAYER_TO_BET_CONTAINER;
    flight.onStart = [this] { f_.play(SOUND); };
    flight.onComplete = [this] { f_.stack.showChips(); };
    flight.start(f_.tweens, *chip);
}

void BetBehaviour::clear() {
    // The last bet's chip only while it is still this seat's: held by the stack (in it
    // or flying to it) or flying on the layer. Once given back, the factory may have
    // lent it to somebody else.
    if (last_ && f_.stack.chip() == last_) {
        f_.factory.releaseChip(f_.stack.getChips());
    } else if (last_ && last_->view().parent() == &f_.layer) {
        f_.factory.releaseChip(last_);
    }
    last_ = nullptr;
}

void CollectBehaviour::collect(std::function<void()> callback) {
    callback_ = std::move(callback);
    // Taken out of the stack first, so the flight alone holds the chip until it is released.
    Chip* chip = f_.stack.takeChips();
    if (!chip) {
        return;
    }
    chip->addTo(f_.layer);
    ChipFlight flight;
    flight.from = f_.stackChipPoint(f_.from);
    flight.to = f_.to;
    flight.toAlpha = 0;
    flight.duration = Duration::CHIP_FLY_FROM_PLAYER_TO_CROUPIER;
    flight.onStart = [this] { f_.play(SOUND); };
    flight.onComplete = [this, chip] {
        f_.factory.releaseChip(chip);
        // Moved out before the call, so done can start another collect with its own callback.
        if (auto done = std::move(callback_)) {
            done();
        }
    };
    flight.start(f_.tweens, *chip);
}

void TipsBehaviour::tips(double amount) {
    Chip* chip = f_.factory.getChip(amount);
    chip->addTo(f_.layer);
    ChipFlight flight;
    flight.from = f_.from;
    flight.to = f_.stackChipPoint(f_.to);
    flight.fromAlpha = 0;
    flight.duration = Duration::SEND_TIPS_PLAYER_TO_CROUPIER;
    flight.onStart = [this] { f_.play(SOUND); };
    // Each flight captures its own chip, which is why several tips can overlap.
    flight.onComplete = [this, chip] { f_.factory.releaseChip(chip); };
    flight.start(f_.tweens, *chip);
}

}  // namespace qx::table::scene
