#pragma once

#include <sigc++/connection.h>

#include <functional>
#include <string>

namespace qx::table {
class PokerGameModel;
}

// The parts of other features that the seat, rebuy and popup flows call, each under the
// name its feature gives it; adapters over the real ones are in SessionAdapters.h, tests
// use recording fakes.
namespace qx::table {

// The full-screen market (MarketView).
class IMarketView {
public:
    static constexpr const char* CHIPS_PAGE = "chips";
    virtual ~IMarketView() = default;
    virtual void show(const std::string& page) = 0;
};

// The signed-in player's balances (UserApplicationModel).
class IOwnCurrencies {
public:
    static constexpr int CHIPS = 0;
    virtual ~IOwnCurrencies() = default;
    // 0 for a currency the player does not hold.
    virtual double getCurrencyAmountById(int currencyId) const = 0;
    // Called with the currency id at every accepted update of a balance.
    virtual sigc::connection addUpdateCurrencyListener(std::function<void(int currencyId)> listener) = 0;
};

// The setting "rebuy_on" (SettingsManager): stored and announced only when it changes.
class IRebuySetting {
public:
    virtual ~IRebuySetting() = default;
    virtual bool rebuyOn() const = 0;
    virtual void setRebuyOn(bool value) = 0;
};

// The tourneys' guard of a seat-taking (TakePlaceIsTourneyComingGuard): refuses, and
// shows the coming tourney, when the player's sit-and-go starts within 5 seconds.
class ITakePlaceIsTourneyComingGuard {
public:
    virtual ~ITakePlaceIsTourneyComingGuard() = default;
    virtual bool approve() = 0;
};

// The join's camera guard (NeedCameraGuard): at a video table the camera must be
// available, else it prompts and refuses.
class INeedCameraGuard {
public:
    virtual ~INeedCameraGuard() = default;
    virtual bool approve(const PokerGameModel& model) = 0;
};

}  // namespace qx::table
