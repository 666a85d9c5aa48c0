#pragma once

namespace qx::table {

// The timings every table animation and the hand flow share, in seconds (two
// dividers of the deal schedule excepted). One table so a flight and the wait for
// it never drift apart.
struct Duration {
    // Deal schedule: card j of the player at position i waits i / 10 + 6 j / divider.
    static constexpr double TWO_POCKET_CARDS_DISTRIBUTION_DIVIDER = 15;
    static constexpr double FOUR_POCKET_CARDS_DISTRIBUTION_DIVIDER = 30;

    static constexpr double CARD_FLY_FROM_CROUPIER = 0.4;
    static constexpr double CARD_FLY_FROM_PLAYER_TO_CROUPIER = 1;
    static constexpr double CARD_FLY_FROM_PLAYER_TO_DECK = 1;
    static constexpr double DELAY_CHIP_FLY_FROM_BANK_TO_PLAYER = 0.2;
    static constexpr double CHIP_FLY_FROM_BANK_TO_PLAYER = 1;
    static constexpr double CHIP_FLY_FROM_CROUPIER_TO_BANK = 0.5;
    static constexpr double CHIP_FLY_FROM_PLAYER_TO_CROUPIER = 1;
    static constexpr double CHIP_FLY_FROM_PLAYER_TO_BET_CONTAINER = 0.5;
    static constexpr double REFUND_CHIPS_TO_CROUPIER = 0.8;
    static constexpr double SEND_TIPS_PLAYER_TO_CROUPIER = 1;
    // The whole flip; each half takes half of it.
    static constexpr double OPEN_CARD = 0.4;
    static constexpr double REWARD_CARD_UP = 0.5;
    static constexpr double REWARD_CARD_DOWN = 1.5;
    static constexpr double REWARD_CARD = 2;
    static constexpr double DELAY_BETWEEN_REWARD = 1.5;
    static constexpr double REWARD_CHIP_FLY_DELAY = 2;
};

}  // namespace qx::table
