#pragma once

#include <string>
#include <vector>

#include "platform/inject/ScopedConnection.h"
#include "platform/scene/Container.h"
#include "platform/ui/UiFwd.h"
#include "video/avatar/AvatarEnvironment.h"

namespace qx::scene {
class Image;
}

namespace qx::video {

// The strip under an avatar's picture: its background and the nickname, centred
// a little above the strip's middle.
class Footer : public scene::Container {
public:
    static constexpr const char* BACKGROUND = "avatar_footer_game_bg";
    static constexpr const char* NICKNAME_STYLE = "theme_style_avatar_nick_name_label";
    // How far above the middle the labels' centres stand, in percent of the stage height.
    static constexpr double LABEL_RISE_SHP = 0.5;

    explicit Footer(const AvatarEnvironment& environment);
    ~Footer() override;

    // The background takes the size; the nickname may be as wide as the strip.
    virtual void setFooterSize(double width, double height);
    double footerWidth() const { return width_; }
    double footerHeight() const { return height_; }
    void setNickname(const std::string& text);
    virtual void clear();

    ui::Label& nicknameLabel() const { return *nickname_; }

protected:
    // Centres a label of the strip, now and whenever its text is measured again.
    void centre(ui::Label& label);
    void place(ui::Label& label) const;

    AvatarEnvironment environment_;
    double width_ = 0, height_ = 0;
    scene::Image* background_ = nullptr;
    ui::Label* nickname_ = nullptr;
    std::vector<ui::Label*> labels_;
    std::vector<inject::ScopedConnection> measures_;
};

}  // namespace qx::video
