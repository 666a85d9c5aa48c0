#pragma once

#include <memory>
#include <string>

#include "platform/inject/StageTree.h"
#include "platform/ui/UiFwd.h"
#include "theme/popups/BasePopupView.h"

namespace qx::format {
class DateTimeFormatter;
}
namespace qx::scene {
class Image;
}

namespace qx::tourney {

class TourneyTableModel;

// The player's own sit-and-go registration: its kind, the players, the wait or the
// countdown, and the ways to its details, out of it, to its seat or to another tourney.
class PopupSnGGameView final : public theme::BasePopupView {
public:
    static constexpr const char* ON_BUTTON_SELECT_TOURNEY_TRIGGERED = "on_button_select_tourney_triggered";
    static constexpr const char* GOTO_REGISTERED_TABLE_TRIGGERED = "goto_registered_table_triggered";
    static constexpr const char* DEREGISTER_TRIGGERED = "deregister_triggered";
    static constexpr const char* TAKE_TOURNEY_PLACE = "take_tourney_place";
    static constexpr double WIDTH_SHP = 100;
    static constexpr double HEIGHT_SHP = 90;

    explicit PopupSnGGameView(const theme::PopupEnvironment& environment);
    ~PopupSnGGameView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupSnGGameView, theme::BasePopupView, theme::BasePopup>();
    }
    void onCreate() override;

    void setModel(const TourneyTableModel& tableModel);
    void setParticipants(int value, int count);
    void showQuickTakePlaceButton();
    void hideQuickTakePlaceButton();
    void showNoTourney(const std::string& text);
    // The run's date formatter, which the countdown reads in.
    void setDates(format::DateTimeFormatter* dates) { dates_ = dates; }
    // The time left as "mm:ss" in the waiting line.
    void showCountDownTime(double timeLeftMs);
    void showWaitingPlayers();
    void clearWaitingLabel();

    bool registrationShown() const;
    bool takePlaceShown() const;
    bool emptyTextShown() const;
    // The buttons of the action row, in order, by their locale keys.
    std::vector<std::string> actionRow() const;
    const std::string& participantsText() const;
    const std::string& waitingText() const;
    const std::string& nameText() const;
    ui::Button* takePlaceButton() const { return takePlace_; }
    ui::Button* detailsButton() const { return details_; }
    ui::Button* deregisterButton() const { return deregister_; }
    ui::Button* selectTourneyButton() const { return select_; }

private:
    std::string text(const std::string& key) const;
    ui::Button& makeButton(ui::Button*& slot, const char* key, const char* style, const char* event);
    void detach(scene::Node* node, std::unique_ptr<scene::Node>& spare);
    void attach(ui::LayoutGroup& parent, std::unique_ptr<scene::Node>& spare, int at = -1);

    format::DateTimeFormatter* dates_ = nullptr;
    ui::LayoutGroup* column_ = nullptr;
    ui::LayoutGroup* block_ = nullptr;
    ui::LayoutGroup* actions_ = nullptr;
    ui::Label* name_ = nullptr;
    scene::Image* icon_ = nullptr;
    ui::Label* participants_ = nullptr;
    ui::Label* waiting_ = nullptr;
    ui::Label* empty_ = nullptr;
    ui::Button* takePlace_ = nullptr;
    ui::Button* details_ = nullptr;
    ui::Button* deregister_ = nullptr;
    ui::Button* select_ = nullptr;
    std::unique_ptr<scene::Node> spareBlock_;
    std::unique_ptr<scene::Node> spareEmpty_;
    std::unique_ptr<scene::Node> spareTakePlace_;
    std::unique_ptr<scene::Node> spareDetails_;
    std::unique_ptr<scene::Node> spareDeregister_;
};

}  // namespace qx::tourney
