#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lobby/view/quick/PopupGameTablesView.h"
#include "platform/inject/StageTree.h"
#include "table/session/criteria/TableCriteria.h"
#include "table/session/kinds/TableKinds.h"
#include "theme/ThemeConstants.h"

namespace qx::format {
class NumberFormatterUtil;
}
namespace qx::table {
class RoomModel;
}

namespace qx::tourney {

class TourneyTableModel;

// What the finder hands the list: the picked list has a stake level and kinds, the
// relevant list has neither.
struct TourneyTablesData {
    std::shared_ptr<table::RoomModel> roomModel;
    table::TableCriteria tableCriteria;
    bool isActual = false;
    std::optional<table::RoomType> roomType;
    std::vector<std::string> tourneyTypes;
};

// A tourney's row: its kind and prize places beside the base icons, the buy-in, and the
// status with the places; its look follows the status.
class TourneyGameTableItemRenderer final : public lobby::GameTableItemRenderer {
public:
    // The enter arrow of a tourney that takes no one now.
    static constexpr std::uint32_t GREY = theme::CLOSED_ENTRY_TINT;
    static constexpr const char* EYE_ICON = "tableInfoEnterButton_icon_eye";
    // The garland pictures go up to this many prize places; more get no prize icon.
    static constexpr int PICTURED_PRIZE_PLACES = 9;
    // The kind's icon of a row; none for CLASSIC.
    static std::optional<std::string> typeIcon(const std::string& type);

    // The buy-in reads in amounts.
    TourneyGameTableItemRenderer(const Environment& environment, format::NumberFormatterUtil* amounts,
                                 double width, double height);
    ~TourneyGameTableItemRenderer() override;

    const std::string& statusText() const;
    const std::string& statusStyle() const;
    bool showsEye() const { return eyeShown_; }

protected:
    void commitData() override;

private:
    void follow(TourneyTableModel* table);
    void unfollow();
    void applyStatus();
    void onUsersCount();
    void setButtonIcon(bool eye, std::uint32_t tint);

    format::NumberFormatterUtil* amounts_ = nullptr;
    TourneyTableModel* tourney_ = nullptr;
    ui::Label* statusLabel_ = nullptr;
    scene::Image* eye_ = nullptr;
    bool eyeShown_ = false;
    events::ScopedListener statusListener_;
    events::ScopedListener usersListener_;
};

// The sit-and-go tables the finder asked for; the rows are chosen once.
class PopupTourneyGameTablesView final : public lobby::PopupGameTablesView {
public:
    explicit PopupTourneyGameTablesView(const theme::PopupEnvironment& environment);
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupTourneyGameTablesView, PopupGameTablesView, theme::BasePopupView,
                                   theme::BasePopup>();
    }
    void showNoActualTourneys();
    // The run's amount formatter, which the rows read the buy-in in; set before the rows are.
    void setAmounts(format::NumberFormatterUtil* amounts) { amounts_ = amounts; }

private:
    format::NumberFormatterUtil* amounts_ = nullptr;
};

}  // namespace qx::tourney
