#pragma once

#include <sigc++/connection.h>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/motion/Juggler.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/controls/Button.h"
#include "table/model/game/PokerGameModel.h"
#include "table/scene/common/ScreenKeeper.h"
#include "table/scene/screen/ScreenNeighbours.h"
#include "table/scene/table/MetaTable.h"
#include "table/scene/table/NewTableView.h"

namespace qx::table::scene {

// The views of a room as the shell makes them with their services; their logic is
// mapped by the scene (mapScreenMediators) and starts when they reach the stage.
class IGameRoomParts {
public:
    virtual ~IGameRoomParts() = default;
    virtual std::unique_ptr<NewTableView> makeTableView() = 0;
    // The action panel with its layout built at the given height, its row ending at
    // `right`; null for none.
    virtual std::unique_ptr<qx::scene::Node> makeActionPanel(double height, double right) = 0;
    // The tourney panel (PanelTourneyInfoView); null for none.
    virtual std::unique_ptr<qx::scene::Node> makeTourneyPanel() = 0;
    // One picture of "respect_currency".
    virtual std::unique_ptr<qx::scene::Image> makeRespectIcon() = 0;
};

// The respect icons of every room: five made at the first flight, more when empty;
// a returned icon waits for the next flight.
class RespectIconPool {
public:
    static constexpr std::size_t CAPACITY = 5;
    using Maker = std::function<std::unique_ptr<qx::scene::Image>()>;

    std::unique_ptr<qx::scene::Image> get(const Maker& make);
    void set(std::unique_ptr<qx::scene::Image> icon);
    std::size_t freeCount() const { return free_.size(); }

private:
    std::vector<std::unique_ptr<qx::scene::Image>> free_;
    bool made_ = false;
};

struct GameRoomServices {
    ScreenMetrics metrics;
    ui::Toolkit& toolkit;
    IGameRoomParts& parts;
    // The table's layout is the one of its game's kind.
    const MetaTableFactory& layouts;
    motion::Juggler& juggler;
    std::shared_ptr<RespectIconPool> respects;
    std::function<std::string(const std::string& key, const std::vector<std::string>& params)> phrase;
};

// The page of one table on the game screen: the table view scaled into the stage, the
// action panel, the tourney panel, the back-from-away button with its countdown and
// the respects flying between seats. Without a background: touches on its empty parts
// reach what lies below.
class GameRoom final : public qx::scene::Container, public events::EventDispatcher {
public:
    static constexpr const char* MOVE_PLAYER_BACK = "move_player_back";
    static constexpr const char* SEND_GIFTS_ENTER_TOUCHED = "send_gifts_enter_touched";
    static constexpr const char* SEND_TIPS_ENTER_TOUCHED = "send_tips_enter_touched";
    static constexpr const char* BACK_BUTTON_STYLE = "theme_style_name_button_action";
    static constexpr const char* BACK_FROM_AWAY_KEY = "view.backFromAway";
    static constexpr const char* INVALID_CROUPIER_BUTTON = "croupier button type is invalid ";
    static constexpr double TABLE_HEIGHT_SHP = 55;
    static constexpr double TABLE_LIFT_SHP = 5;
    static constexpr double PANEL_HEIGHT_SHP = 12;
    static constexpr double BACK_BUTTON_WIDTH_SHP = 30;
    static constexpr double EDGE = 5;
    static constexpr double RESPECT_ICON_SHP = 6;
    static constexpr double RESPECT_FLIGHT_SECONDS = 1.5;

    explicit GameRoom(GameRoomServices services);
    ~GameRoom() override;

    // The table view's init with the layout of the game's table kind (once; the VIP
    // layout follows the flag the game was entered with, not the one given here).
    void initializePokerGame(const PokerGameModelPtr& game, bool isVip);
    void showCroupierSpeech(const std::string& message) { table_->showCroupierSpeech(message); }
    void hideCroupierSpeech() { table_->hideCroupierSpeech(); }
    void showMovePlayerBackButton();
    void hideMovePlayerBackButton();
    void updateMovePlayerBackCountDownTime(const std::string& countDownTime);
    void createPanelTourneyInfo();
    void showRespect(int senderIndex, int receiverIndex, const MetaTable& metaTable);
    void hideCallOut();
    // Ends the flights and the logic; the room draws and sends nothing more.
    void dispose();

    // Kept until the room is disposed (the first given goes last).
    void keep(std::unique_ptr<ScreenKeeper> keeper);

    NewTableView& tableView() { return *table_; }
    qx::scene::Node* actionPanel() const { return panel_; }
    qx::scene::Node* tourneyPanel() const { return tourney_; }
    // While shown.
    ui::Button* movePlayerBackButton() const;
    std::size_t respectsInFlight() const { return flights_.size(); }

private:
    struct Flight {
        qx::scene::Image* icon = nullptr;
        qx::scene::Point points[4];
        double progress = 0;
    };
    void onCroupierButton(events::Event& event);
    void land(Flight& flight);
    void layoutBackButton();

    GameRoomServices services_;
    NewTableView* table_ = nullptr;
    qx::scene::Node* panel_ = nullptr;
    qx::scene::Node* tourney_ = nullptr;
    std::unique_ptr<ui::Button> backOff_;
    ui::Button* backOn_ = nullptr;
    sigc::connection backTap_, onStage_;
    std::list<Flight> flights_;
    std::vector<std::unique_ptr<ScreenKeeper>> keepers_;
    std::vector<events::ScopedListener> listeners_;
    bool disposed_ = false;
};

}  // namespace qx::table::scene
