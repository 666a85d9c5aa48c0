/*
 * Declares the players page and its two row renderers. The page takes rows as shared pointers, and
 * whether one is null decides which renderer shows it. It keeps its caption and list after the
 * first build, either among its children or in the spare pointers.
 */
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "platform/inject/StageTree.h"
#include "theme/controls/CustomListItemRenderer.h"
#include "tourney/view/tourneyInfo/TourneyPage.h"

namespace qx::format {
class NumberFormatterUtil;
}

namespace qx::tourney {

class TourneyPlayer;

// A row of the players page: a player, or a seat without one (none).
using TourneyPlayerRow = std::shared_ptr<TourneyPlayer>;

// A player's name, place (or still playing) and chips.
class TourneyPlayersViewListItemRenderer final : public theme::CustomListItemRenderer {
public:
    TourneyPlayersViewListItemRenderer(const theme::PopupEnvironment& environment,
                                       format::NumberFormatterUtil* amounts, double width, double height);
    const std::string& nameText() const;
    const std::string& placeText() const;
    const std::string& chipsText() const;

protected:
    void commitData() override;

private:
    // A reference to the page's own environment, not a copy, so the page must outlive its
    // renderers.
    const theme::PopupEnvironment& environment_;
    format::NumberFormatterUtil* amounts_ = nullptr;
    // The three labels are set in the constructor and belong to the row's child tree; these
    // pointers do not own them.
    ui::Label* name_ = nullptr;
    ui::Label* place_ = nullptr;
    ui::Label* chips_ = nullptr;
};

// A seat left without a player once registration closed.
class EmptyTourneyPlayersViewListItemRenderer final : public theme::CustomListItemRenderer {
public:
    EmptyTourneyPlayersViewListItemRenderer(const theme::PopupEnvironment& environment, double width,
                                            double height);
    const std::string& labelText() const;

private:
    ui::Label* label_ = nullptr;
};

// The second page: the tourney's players in the server's order.
class TourneyPlayersView final : public TourneyPage {
public:
    static constexpr const char* CAPTION = "tourneyPlayersView";
    static constexpr int COLUMNS_COUNT = 3;
    static constexpr const char* PLAYER_ITEM = "player-item";
    static constexpr const char* EMPTY_ITEM = "empty-item";

    TourneyPlayersView(double width, double height, EventData data);
    ~TourneyPlayersView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<TourneyPlayersView, BaseView>();
    }

    void setPlayers(const std::vector<TourneyPlayerRow>& players);
    const std::vector<TourneyPlayerRow>& rows() const { return rows_; }
    // list_ stays set once built, so the spare tells the two states apart: false before the first
    // build, true after a call with three players, false again after an empty one.
    bool listShown() const { return list_ && !spareList_; }
    // Null until setPlayers first gets a row; from then on it also points to the list while that
    // is off the page.
    theme::CustomList* list() const { return list_; }

private:
    ui::LayoutGroup* caption_ = nullptr;
    theme::CustomList* list_ = nullptr;
    // Both spares are filled together and emptied together, so testing either one is enough.
    std::unique_ptr<scene::Node> spareCaption_;
    std::unique_ptr<scene::Node> spareList_;
    std::vector<TourneyPlayerRow> rows_;
};

}  // namespace qx::tourney
