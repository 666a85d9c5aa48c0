#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qx::social {

// One offered realm: its name, the platform words it exists on ("*" for every
// platform) and the conditions it needs besides.
class SocialAuthType {
public:
    using Guard = std::function<bool()>;
    static constexpr const char* ANY_OS = "*";

    explicit SocialAuthType(std::string name, std::vector<std::string> suitableOS = {},
                            std::vector<Guard> guards = {});

    const std::string& name() const { return name_; }
    const std::vector<std::string>& suitableOS() const { return suitableOS_; }

    bool compareOS(const std::string& word) const;
    // Asked in order; stops at the first refusal.
    bool applyGuards() const;

private:
    std::string name_;
    std::vector<std::string> suitableOS_;
    std::vector<Guard> guards_;
};

// The data of "show_social_auth_panel".
struct SocialAuthPanelData {
    std::vector<SocialAuthType> authTypes;
};

// The data of "on_user_social_change".
struct SocialChangeData {
    std::string realm;
};

}  // namespace qx::social
