/*
 * Builds and runs one table's page. The constructor puts an invisible page-sized quad, the scaled
 * table view and the optional action panel into the container; the back button, the tourney panel
 * and the flying respect icons are added on demand. Touches on the croupier menu and the back
 * button leave as events of the room, which its logic listens to. A respect icon goes from the
 * shared pool into the table view, is moved by juggler tweens and returns to the pool in land.
 * dispose ends all this in a fixed order, and the destructor calls it too.
 */
#include "table/scene/screen/GameRoom.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/motion/NodeProperties.h"
#include "platform/scene/Quad.h"
#include "table/scene/seat/PlaceView.h"

namespace qx::table::scene {
namespace {

using qx::scene::Point;

// Catmull-Rom through the four points, t from 0 at the first to 1 at the last.
Point throughPoints(const Point (&p)[4], double t) {
    // The three stretches between the points take equal shares of t: 0.5 gives scaled 1.5, so
    // segment 1 and u 0.5, the middle of the second stretch. At t = 1 the min keeps segment at 2
    // with u = 1, which lands exactly on the last point instead of reading past the array.
    const double scaled = std::clamp(t, 0.0, 1.0) * 3;
    const int segment = std::min(2, static_cast<int>(scaled));
    const double u = scaled - segment;
    const Point& p1 = p[segment];
    const Point& p2 = p[segment + 1];
    // The first and last stretch lack an outer neighbour, so the end point is used twice.
    const Point& p0 = segment == 0 ? p1 : p[segment - 1];
    const Point& p3 = segment == 2 ? p2 : p[segment + 2];
    auto axis = [u](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * u + (2 * a - 5 * b + 4 * c - d) * u * u +
                      (-a + 3 * b - 3 * c + d) * u * u * u);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

Point midpoint(Point a, Point b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

}  // namespace

// The first call makes CAPACITY icons with the maker it is given. Later calls use their maker only
// when no icon is free, so the pool can grow beyond five once those extra icons are returned.
// Icons are taken from the front and returned to the back, the longest waiting one first.
std::unique_ptr<qx::scene::Image> RespectIconPool::get(const Maker& make) {
    if (!made_) {
        made_ = true;
        for (std::size_t i = 0; i < CAPACITY; ++i) {
            free_.push_back(make());
        }
    }
    if (free_.empty()) {
        return make();
    }
    auto icon = std::move(free_.front());
    free_.erase(free_.begin());
    return icon;
}

void RespectIconPool::set(std::unique_ptr<qx::scene::Image> icon) {
    if (icon) {
        free_.push_back(std::move(icon));
    }
}

GameRoom::GameRoom(GameRoomServices services) : services_(std::move(services)) {
    const auto& m = services_.metrics;
    // Exactly the stage's size, so that a slide moves it by whole pages; it takes no
    // touches, which reach what lies below.
    auto page = std::make_unique<qx::scene::Quad>(m.stageWidth, m.stageHeight, qx::scene::Color::rgb(0));
    page->setAlpha(0);
    page->setTouchable(false);
    addChild(std::move(page));
    auto table = services_.parts.makeTableView();
    const double w = table->width(), h = table->height();
    if (w > 0 && h > 0) {
        // The smaller ratio wins, so the table fits both limits with its proportions kept: a 2000
        // x 1000 view on a stage 1000 wide with 400 allowed in height gets min(0.5, 0.4) = 0.4. A
        // view without a size keeps its scale, which avoids dividing by zero.
        table->setScale(std::min(m.stageWidth / w, m.shp(TABLE_HEIGHT_SHP) / h));
    }
    table->setPosition((m.stageWidth - table->width()) / 2,
                       (m.stageHeight - table->height()) / 2 - m.shp(TABLE_LIFT_SHP));
    table_ = &addChild(std::move(table));
    listeners_.emplace_back(*table_, NewTableView::CROUPIER_BUTTON_TRIGGERED,
                            [this](events::Event& e) { onCroupierButton(e); });

    // 12 % of the stage height, cut to a whole number: 768 gives 92.16, so 92.
    const double panelHeight = static_cast<int>(m.stageHeight / 10 * 1.2);
    if (auto panel = services_.parts.makeActionPanel(panelHeight, m.stageWidth - m.sideIndent())) {
        panel->setY(m.stageHeight - panelHeight);
        panel_ = &addChild(std::move(panel));
    }
    // On reaching the stage the table is raised above what was added before, then the panel above
    // the table. Swapping the two steps would put the table over the panel.
    onStage_ = addedToStage().connect([this] {
        setChildIndex(*table_, numChildren() - 1);
        if (panel_) {
            setChildIndex(*panel_, numChildren() - 1);
        }
    });
}

GameRoom::~GameRoom() {
    dispose();
}

// After dispose a keeper is not stored but destroyed on return, so no logic outlives the room's
// end.
void GameRoom::keep(std::unique_ptr<ScreenKeeper> keeper) {
    if (keeper && !disposed_) {
        keepers_.push_back(std::move(keeper));
    }
}

void GameRoom::initializePokerGame(const PokerGameModelPtr& game, bool) {
    if (!game || disposed_ || table_->initialised()) {
        return;
    }
    // Without a layout the table stays uninitialised, and a later call may try again.
    if (const auto layout = services_.layouts.createMetaTable(*game)) {
        table_->init(*layout, game->tableName());
    }
}

void GameRoom::onCroupierButton(events::Event& event) {
    // An event of another class leaves the name empty and so ends in the exception below, as an
    // unknown button name does.
    const auto* chosen = dynamic_cast<const AvatarButtonEvent*>(&event);
    const std::string name = chosen ? chosen->item().name : std::string();
    const char* type = name == "sendGifts"   ? SEND_GIFTS_ENTER_TOUCHED
                       : name == "sendChips" ? SEND_TIPS_ENTER_TOUCHED
                                             : nullptr;
    if (!type) {
        throw std::invalid_argument(INVALID_CROUPIER_BUTTON + name);
    }
    events::Event touched{std::string(type)};
    dispatchEvent(touched);
}

ui::Button* GameRoom::movePlayerBackButton() const {
    return backOn_;
}

void GameRoom::showMovePlayerBackButton() {
    if (disposed_) {
        return;
    }
    if (!backOn_) {
        // The button is made once and then changes owner: backOff_ holds it while hidden, the
        // container while shown, with backOn_ as a plain pointer to it. At most one of the two is
        // set.
        if (!backOff_) {
            backOff_ = std::make_unique<ui::Button>();
            backOff_->setStyleNames({BACK_BUTTON_STYLE});
            backOff_->setToolkit(&services_.toolkit);
            backOff_->setWidth(services_.metrics.shp(BACK_BUTTON_WIDTH_SHP));
        }
        backOn_ = &addChild(std::move(backOff_));
        backTap_ = backOn_->triggered().connect([this] {
            events::Event back{std::string(MOVE_PLAYER_BACK)};
            dispatchEvent(back);
        });
    }
    // Also done when the button is already shown, to bring it above children added or raised
    // since.
    setChildIndex(*backOn_, numChildren() - 1);
    layoutBackButton();
}

void GameRoom::hideMovePlayerBackButton() {
    if (!backOn_) {
        return;
    }
    backTap_.disconnect();
    auto taken = removeChild(*backOn_);
    // removeChild hands back a plain node; the cast holds because backOn_ is only ever set to the
    // ui::Button made above. The button with its label is kept for the next time.
    backOff_.reset(static_cast<ui::Button*>(taken.release()));
    backOn_ = nullptr;
}

void GameRoom::updateMovePlayerBackCountDownTime(const std::string& countDownTime) {
    // A hidden button gets the new text too, so it does not reappear with an old time. Before the
    // first show there is no button and the text is dropped.
    ui::Button* button = backOn_ ? backOn_ : backOff_.get();
    if (button) {
        button->setLabel(services_.phrase(BACK_FROM_AWAY_KEY, {countDownTime}));
        if (backOn_) {
            layoutBackButton();
        }
    }
}

// Anchored to the bottom right corner, clear of a long iPhone's indent.
void GameRoom::layoutBackButton() {
    const auto& m = services_.metrics;
    // Validated first, because the position depends on the button's measured width and height.
    backOn_->validate();
    backOn_->setPosition(m.stageWidth - m.sideIndent() - EDGE - backOn_->width(),
                         m.stageHeight - EDGE - backOn_->height());
}

void GameRoom::createPanelTourneyInfo() {
    if (tourney_ || disposed_) {
        return;
    }
    if (auto panel = services_.parts.makeTourneyPanel()) {
        tourney_ = &addChild(std::move(panel));
        // Measured in the room's coordinates, to set the panel's bottom EDGE above the stage's
        // bottom in the left corner.
        const auto bounds = tourney_->bounds(this);
        tourney_->setPosition(EDGE, services_.metrics.stageHeight - EDGE - bounds.height);
    }
}

void GameRoom::hideCallOut() {
    table_->hideCroupierButton();
    table_->hideCroupierBanksCallOut();
}

void GameRoom::showRespect(int senderIndex, int receiverIndex, const MetaTable& metaTable) {
    const auto& seats = metaTable.seatPositions();
    // The indices are tested for being negative before the cast to an unsigned type, where -1
    // would become a huge number.
    if (disposed_ || senderIndex < 0 || receiverIndex < 0 ||
        static_cast<std::size_t>(senderIndex) >= seats.size() ||
        static_cast<std::size_t>(receiverIndex) >= seats.size()) {
        return;
    }
    const Point s = seats[senderIndex], r = seats[receiverIndex], d = metaTable.deckPosition();
    auto icon = services_.respects->get([this] { return services_.parts.makeRespectIcon(); });
    // The table view is scaled; the icon keeps the stage size the room asks for.
    const double side = services_.metrics.shp(RESPECT_ICON_SHP) / table_->scaleX();
    icon->setSize(side, side);
    const Point start{s.x - side / 2, s.y - side / 2};
    icon->setPosition(start.x, start.y);
    auto& shown = table_->addChild(std::move(icon));
    // The tweens below keep the address of this element. A std::list leaves it in place while
    // other flights are added or removed; a vector could move it. The path runs from the sender's
    // seat by way of the deck to the receiver's.
    flights_.push_back(Flight{&shown, {start, midpoint(s, d), midpoint(d, r), r}, 0});
    Flight& flight = flights_.back();

    auto& juggler = services_.juggler;
    // Within the 1.5 second flight the icon grows from 0.5 to 0.7 seconds, then fades and shrinks
    // from 0.9 to 1.1, so it is already invisible when it lands.
    const double grown = shown.scaleX() + 0.1;
    juggler.tween(&shown, 0.2)
        ->delay(0.5)
        .to(motion::props::alpha(shown), 1)
        .to(motion::props::scaleX(shown), grown)
        .to(motion::props::scaleY(shown), grown);
    juggler.tween(&shown, 0.2)
        ->delay(0.9)
        .to(motion::props::alpha(shown), 0)
        .to(motion::props::scaleX(shown), 0.5)
        .to(motion::props::scaleY(shown), 0.5);
    juggler.tween(&flight, RESPECT_FLIGHT_SECONDS)
        ->to(motion::props::value(flight.progress), 1)
        .ease(motion::Ease::ExpoInOut)
        .onUpdate([&flight] {
            const Point at = throughPoints(flight.points, flight.progress);
            flight.icon->setPosition(at.x, at.y);
        })
        .onComplete([this, &flight] { land(flight); });
}

void GameRoom::land(Flight& flight) {
    auto& juggler = services_.juggler;
    // Tweens on both targets must end first: they would otherwise write to an icon back in the
    // pool, or to a flight destroyed below.
    juggler.killTweensOf(flight.icon);
    juggler.killTweensOf(&flight);
    auto taken = table_->removeChild(*flight.icon);
    auto* icon = static_cast<qx::scene::Image*>(taken.release());
    // Undoes the shrinking and fading, so that the next flight's setSize and tweens start from a
    // plain icon.
    icon->setScale(1);
    icon->setAlpha(1);
    services_.respects->set(std::unique_ptr<qx::scene::Image>(icon));
    // Found by address, as two flights may hold equal points. The reference is dead after this
    // line.
    flights_.remove_if([&flight](const Flight& f) { return &f == &flight; });
}

void GameRoom::dispose() {
    if (disposed_) {
        return;
    }
    // Set before the teardown, so that calls made by the logic while it goes cannot show the
    // button, start a flight or add a keeper.
    disposed_ = true;
    // The logic first: it may still talk to the views.
    while (!keepers_.empty()) {
        keepers_.pop_back();
    }
    // land removes the flight it is given, which is what ends this loop. It needs the table view,
    // so it runs before that is disposed.
    while (!flights_.empty()) {
        land(flights_.front());
    }
    hideMovePlayerBackButton();
    onStage_.disconnect();
    listeners_.clear();
    table_->dispose();
}

}  // namespace qx::table::scene
