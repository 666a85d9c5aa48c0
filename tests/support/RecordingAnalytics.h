#pragma once

#include <string>
#include <vector>

#include "device/Analytics.h"

namespace qx::testing {

// An analytics tracker that keeps the names of the events it is given.
class RecordingAnalytics final : public device::IAnalyticsTracker {
public:
    void init() override {}
    void trackAppLaunch() override {}
    void setAppUserId(const std::string&) override {}
    void setCurrentLevel(int) override {}
    void logEventWith(const std::string& name, const device::AnalyticsParams&) override {
        events.push_back(name);
    }
    void setUserProperty(const std::string&, const std::string&) override {}
    void setIsEnabled(bool) override {}
    std::string name() const override { return "RecordingAnalytics"; }
    std::vector<std::string> events;
};

}  // namespace qx::testing
