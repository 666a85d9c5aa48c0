#pragma once

#include <string>
#include <utility>

#include "device/IMobileStatusManager.h"

namespace qx::testing {

// The device's status as a quiet desktop reports it: always online, version 1.0.0, no
// other app's music unless a test turns it on; it counts the visits to the store.
class FakeMobileStatus final : public device::IMobileStatusManager {
public:
    explicit FakeMobileStatus(std::string marketName = "Dev wrap") : marketName_(std::move(marketName)) {}

    bool isNetworkConnected() override { return true; }
    void subscribeOnNetworkState() override {}
    void unsubscribeOnNetworkState() override {}
    bool isMusicActive() override { return musicActive; }
    std::string getFullVersion() override { return "1.0.0"; }
    void visitMarket() override { ++visits; }
    std::string getMarketName() override { return marketName_; }

    bool musicActive = false;
    int visits = 0;

private:
    std::string marketName_;
};

}  // namespace qx::testing
