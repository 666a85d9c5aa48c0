/*
 * Keeps a receiver and shows him as a chip whose width follows from its content. setReceiver()
 * fills the label, setHeight() sizes the close mark and the delimiter, and draw() adds up the
 * width and places the three children. The height has to be set before the pass, since the close
 * mark's width comes from it.
 */
#include "chat/view/components/ChatReceiverItem.h"

#include "core/utils/StringUtil.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "theme/ThemeConstants.h"

namespace qx::chat {

namespace {
constexpr double kLeftSpacing = theme::shp(2);
constexpr double kRightSpacing = theme::shp(1);
constexpr double kNickGap = theme::shp(1);
constexpr double kDelimiterGap = theme::shp(0.5);
constexpr double kDelimiterWidth = theme::shp(0.3);
constexpr double kCloseShare = 0.7;
}  // namespace

ChatReceiverItem::ChatReceiverItem(const ui::IAssetManager& assets) {
    setBackgroundSkin(assets.getScale9Image("ChatReceiverItem_bg"));
    nickname_ = &addChild(std::make_unique<ui::Label>());
    delimiter_ = &addChild(std::make_unique<scene::Image>(assets.getTexture("topLobby_delimiter")));
    close_ = &addChild(std::make_unique<scene::Image>(assets.getTexture("ChatReceiverItem_closeBtn")));
    delimiter_->setWidth(kDelimiterWidth);
}

void ChatReceiverItem::setReceiver(std::optional<UserBasicContract> user) {
    receiver_ = std::move(user);
    if (!receiver_) {
        nickname_->setText("");
        return;
    }
    // Only the label is cut; receiver_ keeps the whole nickname.
    nickname_->setText(truncate(receiver_->nickName, NICKNAME_CHARS));
    markStale(ui::Aspect::Size);
}

void ChatReceiverItem::setHeight(double h) {
    // The mark is square: in a chip 40 high it is 28 by 28, with 6 left above and below once
    // centred.
    close_->setSize(h * kCloseShare, h * kCloseShare);
    delimiter_->setHeight(h);
    LayoutGroup::setHeight(h);
}

void ChatReceiverItem::draw() {
    LayoutGroup::draw();
    nickname_->validate();
    // Sized in the pass, once the close mark has the height's share; none keeps the width.
    if (receiver_) {
        // The sum holds the same parts and gaps as the positions below, so a new one has to go
        // into both.
        width_ = nickname_->actualWidth() + close_->width() + delimiter_->width() + kNickGap + kDelimiterGap +
                 kLeftSpacing + kRightSpacing;
    }
    saveMeasurements(width_, actualHeight());
    const double h = actualHeight();
    // Each x builds on the part before it, so the nickname has to be placed first and the close
    // mark last.
    nickname_->setPosition(kLeftSpacing, (h - nickname_->actualHeight()) / 2);
    delimiter_->setPosition(nickname_->x() + nickname_->actualWidth() + kNickGap,
                            (h - delimiter_->height()) / 2);
    close_->setPosition(delimiter_->x() + delimiter_->width() + kDelimiterGap, (h - close_->height()) / 2);
}

}  // namespace qx::chat
