/*
 * Gives a family of events one class, with name constants to tell them apart and small structs as
 * payloads. BonusEvent adds no state to DataEvent, so listeners must go by the name.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/events/DataEvent.h"
#include "rewards/model/bonus/BonusRecords.h"

namespace qx::rewards {

class ICollectBonusListener;

// The event class of the bonuses, the wheel of fortune and the mini-games.
class BonusEvent : public DataEvent {
public:
    using DataEvent::DataEvent;
    // Clones as BonusEvent, so the copy keeps the class that listeners expect.
    std::unique_ptr<events::Event> clone() const override { return cloneAs<BonusEvent>(); }

    // BonusModel sends this through eventDispatcher(), not on itself.
    static constexpr const char* ON_COLLECT_BONUS = "on_collect_bonus";
    // On the daily model itself.
    static constexpr const char* ON_BONUS_COLLECTED = "on_bonus_collected";
    // Sent on the daily model after its collecting flag is cleared, so a listener can ask for a
    // new collection at once.
    static constexpr const char* ON_BONUS_COLLECT_ERROR = "on_bonus_collect_error";
    static constexpr const char* ON_WHEEL_SPIN = "on_wheel_spin";
    static constexpr const char* ON_WHEEL_SPIN_RESULT = "on_wheel_spin_result";
    static constexpr const char* ON_WHEEL_SPIN_ERROR = "on_wheel_spin_error";
    static constexpr const char* ON_MINI_WHEEL_SPIN = "on_mini_wheel_spin";
    static constexpr const char* ON_MINI_WHEEL_SPIN_RESULT = "on_mini_wheel_spin_result";
    // The text has an "on_" prefix that the constant's name lacks, while LAUNCH_AUTOMATE_RESULT
    // has none in either; use the constants instead of deriving the text.
    static constexpr const char* LAUNCH_AUTOMATE = "on_launch_automate";
    static constexpr const char* GUESS_SUITE = "on_guess_suite";
    static constexpr const char* ON_AUTOMATE_START_SPINNING_COMPLETE = "on_automate_start_spinning_complete";
    static constexpr const char* START_AUTOMATE_SPINNING = "start_automate_spinning";
    static constexpr const char* STOP_AUTOMATE_SPINNING = "stop_automate_spinning";
    static constexpr const char* ON_AUTOMATE_FINISH = "on_automate_finish";
    static constexpr const char* LAUNCH_AUTOMATE_RESULT = "launch_automate_result";
};

// {name, listener} of "on_collect_bonus".
struct CollectBonusData {
    std::string name;
    // Shared ownership lets the handler of the request keep the model alive until the reply
    // arrives.
    std::shared_ptr<ICollectBonusListener> listener;
};

// {wheelType} of "on_wheel_spin".
struct WheelSpinData {
    std::string wheelType;
};

// {sectorId, bonus} of "on_wheel_spin_result".
struct WheelSpinResultData {
    std::int32_t sectorId = 0;
    std::optional<BonusContract> bonus;
};

}  // namespace qx::rewards
