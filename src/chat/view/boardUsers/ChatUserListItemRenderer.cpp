/*
 * Draws one row of the chat users list and reports taps on it. The constructor creates the row's
 * parts once; commitData() then fills them from the row's current user, and draw() places them by
 * the row's actual size. The user kept by commitData() is also the one a tap sends out, so a row
 * given new data reports its new user.
 */
#include "chat/view/boardUsers/ChatUserListItemRenderer.h"

#include <algorithm>

#include "chat/model/UserChatModel.h"
#include "platform/scene/Gestures.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "theme/ThemeConstants.h"

namespace qx::chat {

namespace {
// The icon's largest share of the row's width and of its height.
constexpr double kIconShare = 0.8;
constexpr double kIconInset = theme::shp(1);
constexpr double kNickGap = theme::shp(1.5);
constexpr double kLine = theme::shp(0.5);
constexpr double kLineInset = theme::shp(1.5);
}  // namespace

ChatUserListItemRenderer::ChatUserListItemRenderer(const ui::IAssetManager& assets,
                                                   runtime::IRuntime& runtime, double width, double height) {
    setSize(width, height);
    // Children added later are drawn above earlier ones, so both backgrounds come before the icon,
    // the nickname and the line.
    normalBg_ = &addChild(std::make_unique<scene::Quad>(width, height, scene::Color::transparent()));
    auto selected = assets.getScale9Image("privateChat_selectedItemBg");
    selected->setSize(width, height);
    selected->setVisible(false);
    selectedBg_ = &addChild(std::move(selected));
    icon_ = &addChild(std::make_unique<scene::Image>(assets.getTexture("chatBoardUsersList_itemIcon")));
    auto nickname = std::make_unique<ui::Label>();
    nickname->setStyleName(NICKNAME_STYLE);
    nickname_ = &addChild(std::move(nickname));
    auto line = std::make_unique<scene::Image>(assets.getTexture("separationLine"));
    line_ = &addChild(std::move(line));
    tap_ = std::make_unique<scene::TapGesture>(*this, runtime);
    tap_->recognized().connect([this](scene::Gesture&) {
        // A row without data has no user, and a tap on it is dropped.
        if (user_) {
            userTriggered.emit(user_);
        }
    });
}

// The gesture was built on this row, so it is released first, while the row's other members still
// exist.
ChatUserListItemRenderer::~ChatUserListItemRenderer() {
    tap_.reset();
}

bool ChatUserListItemRenderer::isSelectedLook() const {
    return selectedBg_->visible();
}

void ChatUserListItemRenderer::commitData() {
    // Missing or foreign data gives a null user: the nickname is emptied and the icon goes back to
    // white, so nothing of the former user remains.
    const auto* entry = data().get<UserChatModelPtr>();
    user_ = entry ? *entry : nullptr;
    nickname_->setText(user_ ? user_->nickName() : std::string());
    icon_->setTint(user_ && user_->isOnline() ? scene::Color::rgb(theme::ONLINE_USER_TINT)
                                              : scene::Color::white());
}

void ChatUserListItemRenderer::draw() {
    LayoutGroupListItemRenderer::draw();
    const double w = actualWidth(), h = actualHeight();
    normalBg_->setVisible(!isSelected());
    selectedBg_->setVisible(isSelected());
    static_cast<scene::Quad*>(normalBg_)->setSize(w, h);
    static_cast<scene::Image*>(selectedBg_)->setSize(w, h);
    // Fitted proportionally into 80 % of the row.
    icon_->setScale(1);
    // With the scale back at 1 these are the icon's own sizes; otherwise each draw would measure
    // the result of the last one. In a row of 300 by 80, an icon of 100 by 100 gets min(2.4, 0.64)
    // = 0.64 and stands 64 high, 8 from the top.
    const double iw = icon_->width(), ih = icon_->height();
    // A texture without size would mean a division by zero; such an icon keeps scale 1.
    if (iw > 0 && ih > 0) {
        icon_->setScale(std::min(kIconShare * w / iw, kIconShare * h / ih));
    }
    icon_->setPosition(kIconInset, (h - icon_->height()) / 2);
    // The label must be measured before its height is used to centre it.
    nickname_->validate();
    nickname_->setPosition(icon_->x() + icon_->width() + kNickGap, (h - nickname_->actualHeight()) / 2);
    // A row narrower than the inset gets a line of width 0, not a negative one.
    line_->setWidth(std::max(0.0, w - kLineInset));
    line_->setHeight(kLine);
    line_->setPosition(kLineInset, h - kLine);
}

}  // namespace qx::chat
