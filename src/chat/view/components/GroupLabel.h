#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chat/model/SmileText.h"
#include "chat/view/components/FlowLayout.h"
#include "platform/ui/UiFwd.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace qx::scene {
class Container;
}

namespace qx::chat {

class SmilesDataModel;

// A text with every smiley code drawn as the smiley's picture, cut into pieces that
// flow in rows (wrapping at the maximum width the owner gives).
class GroupLabel : public ui::LayoutGroup {
public:
    static constexpr const char* TEXT_STYLE = "theme_style_name_label_group_label";

    GroupLabel(const SmilesDataModel& smiles, const ui::IAssetManager& assets);

    // A new text rebuilds the pieces and measures the label at once; the same text does nothing.
    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    // "left" or "right"; anything else throws "Invalid align type: " and the value.
    void setAlign(const std::string& align);
    // The side of the square each smiley picture is fitted into, for pictures made from now on.
    void setSmileSize(double size) { smileSize_ = size; }
    double smileSize() const { return smileSize_; }
    const std::vector<SmileTextPiece>& textParse() const { return pieces_; }

private:
    const SmilesDataModel& smiles_;
    const ui::IAssetManager& assets_;
    std::shared_ptr<FlowLayout> flow_;
    std::string text_;
    std::vector<SmileTextPiece> pieces_;
    double smileSize_ = 0;
};

// Adds the sender's name in its style and, after it, the message with its smileys at
// this size: the lines of a message's bubble and of its menu.
std::pair<ui::Label*, GroupLabel*> addSenderLines(scene::Container& owner, const char* nicknameStyle,
                                                  double smileSize, const SmilesDataModel& smiles,
                                                  const ui::IAssetManager& assets);

}  // namespace qx::chat
