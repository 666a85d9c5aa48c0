#pragma once

namespace qx::app {

// An amount of one of the game's currencies.
class Currency {
public:
    static constexpr int CHIPS = 0;
    static constexpr int COINS = 3;

    Currency() = default;
    Currency(int id, double amount) : id_(id), amount_(amount) {}

    int id() const { return id_; }
    double amount() const { return amount_; }
    void setAmount(double amount) { amount_ = amount; }

private:
    int id_ = CHIPS;
    double amount_ = 0;
};

}  // namespace qx::app
