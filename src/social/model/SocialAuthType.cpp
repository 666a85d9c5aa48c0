#include "social/model/SocialAuthType.h"

#include <algorithm>

namespace qx::social {

SocialAuthType::SocialAuthType(std::string name, std::vector<std::string> suitableOS,
                               std::vector<Guard> guards)
    : name_(std::move(name)), suitableOS_(std::move(suitableOS)), guards_(std::move(guards)) {
    if (suitableOS_.empty()) {
        suitableOS_.emplace_back(ANY_OS);
    }
}

bool SocialAuthType::compareOS(const std::string& word) const {
    return std::find(suitableOS_.begin(), suitableOS_.end(), word) != suitableOS_.end();
}

bool SocialAuthType::applyGuards() const {
    return std::all_of(guards_.begin(), guards_.end(), [](const Guard& guard) { return guard(); });
}

}  // namespace qx::social
