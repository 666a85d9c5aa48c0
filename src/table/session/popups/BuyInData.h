#pragma once

namespace qx::table {

// The data of "on_buy_in": the chips chosen, 0 when the player declined.
struct BuyInData {
    double amount = 0;
};

// What the buy-in popup may be opened with; none reads as closeAfterExpires false.
struct BuyInPopupData {
    // The countdown's end answers 0 and closes the popup (the rebuy's use).
    bool closeAfterExpires = false;
};

}  // namespace qx::table
