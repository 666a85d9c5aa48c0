#pragma once

#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/ui/UiFwd.h"
#include "table/model/enums/GameEnums.h"
#include "table/session/kinds/TableKinds.h"
#include "table/session/simulator/SimulateGameVO.h"
#include "theme/popups/BaseView.h"

namespace qx::table {

// The simulator's form, a settings page of one scrolling column: the poker type and seat
// count pickers, the video, VIP and showdown switches, the table name and the two
// amounts (digits only), and the button, which raises ON_SIMULATE_TRIGGERED. Its texts
// are fixed English: it is a developer's page.
class TestGameView final : public theme::BaseView, public events::EventDispatcher {
public:
    static constexpr const char* CAPTION = "testGame";
    static constexpr const char* ON_SIMULATE_TRIGGERED = "on_simulate_triggered";

    TestGameView(double width, double height, EventData data = {});
    ~TestGameView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<TestGameView, theme::BaseView>();
    }

    const PokerType& pokerType() const;
    void setPokerType(const PokerType& type);  // OMAHA for any type but HOLDEM
    PlaceType placeType() const;
    void setPlaceType(PlaceType type);  // NINE for any count but 2 and 5
    bool isVideo() const;
    void setIsVideo(bool value);
    bool isVIP() const;
    void setIsVIP(bool value);
    bool showPocketCards() const;
    void setShowPocketCards(bool value);
    const std::string& tableName() const;
    void setTableName(std::string name);
    // The amounts as typed: digits only, possibly empty.
    const std::string& betAmount() const;
    void setBetAmount(std::string text);
    const std::string& potAmount() const;
    void setPotAmount(std::string text);

    // Every field at once, in the form's order.
    TestGameForm form() const;
    void setForm(const TestGameForm& form);

    ui::Button& simulateButton() const { return *simulate_; }
    ui::TextInput& betInput() const { return *bet_; }

private:
    ui::PickerList* pokerTypes_ = nullptr;
    ui::PickerList* placeTypes_ = nullptr;
    ui::ToggleSwitch* video_ = nullptr;
    ui::ToggleSwitch* vip_ = nullptr;
    ui::ToggleSwitch* pocketCards_ = nullptr;
    ui::TextInput* name_ = nullptr;
    ui::TextInput* bet_ = nullptr;
    ui::TextInput* pot_ = nullptr;
    ui::Button* simulate_ = nullptr;
};

}  // namespace qx::table
