#pragma once

#include <string>

#include "platform/scene/Container.h"
#include "platform/ui/UiFwd.h"

namespace qx::notifications {

// The message button's badge: the number of notifications up to 99, or a letter when
// someone wrote in the table chat. Empty at the start and for 0.
class CountIndicator final : public scene::Container {
public:
    static constexpr int VISIBLE_LIMIT = 99;
    static constexpr double CIRCLE_SHP = 5;
    static constexpr const char* CIRCLE = "buttons_message_notify";
    static constexpr const char* LETTER = "notificationLetter";
    static constexpr const char* LABEL_STYLE = "theme_style_name_label_middle_centered";

    CountIndicator(const ui::IAssetManager* assets, double stageHeight);

    void setNotifications(int count);
    void setLetter();

    // What it shows: the count's text, or empty; whether the letter shows.
    const std::string& countText() const;
    bool showsLetter() const { return letter_ != nullptr; }
    double circleSize() const { return size_; }

private:
    void clearBadge();

    const ui::IAssetManager* assets_;
    double size_;
    ui::Label* label_ = nullptr;
    scene::Node* circle_ = nullptr;
    scene::Node* letter_ = nullptr;
};

}  // namespace qx::notifications
