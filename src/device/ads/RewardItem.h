/*
 * Carries what a provider reports for one rewarded view, a type name and a whole amount, with read
 * access only to either field.
 */
#pragma once

#include <cstdint>
#include <string>

namespace qx::device {

// The reward of one view.
class RewardItem {
public:
    RewardItem(std::string rewardType, std::int32_t rewardAmount)
        : rewardType_(std::move(rewardType)), rewardAmount_(rewardAmount) {}

    const std::string& rewardType() const { return rewardType_; }
    std::int32_t rewardAmount() const { return rewardAmount_; }

private:
    std::string rewardType_;
    std::int32_t rewardAmount_;
};

}  // namespace qx::device
