#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "miniGames/view/popup/GamePopupParts.h"
#include "theme/popups/BasePopup.h"
#include "theme/popups/PopupEnvironment.h"

namespace qx::miniGames {

class MiniGameView;

// {openPage, minBlind}: what an opener may give the popup (the table gives its blind).
struct GamePopupData {
    std::optional<std::string> openPage;
    std::uint32_t minBlind = 0;
};

// The one popup of the three mini-games: its own frame with a header carrying the current
// game's logo and a red close button, and the strip of three tabs outside its right edge.
// It keeps each page it made, one per type, for as long as it lives.
class GamePopup final : public theme::BasePopup {
public:
    using PageFactory =
        std::function<std::unique_ptr<MiniGameView>(const std::string& type, double w, double h)>;
    static constexpr double HEIGHT_SHP = 87;
    static constexpr double WIDTH_SHP = 90;
    static constexpr const char* TAB_BAR_STYLE = "style_name_mini_games_popup_tab_bar";

    explicit GamePopup(const theme::PopupEnvironment& environment);
    ~GamePopup() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<GamePopup, theme::BasePopup>();
    }

    // The three tabs, made once for the run.
    static const std::vector<GameTabItem>& tabItems();

    void setPageFactory(PageFactory factory) { factory_ = std::move(factory); }
    void showGameByType(const std::string& type, const GameTabItem& item);
    void refreshTabBar();
    const GameTabItem* getItemByType(const std::string& type) const;
    void setHeaderLabelTextureName(const std::string& name);

    std::optional<std::string> openPage() const;
    std::uint32_t minBlind() const;

    // The page on display (after the next redraw), or none.
    MiniGameView* currentGame() const { return current_; }
    MiniGameView* pageOf(const std::string& type) const;
    HeaderPanel& header() const { return *header_; }
    PopupTabPanel& tabPanel() const { return *tabs_; }
    // The decorative crosses at the header's two ends.
    const scene::Node& leftCross() const { return *leftCross_; }
    const scene::Node& rightCross() const { return *rightCross_; }

    void onStop() override;
    void dispose() override;

protected:
    void draw() override;

private:
    void setCurrentGame(MiniGameView* page);

    const theme::PopupEnvironment& environment_;
    PageFactory factory_;
    std::map<std::string, std::unique_ptr<MiniGameView>> kept_;
    std::map<std::string, MiniGameView*> pages_;
    MiniGameView* current_ = nullptr;
    MiniGameView* shown_ = nullptr;
    scene::Image* background_ = nullptr;
    scene::Image* shadow_ = nullptr;
    scene::Image *leftCross_ = nullptr, *rightCross_ = nullptr;
    HeaderPanel* header_ = nullptr;
    PopupTabPanel* tabs_ = nullptr;
};

}  // namespace qx::miniGames
