#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/inject/Mediator.h"
#include "platform/scene/Bitmap.h"
#include "platform/ui/UiFwd.h"
#include "platform/ui/controls/ToggleGroup.h"
#include "theme/popups/BasePopupView.h"

namespace qx::scene {
class Image;
}
namespace qx::theme {
class PopupManager;
}

namespace qx::video {

// What the complaint popup opens with: the accused player, the table and the picture
// taken of the player's video.
struct ClaimVideoPopupData {
    std::string globalUserId;
    int tableId = 0;
    scene::Bitmap snapshot;
};

// A complaint about a player's video: the snapshot, the reasons and the claim button.
class PopupClaimVideo final : public theme::BasePopupView {
public:
    static constexpr const char* CLAIM_BUTTON_TRIGGERED = "claim_button_triggered";
    // The reason codes, in the order they are listed.
    static constexpr const char* REASONS[] = {"obscene_gesture", "spam", "porn"};

    explicit PopupClaimVideo(const theme::PopupEnvironment& environment);
    ~PopupClaimVideo() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupClaimVideo, BasePopupView, BasePopup>();
    }

    // The code of the selected reason.
    std::string claimReason() const;
    // The picture at its pixel size divided by scale.
    void showClaimImage(const scene::Bitmap& image, double scale);
    double assetScaleFactor() const;

    void onStart() override;
    // Lets go of the snapshot's picture.
    void onStop() override;

    const ClaimVideoPopupData* claimData() const { return data().get<ClaimVideoPopupData>(); }
    scene::Image* claimImage() const { return image_; }
    ui::Radio& reasonButton(std::size_t index) const { return *reasons_.at(index); }
    ui::Button& claimButton() const { return *claim_; }

private:
    void placeReasons();

    scene::Image* image_ = nullptr;
    std::vector<ui::Radio*> reasons_;
    ui::ToggleGroup group_;
    ui::Button* claim_ = nullptr;
};

// Sends the complaint from the popup and closes it.
class PopupClaimVideoMediator final : public inject::ViewMediator<PopupClaimVideo> {
public:
    explicit PopupClaimVideoMediator(inject::Injector& injector);
    void initialize() override;

private:
    void claim();

    std::shared_ptr<theme::PopupManager> popups_;
};

}  // namespace qx::video
