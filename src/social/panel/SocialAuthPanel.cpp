/*
 * Builds the sign-in panel as a vertical stack of caption strip, button row and notice, with its
 * layout sizes scaled from the stage height. The constructor fills the stack once, and a press on
 * a button leaves as a BUTTON_TRIGGERED event that carries the realm. Children are owned by the
 * groups they are added to, while the panel keeps plain pointers to some of them for its
 * accessors, so those pointers are valid only until dispose().
 */
#include "social/panel/SocialAuthPanel.h"

#include "core/events/DataEvent.h"
#include "core/locale/ILocaleUtil.h"
#include "platform/scene/Image.h"
#include "platform/ui/GUIUtil.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "social/panel/SocialAuthArt.h"

namespace qx::social {

namespace {

// Joined with a phrase name or a realm to form the lookup key: "socialAuth.signIn",
// "socialAuth.GUEST".
constexpr const char* kTextPrefix = "socialAuth.";
constexpr double kIconShare = 0.5;  // of the icon's own size

// The scale goes only into the texture; setSize then fixes the image at w by h, so a denser
// texture leaves the layout unchanged.
std::unique_ptr<scene::Image> picture(const ui::NativeDisplayObject& art, double w, double h, double scale) {
    auto image = std::make_unique<scene::Image>(ui::GUIUtil::getTextureFromNativeDO(art, w, h, scale));
    image->setSize(w, h);
    return image;
}

std::shared_ptr<ui::AnchorLayoutData> centred() {
    auto data = std::make_shared<ui::AnchorLayoutData>();
    data->horizontalCenter = 0;
    data->verticalCenter = 0;
    return data;
}

}  // namespace

SocialAuthPanel::SocialAuthPanel(const std::vector<SocialAuthType>& authTypes,
                                 const locale::ILocaleUtil& texts, double stageHeight, double scaleFactor)
    : stageHeight_(stageHeight), scaleFactor_(scaleFactor) {
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setHorizontalAlign(ui::HorizontalAlign::Center);
    layout->setGap(shp(STRIP_GAP));
    setLayout(std::move(layout));

    // The caption, centred on its strip.
    auto caption = std::make_unique<ui::LayoutGroup>();
    caption->setLayout(std::make_shared<ui::AnchorLayout>());
    // Both sides follow the stage height, the width too: a stage 600 high gives a strip 480 wide
    // and 30 high.
    const double stripWidth = shp(STRIP_WIDTH), stripHeight = shp(STRIP_HEIGHT);
    strip_ = ui::GUIUtil::getTextureFromNativeDO(SocialAuthArt::captionStrip(), stripWidth, stripHeight,
                                                 scaleFactor_);
    auto strip = std::make_unique<scene::Image>(strip_);
    strip->setSize(stripWidth, stripHeight);
    caption->addChild(std::move(strip));
    auto label = std::make_unique<ui::Label>();
    label->setStyleName(CAPTION_STYLE);
    label->setText(texts.getPhrase(std::string(kTextPrefix) + "signIn"));
    label->setLayoutData(centred());
    // The pointer comes from the reference addChild returns, because the unique_ptr is empty after
    // the move.
    caption_ = &caption->addChild(std::move(label));
    addChild(std::move(caption));

    auto row = std::make_unique<ui::LayoutGroup>();
    auto rowLayout = std::make_shared<ui::HorizontalLayout>();
    rowLayout->setGap(shp(BUTTON_GAP));
    rowLayout->setVerticalAlign(ui::VerticalAlign::Middle);
    row->setLayout(std::move(rowLayout));
    // Must be set before the loop below, since addButton puts its buttons into row_.
    row_ = &addChild(std::move(row));
    for (const SocialAuthType& type : authTypes) {
        addButton(type.name(), texts);
    }

    auto notice = std::make_unique<ui::Label>();
    notice->setStyleName(NOTICE_STYLE);
    notice->setText(texts.getPhrase(std::string(kTextPrefix) + "notice"));
    notice_ = &addChild(std::move(notice));
}

SocialAuthPanel::~SocialAuthPanel() = default;

void SocialAuthPanel::addButton(const std::string& realm, const locale::ILocaleUtil& texts) {
    // A skipped realm leaves no gap, so buttons() can be shorter than authTypes and its indexes
    // need not match.
    const std::optional<SocialAuthArt::Face> face = SocialAuthArt::faceOf(realm);
    if (!face) {
        return;  // no realm outside the six is offered
    }
    const bool guest = realm == BUTTON_TYPE_GUEST;
    const bool guestLike = guest || realm == BUTTON_TYPE_LOCAL;
    const double height = shp(BUTTON_SIZE);
    // With a stage 600 high a button is 84 by 84 and the guest one 117.6 by 84; the local test
    // button has a label but stays square.
    const double width = guest ? height * GUEST_WIDTH_FACTOR : height;

    auto button = std::make_unique<ui::Button>();
    button->setName(realm);
    button->setSize(width, height);
    button->setScaleWhenDown(PRESSED_SCALE);
    button->setDefaultSkin(picture(SocialAuthArt::face(*face, width / height), width, height, scaleFactor_));
    if (guestLike) {
        const ui::NativeDisplayObject icon = SocialAuthArt::guestIcon();
        button->setDefaultIcon(
            picture(icon, icon.width() * kIconShare, icon.height() * kIconShare, scaleFactor_));
        button->setStyleName(GUEST_BUTTON_STYLE);
        button->setLabel(texts.getPhrase(std::string(kTextPrefix) + realm));
    }
    ui::Button& placed = row_->addChild(std::move(button));
    // The realm is captured by value, as the handler runs long after the reference passed in here
    // may have ended.
    placed.triggered().connect([this, realm] {
        DataEvent event(BUTTON_TRIGGERED, SocialAuthPanelTap{realm});
        events_.dispatchEvent(event);
    });
    buttons_.push_back(&placed);
}

// Clears the plain pointers before the children are removed, so the accessors give null or an
// empty list afterwards instead of dangling.
void SocialAuthPanel::dispose() {
    buttons_.clear();
    caption_ = nullptr;
    notice_ = nullptr;
    row_ = nullptr;
    removeChildren();
    strip_.reset();
}

}  // namespace qx::social
