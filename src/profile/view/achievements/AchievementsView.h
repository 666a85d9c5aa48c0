#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/events/ListenerGroup.h"
#include "platform/inject/Mediator.h"
#include "platform/ui/UiFwd.h"
#include "resources/ImageService.h"
#include "theme/controls/CustomListItemRenderer.h"
#include "theme/controls/IItemRendererDataProvider.h"
#include "theme/popups/BaseView.h"

namespace qx {
struct AchievementModel;
class AchievementsBundle;
class UserBaseModel;
}  // namespace qx
namespace qx::format {
class NumberFormatterUtil;
}
namespace qx::theme {
class CustomList;
class ImageContainer;
}  // namespace qx::theme

namespace qx::profile {

struct ProfileServices;
using BundlePtr = std::shared_ptr<AchievementsBundle>;

// The level a tile or the zoom shows: the current one, or the last once all are done.
std::shared_ptr<AchievementModel> shownLevelOf(const AchievementsBundle& bundle);
// "35/100": progress and goal, each shortened past ten digits.
std::string progressTextOf(format::NumberFormatterUtil& numbers, double progress, double goal);

// One tile per achievement type, two to a row and two rows to the page.
class AchievementsView final : public theme::BaseView {
public:
    static constexpr const char* CAPTION = "achievements.caption";
    static constexpr int COLUMNS_IN_VIEW = 2;
    static constexpr int ROWS_IN_VIEW = 2;
    static constexpr double GAP_SHP = 2;

    AchievementsView(double width, double height, EventData data);
    ~AchievementsView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<AchievementsView, BaseView>();
    }

    void setServices(std::shared_ptr<const ProfileServices> services);
    void setItemRendererDataProviderFactory(theme::IItemRendererDataProviderFactory* factory) {
        factory_ = factory;
    }
    void setAchievements(const std::vector<BundlePtr>& bundles);
    void clear() override;

    theme::CustomList& list() const { return *list_; }
    std::size_t tileCount() const { return collection_ ? collection_->length() : 0; }

private:
    std::shared_ptr<const ProfileServices> services_;
    theme::IItemRendererDataProviderFactory* factory_ = nullptr;
    theme::CustomList* list_ = nullptr;
    std::shared_ptr<ui::ListCollection> collection_;
    std::vector<class AchievementViewListItemRenderer*> tiles_;
};

// A tile: the caption with the level's numeral, the icon, and the progress or the
// complete mark. Its provider holds the achievement and its icon.
class AchievementViewListItemRenderer final : public theme::CustomListItemRenderer,
                                              public events::EventDispatcher {
public:
    static constexpr const char* ON_ITEM_TRIGGERED = "on_item_triggered";

    AchievementViewListItemRenderer(std::shared_ptr<const ProfileServices> services, double width,
                                    double height);
    ~AchievementViewListItemRenderer() override;

    void setModel(const AchievementsBundle& bundle);
    void setTexture(const std::shared_ptr<scene::Texture>& texture);
    void clear();
    void setGone(std::function<void(AchievementViewListItemRenderer*)> gone) { gone_ = std::move(gone); }

    ui::Label& caption() const { return *caption_; }
    ui::Label& progressLabel() const { return *progressLabel_; }
    ui::Label& completeLabel() const { return *complete_; }
    ui::ProgressBar& progressBar() const { return *bar_; }
    theme::ImageContainer& picture() const { return *picture_; }

protected:
    void commitData() override;

private:
    std::shared_ptr<const ProfileServices> services_;
    ui::Label* caption_ = nullptr;
    theme::ImageContainer* picture_ = nullptr;
    ui::ProgressBar* bar_ = nullptr;
    ui::Label* progressLabel_ = nullptr;
    ui::Label* complete_ = nullptr;
    std::function<void(AchievementViewListItemRenderer*)> gone_;
};

// Holds one tile's achievement, loads its icon and answers its tap. Every icon it
// received goes back once: on the next achievement and when it is disposed.
class AchievementViewListItemRendererDataProvider final : public theme::IItemRendererDataProvider,
                                                          public resources::ILoadImageListener {
public:
    explicit AchievementViewListItemRendererDataProvider(std::shared_ptr<const ProfileServices> services);
    ~AchievementViewListItemRendererDataProvider() override;

    void setRenderer(ui::IListItemRenderer& renderer) override;
    void commitData(const ui::ListItem& data) override;
    void dispose() override;
    void onLoadImageComplete(const std::shared_ptr<scene::Texture>& texture,
                             const resources::ImageRequestData& data) override;
    void onLoadImageError(const async::Error& error, const resources::ImageRequestData& data) override;
    // Gives back the icon and forgets the achievement (the page is left).
    void release();

    const BundlePtr& bundle() const { return bundle_; }

private:
    std::shared_ptr<const ProfileServices> services_;
    AchievementViewListItemRenderer* tile_ = nullptr;
    events::ListenerGroup tap_;
    BundlePtr bundle_;
    std::string url_;
    std::shared_ptr<scene::Texture> texture_;
};

}  // namespace qx::profile
