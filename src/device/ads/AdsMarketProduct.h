/*
 * Keeps the state of a rewarded-video card and tells listeners when its availability, enabled flag
 * or remaining time changes. The setters go through change(), which emits only on a real
 * difference, and the signals are created when first asked for.
 */
#pragma once

#include <sigc++/signal.h>

#include <memory>

#include "base/market/MarketProductModel.h"

namespace qx::device {

// The rewarded video as a market card; the rewarded-video service keeps its state here.
class AdsMarketProduct final : public app::MarketProductModel {
public:
    // lastViewDateTime starts at the device's time of construction.
    AdsMarketProduct(app::Currency reward, double deviceNowMs)
        : MarketProductModel(reward), lastViewDateTime_(deviceNowMs) {}

    // Changing this time raises no signal, unlike the three properties below.
    double lastViewDateTime() const { return lastViewDateTime_; }
    void setLastViewDateTime(double ms) { lastViewDateTime_ = ms; }

    bool isAvailable() const { return isAvailable_; }
    void setIsAvailable(bool value) { change(isAvailable_, value, availableChange_); }
    bool isEnabled() const { return isEnabled_; }
    void setIsEnabled(bool value) { change(isEnabled_, value, enabledChange_); }
    double timeLeftMilliseconds() const { return timeLeft_; }
    void setTimeLeftMilliseconds(double value) { change(timeLeft_, value, timeLeftChange_); }

    sigc::signal<void()>& enabledChangeSignal() { return made(enabledChange_); }
    sigc::signal<void()>& availableChangeSignal() { return made(availableChange_); }
    sigc::signal<void()>& timeLeftChangeSignal() { return made(timeLeftChange_); }

    // Destroys the signals with their connections, so references obtained earlier become invalid.
    // The setters still store values afterwards, and asking for a signal makes a new one without
    // the old listeners.
    void dispose() {
        enabledChange_.reset();
        availableChange_.reset();
        timeLeftChange_.reset();
    }

private:
    using Signal = std::unique_ptr<sigc::signal<void()>>;
    static sigc::signal<void()>& made(Signal& signal) {
        if (!signal) {
            signal = std::make_unique<sigc::signal<void()>>();
        }
        return *signal;
    }
    template <class T>
    static void change(T& field, T value, const Signal& signal) {
        // Setting true over true emits nothing.
        if (field == value) {
            return;
        }
        // Stored before the emit, so a listener that reads the property gets the new value.
        field = value;
        if (signal) {
            signal->emit();
        }
    }

    double lastViewDateTime_;
    bool isAvailable_ = false;
    bool isEnabled_ = true;
    double timeLeft_ = 0;
    Signal enabledChange_, availableChange_, timeLeftChange_;
};

}  // namespace qx::device
