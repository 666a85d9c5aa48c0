#pragma once

#include "platform/inject/ScopedConnection.h"
#include "video/avatar/Avatar.h"
#include "video/avatar/Footer.h"

namespace qx::video {

// An avatar with a footer strip holding the nickname under the picture, and the poker
// level in the picture's lower left corner; the frame surrounds both.
class ExtendedAvatar : public Avatar {
public:
    static constexpr const char* LEVEL_STYLE = "theme_style_name_label_large";
    static constexpr double FOOTER_SHP = 4;
    // The level's inset from the picture's left and bottom edges.
    static constexpr double LEVEL_INSET_SHP = 0.5;

    explicit ExtendedAvatar(const AvatarEnvironment& environment, double avatarWidth = 50,
                            double avatarHeight = 50);
    ~ExtendedAvatar() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<ExtendedAvatar, Avatar>();
    }

    void setNickname(const std::string& text);
    // The level's decimal text; a level not loaded yet (NaN) shows nothing.
    void setPokerLevel(double level);
    void clear() override;
    double fullHeight() const override { return avatarHeight_ + footer_->footerHeight(); }

    Footer& footer() const { return *footer_; }
    ui::Label& levelLabel() const { return *level_; }

protected:
    ExtendedAvatar(const AvatarEnvironment& environment, double avatarWidth, double avatarHeight,
                   std::unique_ptr<Footer> footer, bool framed);
    // The level label against the picture box's lower left corner.
    void placeLevel();

    Footer* footer_ = nullptr;
    ui::Label* level_ = nullptr;
    inject::ScopedConnection levelMeasured_;
};

}  // namespace qx::video
