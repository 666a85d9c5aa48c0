#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "video/avatar/Footer.h"

namespace qx::video {

// The table avatar's footer: the nickname or the player's last action word, and a
// coloured action strip laid over both while it is shown.
class GameFooter : public Footer {
public:
    static constexpr const char* ACTION_STRIP = "avatar_action_sample";
    // The strip lies over the word, so the word must show through it.
    static constexpr double ACTION_STRIP_ALPHA = 0.55;

    explicit GameFooter(const AvatarEnvironment& environment);
    ~GameFooter() override;

    void setFooterSize(double width, double height) override;
    // The nickname in place of the action word; the remembered tag stays.
    void showNickName();
    // Remembers the tag and shows its phrase in place of the nickname.
    void showActionTextByTag(const std::string& localeTag);
    // Tinted with the 24-bit colour, on top of the labels.
    void showActionView(std::uint32_t color);
    void hideActionView();
    // The phrase of the remembered tag read again (empty without one).
    void updateLocale();
    // Empties both labels; what is shown stays shown.
    void clear() override;

    ui::Label& actionLabel() const { return *action_; }
    scene::Image* actionStrip() const { return stripShown_ ? strip_ : nullptr; }
    const std::optional<std::string>& actionTag() const { return tag_; }

private:
    ui::Label* action_ = nullptr;
    scene::Image* strip_ = nullptr;
    std::unique_ptr<scene::Image> parkedStrip_;
    bool stripShown_ = false;
    std::optional<std::string> tag_;
};

}  // namespace qx::video
