#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qx::table {

// A card read as a value: -1 for a hidden card, else suit * 13 + rank.
class ICardModel {
public:
    virtual ~ICardModel() = default;

    virtual void init(int value) = 0;
    virtual void clear() = 0;
    virtual std::string toString() const = 0;

    virtual int value() const = 0;
    virtual int suit() const = 0;
    virtual int quality() const = 0;
};

// The same contract with the value as a real, for drawable cards of the scene.
class ICard {
public:
    virtual ~ICard() = default;

    virtual void init(int value) = 0;
    virtual void clear() = 0;
    virtual std::string toString() const = 0;

    virtual double value() const = 0;
    virtual int suit() const = 0;
    virtual int quality() const = 0;
};

class CardModel final : public ICardModel {
public:
    static constexpr int EMPTY = -1;
    static constexpr int QUALITY_RATIO = 13;

    CardModel() = default;
    explicit CardModel(int value) { init(value); }

    // No range check: -1 gives suit 0 and quality -1, as integer division does.
    void init(int value) override {
        value_ = value;
        suit_ = value / QUALITY_RATIO;
        quality_ = value % QUALITY_RATIO;
    }
    void clear() override {
        value_ = EMPTY;
        suit_ = 0;
        quality_ = 0;
    }
    std::string toString() const override { return shortText(value_); }

    int value() const override { return value_; }
    int suit() const override { return suit_; }
    int quality() const override { return quality_; }

    // "-1" for a hidden card, else rank text and suit symbol ("T♦"); values outside
    // 0..51 print as their number.
    static std::string shortText(int value);

private:
    int value_ = EMPTY;
    int suit_ = 0;
    int quality_ = 0;
};

// The lists hold the one card model itself, not its contract: the evaluator reads
// every card of every seat, and a final class's value is read in place, with no
// call.
using CardModelPtr = std::shared_ptr<CardModel>;
using CardModelList = std::vector<CardModelPtr>;

}  // namespace qx::table
