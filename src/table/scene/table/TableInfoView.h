#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Container.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace qx::table::scene {

// The locale phrase of a key with its parameters.
using PhraseWith = std::function<std::string(const std::string& key, const std::vector<std::string>& params)>;

// The waiting banner: a clock and a promotion text on a translucent plate.
class WaitGameView final : public ui::LayoutGroup {
public:
    WaitGameView(const ui::IAssetManager& assets, PhraseWith phrase, double shpUnit);
    void setPromoTag(std::string promoTag, std::vector<std::string> params);
    void updateLabel();
    void clearPromo();
    const std::string& text() const { return label_->text(); }

private:
    PhraseWith phrase_;
    ui::Label* label_ = nullptr;
    std::string tag_;
    std::vector<std::string> params_;
};

// The felt: the table picture with the brand, the table's name and blinds, and the
// waiting banner over it while shown.
class TableInfoView final : public qx::scene::Container {
public:
    TableInfoView(std::unique_ptr<qx::scene::Container> tablePicture, const ui::IAssetManager& assets,
                  PhraseWith phrase, double shpUnit);

    void setName(const std::string& name);
    void setBlinds(long long minBlind, long long bigBlind);
    void showWaiting(const std::string& promoTag, std::vector<std::string> params);
    void hideWaiting();
    void dispose();

    // "50/100", "12.5K/25K": each blind in at most four digits.
    static std::string blindsText(long long minBlind, long long bigBlind);

    const std::string& name() const { return name_->text(); }
    const std::string& blinds() const { return blinds_->text(); }
    const WaitGameView* banner() const;
    const qx::scene::Container& tablePicture() const { return *picture_; }
    // The felt's print, for the layout checks: the round emblem, the word mark and the
    // name and blinds labels.
    const qx::scene::Image& emblem() const { return *emblem_; }
    const qx::scene::Image& logo() const { return *logo_; }
    const ui::Label& nameLabel() const { return *name_; }
    const ui::Label& blindsLabel() const { return *blinds_; }

private:
    const ui::IAssetManager& assets_;
    PhraseWith phrase_;
    double unit_;
    qx::scene::Container* picture_ = nullptr;
    qx::scene::Image* emblem_ = nullptr;
    qx::scene::Image* logo_ = nullptr;
    ui::Label* name_ = nullptr;
    ui::Label* blinds_ = nullptr;
    std::unique_ptr<WaitGameView> bannerOff_;
    WaitGameView* bannerOn_ = nullptr;
};

}  // namespace qx::table::scene
