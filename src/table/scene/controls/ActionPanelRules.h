#pragma once

#include <algorithm>

namespace qx::table::scene {

// What the action panel offers on a turn, as a pure function of the round's numbers:
// B the biggest bet of the round, b the own bet in it, S the own balance at the
// table, L the last raise (0 or less: nobody has bet), BB the big blind.
struct BettingRound {
    double B = 0, b = 0, S = 0, L = 0, BB = 0;
};

// Which text a button reads, before the amount (when there is one) is added.
enum class ActionLabel { Check, Call, AllIn, Raise, Bet };

struct CheckCallOffer {
    double amount = 0;  // what a tap sends
    ActionLabel label = ActionLabel::Check;
    bool showAmount = false;
};

struct BetRaiseOffer {
    bool enabled = false;
    double minimum = 0;      // M: the least a tap puts in
    double minBet = 0;       // the slider's lower end
    double maxBet = 0;       // the slider's upper end
    double shownAmount = 0;  // the amount on the label (a raise reads the total bet)
    ActionLabel label = ActionLabel::Raise;
    bool showAmount = false;
};

// The Bet/Raise button's text for an amount chosen on the slider.
struct SliderLabel {
    ActionLabel label = ActionLabel::Bet;
    double shownAmount = 0;
};

struct ActionPanelRules {
    // Pre-actions as positions in the row.
    static constexpr int AUTO_ACTION_CHECK_FOLD = 0;
    static constexpr int AUTO_ACTION_CHECK_CALL_ALLIN = 1;
    static constexpr int AUTO_ACTION_CALL_ANY_CHECK = 2;

    static CheckCallOffer checkCall(const BettingRound& r) {
        if (r.B <= r.b) {
            return {0, ActionLabel::Check, false};
        }
        if (!(r.S > r.B - r.b)) {
            return {r.S, ActionLabel::AllIn, true};
        }
        return {r.B - r.b, ActionLabel::Call, true};
    }

    // As the button reads before the drag: facing a bet it is a raise to the total bet;
    // the whole balance is the all-in, whatever was bet before.
    static SliderLabel sliderLabel(const BettingRound& r, double value) {
        if (!(value < r.S)) {
            return {ActionLabel::AllIn, r.S};
        }
        if (r.L > 0) {
            return {ActionLabel::Raise, value + r.b};
        }
        return {ActionLabel::Bet, value};
    }

    static BetRaiseOffer betRaise(const BettingRound& r) {
        BetRaiseOffer o;
        o.maxBet = r.S;
        if (!(r.S > r.B - r.b)) {
            o.enabled = false;
            o.label = ActionLabel::Raise;
            o.minimum = r.BB;
            o.minBet = std::min(o.minimum, r.S);
            return o;
        }
        o.enabled = true;
        if (r.L > 0) {
            if (r.L < r.BB) {
                o.minimum = r.BB;
            } else if (r.B > r.BB) {
                o.minimum = r.B + r.L - r.b;
            } else {
                o.minimum = 2 * r.B - r.b;
            }
            o.minimum = std::min(o.minimum, r.S);
            o.label = ActionLabel::Raise;
            o.shownAmount = o.minimum + r.b;
        } else {
            o.minimum = r.BB;
            o.label = ActionLabel::Bet;
        }
        o.minBet = std::min(o.minimum, r.S);
        if (r.L <= 0) {
            o.shownAmount = o.minBet;
        }
        o.showAmount = true;
        return o;
    }

    // Pre-action 1: check, call or all-in.
    static CheckCallOffer checkCallAllIn(const BettingRound& r) {
        // A new round's record can come before the records that clear the last round's
        // bets: an own bet above the biggest one leaves nothing to call.
        if (r.B <= r.b) {
            return {0, ActionLabel::Check, false};
        }
        if (r.B < r.b + r.S) {
            return {r.B - r.b, ActionLabel::Call, true};
        }
        return {r.S, ActionLabel::AllIn, true};
    }

    // What the pre-action selected at the start of the own turn sends; the stored
    // amount of pre-action 1 is the one the player saw.
    static double preActionAmount(int selected, const BettingRound& r, double storedCheckCallAllIn) {
        switch (selected) {
            case AUTO_ACTION_CHECK_FOLD:
                return r.B == r.b ? 0 : -1;
            case AUTO_ACTION_CHECK_CALL_ALLIN:
                return storedCheckCallAllIn;
            default:
                return std::min(r.S, r.B - r.b);
        }
    }
};

}  // namespace qx::table::scene
