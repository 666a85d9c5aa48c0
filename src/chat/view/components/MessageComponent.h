#pragma once

#include <string>

#include "platform/ui/UiFwd.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace qx::scene {
class Image;
class Quad;
}  // namespace qx::scene

namespace qx::chat {

class GroupLabel;
class SmilesDataModel;

// A message's bubble: the name line, the text with its smileys and the time, on a
// background that hugs the widest of them, at the left or the right edge.
class MessageComponent : public ui::LayoutGroup {
public:
    static constexpr const char* NICKNAME_STYLE = "theme_style_avatar_nick_name_label_gold";
    static constexpr const char* TIME_STYLE = "theme_style_name_label_small_gold";
    static constexpr double SMILE_SIZE = 20;

    MessageComponent(const SmilesDataModel& smiles, const ui::IAssetManager& assets);

    void setNickName(const std::string& text);
    void setMessage(const std::string& text);
    void setTime(const std::string& text);
    // "left" or "right"; anything else throws "Invalid align type: " and the value.
    void setAlign(const std::string& align);
    const std::string& align() const { return align_; }
    void setNormalState();
    void setDeletedState();
    bool isDeleted() const { return deleted_; }
    void setMaxMessageWidth(double width);
    double padding() const { return padding_; }
    void setPadding(double padding);

    ui::Label& nickname() const { return *nickname_; }
    GroupLabel& message() const { return *message_; }
    ui::Label& time() const { return *time_; }
    // The skin shown now (normal or deleted).
    scene::Node& background() const;

protected:
    void draw() override;

private:
    scene::Image* normal_ = nullptr;
    scene::Quad* deletedSkin_ = nullptr;
    ui::Label* nickname_ = nullptr;
    GroupLabel* message_ = nullptr;
    ui::Label* time_ = nullptr;
    std::string align_;
    double padding_ = 0;
    bool deleted_ = false;
};

}  // namespace qx::chat
