#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UiFwd.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/lists/ListCollection.h"
#include "theme/controls/CustomListItemRenderer.h"

namespace qx::scene {
class Image;
}

namespace qx::profile {

struct ProfileServices;

// One statistics row: its key, its caption and its value ("-" until one comes).
struct StatisticsItem {
    std::string name;
    std::string label;
    std::string info = "-";
};

// Rows found by their key.
class StatisticsListCollectionDataDescriptor final : public ui::VectorDataDescriptor<StatisticsItem> {
public:
    using VectorDataDescriptor::VectorDataDescriptor;
    int indexOf(const ui::ListItem& item) const override;
};

// The statistics of the profile page: VIP (while the player is one), popularity, games,
// win percentage, best hand and biggest win, one fixed-height row each.
class StatisticsView final : public ui::LayoutGroup {
public:
    static constexpr const char* VIP = "vipPad";
    static constexpr const char* POPULARITY = "popularityPad";
    static constexpr const char* PLAY_COUNTER = "playCounterPad";
    static constexpr const char* WIN_PERCENT = "winPercentPad";
    static constexpr const char* COMBINATION = "combinationPad";
    static constexpr const char* MAX_WIN = "maxWinPad";
    static constexpr const char* LABEL_PREFIX = "popups.userProfilePopup.profile.statistic.";

    StatisticsView(std::shared_ptr<const ProfileServices> services, double width, double rowHeight);
    ~StatisticsView() override;

    // A blank end date gives an empty value.
    void addOrUpdateVip(const std::string& endDate);
    void removeVip();
    void updatePopularity(double amount);
    void updateGamesPlayed(double count);
    void updateWinPercent(int percent);
    void updateBestCombo(const std::string& name);
    void updateMaxWin(double amount);

    const std::vector<StatisticsItem>& rows() const;
    // The value shown for a key, or none.
    const StatisticsItem* row(const std::string& name) const;
    ui::List& list() const { return *list_; }

private:
    StatisticsItem makeItem(const char* name) const;
    void setInfo(const char* name, std::string info);
    void fitHeight();

    std::shared_ptr<const ProfileServices> services_;
    double rowHeight_;
    std::shared_ptr<ui::ListCollection> collection_;
    ui::List* list_ = nullptr;
};

// Draws one row: the icon on its square, the caption and the value on the info bar.
class StatisticsViewListItemRenderer final : public theme::CustomListItemRenderer {
public:
    StatisticsViewListItemRenderer(std::shared_ptr<const ProfileServices> services, double width,
                                   double height);
    ~StatisticsViewListItemRenderer() override;

    const std::string& caption() const;
    const std::string& value() const;
    scene::Image* icon() const { return icon_; }

protected:
    void commitData() override;

private:
    std::shared_ptr<const ProfileServices> services_;
    ui::Label* caption_ = nullptr;
    ui::Label* value_ = nullptr;
    scene::Image* icon_ = nullptr;
    double iconCell_ = 0;
};

}  // namespace qx::profile
