/*
 * Cuts a text into pieces with parseSmileText() and makes one child for each, a picture or a
 * label, in the order of the text. The FlowLayout set in the constructor then places these
 * children in rows. The smiley size has to be set before the text, because a picture is scaled
 * when it is made.
 */
#include "chat/view/components/GroupLabel.h"

#include <algorithm>
#include <stdexcept>

#include "chat/model/SmilesDataModel.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"

namespace qx::chat {

// The group and flow_ share one layout object, so setAlign() reaches it without setting the layout
// again.
GroupLabel::GroupLabel(const SmilesDataModel& smiles, const ui::IAssetManager& assets)
    : smiles_(smiles), assets_(assets), flow_(std::make_shared<FlowLayout>()) {
    flow_->setGap(2);
    setLayout(flow_);
}

void GroupLabel::setText(const std::string& text) {
    if (text == text_) {
        return;
    }
    removeChildren();
    text_ = text;
    // An empty text is not parsed and leaves the label without children.
    pieces_ = text_.empty() ? std::vector<SmileTextPiece>{} : parseSmileText(smiles_, text_);
    for (const auto& piece : pieces_) {
        if (piece.smile) {
            auto picture =
                std::make_unique<scene::Image>(assets_.getTexture(piece.smile->data().textureName));
            const double w = picture->width(), h = picture->height();
            // The smaller ratio fits the picture and keeps its proportions: at size 24 a picture
            // of 48 by 32 is scaled by 0.5 to 24 by 16. With the default size of 0 it keeps the
            // texture's own size.
            if (w > 0 && h > 0 && smileSize_ > 0) {
                picture->setScale(std::min(smileSize_ / w, smileSize_ / h));
            }
            addChild(std::move(picture));
        } else {
            auto label = std::make_unique<ui::Label>();
            label->setStyleName(TEXT_STYLE);
            label->setText(piece.text);
            addChild(std::move(label)).validate();
        }
    }
    validate();
}

void GroupLabel::setAlign(const std::string& align) {
    if (align == "left") {
        flow_->setAlign(FlowLayout::Align::Left);
    } else if (align == "right") {
        flow_->setAlign(FlowLayout::Align::Right);
    } else {
        // The match is exact, so "Left" throws too; the alignment set before stays.
        throw std::invalid_argument("Invalid align type: " + align);
    }
}

// The owner keeps both children; the returned pointers hold no ownership.
std::pair<ui::Label*, GroupLabel*> addSenderLines(scene::Container& owner, const char* nicknameStyle,
                                                  double smileSize, const SmilesDataModel& smiles,
                                                  const ui::IAssetManager& assets) {
    auto nickname = std::make_unique<ui::Label>();
    nickname->setStyleName(nicknameStyle);
    auto* const name = &owner.addChild(std::move(nickname));
    auto message = std::make_unique<GroupLabel>(smiles, assets);
    message->setSmileSize(smileSize);
    return {name, &owner.addChild(std::move(message))};
}

}  // namespace qx::chat
