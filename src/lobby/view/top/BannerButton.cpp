/*
 * Assembles a banner button from a background and a text block, both chosen by the banner's kind.
 * The constructor sets the background as the button's skin and the text block as its icon, and
 * keeps a plain pointer to the latter. After that the button holds no text of its own: caption,
 * info and time go straight to the text block.
 */
#include "lobby/view/top/BannerButton.h"

#include <memory>

#include "lobby/view/top/BannerBackgroundSkin.h"
#include "lobby/view/top/BannerDescription.h"

namespace qx::lobby {

namespace {

// The kinds' text blocks: only the rows differ.
class OfferWallBannerDescription final : public BannerDescription {
public:
    explicit OfferWallBannerDescription(const ui::IAssetManager& mainAssets) : BannerDescription(mainAssets) {
        build();
    }
};
class DoubleActionBannerDescription final : public BannerDescription {
public:
    explicit DoubleActionBannerDescription(const ui::IAssetManager& mainAssets)
        : BannerDescription(mainAssets) {
        build();
    }
};
class BenefitActionBannerDescription final : public BannerDescription {
public:
    explicit BenefitActionBannerDescription(const ui::IAssetManager& mainAssets)
        : BannerDescription(mainAssets) {
        // Called from the derived constructor, because a virtual call made while the base is still
        // being constructed would not reach the hasInfoRow() override below.
        build();
    }

protected:
    bool hasInfoRow() const override { return false; }
};

// Texture names of the three background parts. They point at string literals, so the struct can be
// copied and returned freely.
struct KindLook {
    const char* left;
    const char* mid;
    const char* right;
};

KindLook lookOf(BannerButton::Kind kind) {
    switch (kind) {
        case BannerButton::Kind::OfferWall:
            return {"banner_left_1", "banner_mid_1", "banner_right_1"};
        case BannerButton::Kind::DoubleAction:
            return {"banner_left_2", "banner_mid_2", "banner_right_2"};
        // Leaves the switch for the shared return below, which also gives the function a result
        // for a value outside the enum.
        case BannerButton::Kind::BenefitAction:
            break;
    }
    return {"banner_left_3", "banner_mid_3", "banner_right_3"};
}

std::unique_ptr<BannerDescription> descriptionOf(BannerButton::Kind kind,
                                                 const ui::IAssetManager& mainAssets) {
    // Follows the same pattern as lookOf(). A new kind needs a case in both, or it gets the look
    // and text block of BenefitAction.
    switch (kind) {
        case BannerButton::Kind::OfferWall:
            return std::make_unique<OfferWallBannerDescription>(mainAssets);
        case BannerButton::Kind::DoubleAction:
            return std::make_unique<DoubleActionBannerDescription>(mainAssets);
        case BannerButton::Kind::BenefitAction:
            break;
    }
    return std::make_unique<BenefitActionBannerDescription>(mainAssets);
}

}  // namespace

BannerButton::BannerButton(Kind kind, double width, double height, const ui::IAssetManager& mainAssets,
                           const ui::IAssetManager& lobbyAssets)
    : kind_(kind) {
    setSize(width, height);
    setScaleWhenDown(SCALE_WHEN_DOWN);
    const KindLook look = lookOf(kind);
    // The skin takes textures from the lobby set, while the text block is given the main set.
    auto skin = std::make_unique<BannerBackgroundSkin>(lobbyAssets, look.left, look.mid, look.right);
    skin->setSize(width, height);
    setDefaultSkin(std::move(skin));
    auto description = descriptionOf(kind, mainAssets);
    description->setBannerSize(width, height);
    // Relies on kind_, which the initializer list has already set; the result is true for
    // BenefitAction only.
    description->setIsTimerAvailable(isTimerAvailable());
    // The text block stands on the face, so it shrinks with the skin while held.
    description_ = description.get();
    // Ownership passes to the button here and the local pointer becomes null, which is why
    // description_ was taken beforehand.
    setDefaultIcon(std::move(description));
    setPadding(0);
}

void BannerButton::setCaption(const std::string& text) {
    description_->setCaption(text);
}
// Passed on for each kind, including the one whose text block reports no info row.
void BannerButton::setInfo(const std::string& text) {
    description_->setInfo(text);
}
// Passed on without checking isTimerAvailable(); the text block was told at construction whether
// it has a timer.
void BannerButton::setTimeUTC(std::int64_t milliseconds) {
    description_->setTimeUTC(milliseconds);
}

}  // namespace qx::lobby
