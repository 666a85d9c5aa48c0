/*
 * Declares the popup that shows one achievement enlarged, together with the data it is opened
 * with. The data carries the achievement, the add and set methods turn it into widgets, and the
 * accessors expose those widgets and the shown state. Widgets come into being in onCreate, so the
 * methods and accessors that use them are meant for the time after it.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/inject/Mediator.h"
#include "platform/ui/UiFwd.h"
#include "profile/view/components/ZoomPicture.h"
#include "theme/popups/BasePopupView.h"
#include "users/currency/Currency.h"

namespace qx {
class AchievementsBundle;
}
namespace qx::theme {
class ImageContainer;
}

namespace qx::profile {

struct ProfileServices;

// {achievementsBundle}: the achievement to show enlarged.
struct AchievementItemData {
    // Shared, so the achievement stays alive as long as the popup's data does. The mediator shows
    // nothing when it is null.
    std::shared_ptr<AchievementsBundle> achievementsBundle;
};

// One achievement enlarged: the big icon, the level's description, and the progress
// with the level's reward or the complete mark. Any touch closes it.
class PopupAchievementItemView final : public theme::BasePopupView {
public:
    static constexpr double WIDTH_SHP = 130;
    static constexpr double HEIGHT_SHP = 75;

    explicit PopupAchievementItemView(const theme::PopupEnvironment& environment);
    ~PopupAchievementItemView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupAchievementItemView, BasePopupView, BasePopup>();
    }

    void onCreate() override;
    void onStop() override;
    void addProgress();
    void addCompleteMark();
    void addReward(const std::vector<Currency>& currencies);
    void setDescription(const std::string& text);
    void setProgressLabel(const std::string& text);
    void setProgressBar(double progress, double goalCount);
    const std::shared_ptr<scene::Texture>& texture() const;

    // Dereferences a pointer that is null until onCreate, as the other widget accessors below do.
    ui::Label& description() const { return *description_; }
    ui::Label& rewardCaption() const { return *rewardCaption_; }
    std::size_t rewardRows() const { return rewards_.size(); }
    bool isProgressShown() const { return progressShown_; }
    bool isCompleteShown() const { return completeShown_; }
    ui::Label& progressLabel() const { return *progressLabel_; }
    ui::Label& completeLabel() const { return *complete_; }
    theme::ImageContainer& picture() const { return *picture_; }

private:
    theme::ImageContainer* picture_ = nullptr;
    ui::Label* description_ = nullptr;
    ui::Label* rewardCaption_ = nullptr;
    ui::LayoutGroup* rewardColumn_ = nullptr;
    // One entry per reward row, owned by rewardColumn_. The size gives the position of the next
    // row.
    std::vector<scene::Node*> rewards_;
    ui::ProgressBar* bar_ = nullptr;
    ui::Label* progressLabel_ = nullptr;
    ui::Label* complete_ = nullptr;
    // At most one of the two flags is true, and both are false after onStop.
    bool progressShown_ = false;
    bool completeShown_ = false;
    // Row and column sizes worked out in onCreate and reused by addReward for each row it builds.
    double rowHeight_ = 0;
    double columnWidth_ = 0;
};

}  // namespace qx::profile
