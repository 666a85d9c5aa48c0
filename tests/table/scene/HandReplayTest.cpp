// The table model's recorded hand played on the drawn table, whose view and mediators
// answer the game, on 10 ms frames: every scene step with its time, kept as a golden
// log; at the end every card and chip is back in its pool and no tween runs.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "table/data/RecordedHand.h"
#include "table/scene/common/DrawnTable.h"
#include "table/scene/common/GoldenLog.h"
#include "table/scene/seat/PlaceViewMediator.h"
#include "table/scene/table/BoardCardsComponentMediator.h"
#include "table/scene/table/CroupierBanksViewMediator.h"
#include "table/scene/table/NewTableViewMediator.h"

namespace qx::table::scene {
namespace {

// The drawn five-seat table over a table fixture's game, with the mediators of the
// table, the board, the plate and every seat, bound to the game as the remembered
// "create_game" binds them before the first push.
struct ReplayedTable {
    testing::DrawnTable drawn{{.seats = 5, .dressed = false, .seatsFromGame = true}};
    table::test::TableFixture t{false, "HOLDEM", 5, {&drawn.world.runtime}};
    NewTableViewMediator table{*drawn.view, {t.users.get(), nullptr}};
    BoardCardsComponentMediator board{*drawn.view->board(), {{}, t.users.get()}};
    CroupierBanksViewMediator plate{*drawn.view->croupierBanks()};
    std::vector<std::unique_ptr<PlaceViewMediator>> seats;

    ReplayedTable() {
        t.sceneAnswers = false;
        for (auto* place : drawn.view->places()) {
            PlaceViewMediator::Services services;
            services.users = t.users.get();
            services.bus = t.bus.get();
            services.sounds = &drawn.world.sounds;
            seats.push_back(std::make_unique<PlaceViewMediator>(*place, std::move(services)));
        }
        table.bindGame(t.model);
        board.bindGame(t.model);
        plate.bindGame(t.model);
        for (auto& seat : seats) {
            seat->bindGame(t.model);
        }
    }
};

std::string number(double value) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << std::round(value * 100) / 100;
    std::string s = text.str();
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') {
        s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

// "t=<ms> <step>" lines of what the table shows: the tweens of its tween maker (made,
// starting, ending; a killed tween has no end), its delayed calls, its sounds, the
// model's hand events the scene follows, the seats' and the board's deal completions,
// and once per frame any change of the pools, the plate's total, the croupier's speech
// and of the closed cards' tweens that the shared maker runs (the deal to a seat and the
// fade of its cards take that maker, not the one the seats are given).
class SceneSteps {
public:
    explicit SceneSteps(ReplayedTable& r) : view_(*r.drawn.view), world_(r.drawn.world) {
        using Step = testing::RecordingTweens::Step;
        world_.tweens.listen([this](const testing::RecordingTweens::Notice& n) {
            const std::string id =
                (n.step == Step::CallMade || n.step == Step::CallFires ? "call#" : "tween#") +
                std::to_string(n.id);
            switch (n.step) {
                case Step::Made:
                    byMaker_.insert(n.target);
                    note(id + " made: " + label(n.target) + ", " + describe(n.duration, n.delay, *n.to));
                    break;
                case Step::Starts:
                    note(id + " starts: " + label(n.target));
                    break;
                case Step::Ends:
                    note(id + " ends: " + label(n.target));
                    break;
                case Step::CallMade:
                    note(id + " made: in " + number(n.delay) + " s");
                    break;
                case Step::CallFires:
                    note(id + " fires");
                    break;
            }
        });
        world_.sounds.onPlay = [this](const std::string& name) { note("sound " + name); };
        for (const char* type : {"clear_before_game", "collect_bets", "add_all_pots", "put_board_cards",
                                 "on_put_board_cards_complete", "reward", "refund_pot_to_croupier",
                                 "refund_cards_to_deck", "clear_after_game"}) {
            listeners_.emplace_back(*r.t.model, type,
                                    [this](events::Event& e) { note("game: " + e.type()); });
        }
        for (auto* place : view_.places()) {
            listeners_.emplace_back(
                *place, PocketView::ON_CARDS_DISTRIBUTION_COMPLETE,
                [this, i = place->index()](events::Event&) { note("seat" + std::to_string(i) + " dealt"); });
        }
        listeners_.emplace_back(*view_.board(), BoardCardsComponent::ON_PUT_CARDS_COMPLETE,
                                [this](events::Event&) { note("board landed"); });
        frame_ = world_.runtime.frame().connect([this](std::int64_t) { poll(); });
    }
    ~SceneSteps() {
        frame_.disconnect();
        world_.tweens.listen(nullptr);
        world_.sounds.onPlay = nullptr;
    }

    std::string text() const {
        std::string all;
        for (const auto& line : lines_) {
            all += line + "\n";
        }
        return all;
    }
    // The time of the first step that ends so, or -1.
    std::int64_t timeOf(const std::string& step) const {
        for (const auto& [time, line] : timed_) {
            if (line.size() >= step.size() &&
                line.compare(line.size() - step.size(), step.size(), step) == 0) {
                return time;
            }
        }
        return -1;
    }
    // The times of the steps that hold the text.
    std::vector<std::int64_t> timesOf(const std::string& step) const {
        std::vector<std::int64_t> times;
        for (const auto& [time, line] : timed_) {
            if (line.find(step) != std::string::npos) {
                times.push_back(time);
            }
        }
        return times;
    }

private:
    void note(const std::string& step) {
        const auto now = world_.runtime.millisecondsSinceStart();
        lines_.push_back("t=" + std::to_string(now) + " " + step);
        timed_.emplace_back(now, step);
    }

    void poll() {
        std::erase_if(byMaker_, [this](const qx::scene::Node* n) { return !world_.juggler.hasTweensOf(n); });
        for (auto* place : view_.places()) {
            const auto& closed = place->pocket().closedCards();
            for (std::size_t k = 0; k < closed.size(); ++k) {
                const qx::scene::Node* card = &closed[k]->view();
                const bool runs = world_.juggler.hasTweensOf(card) && !byMaker_.contains(card);
                if (runs != shared_.contains(card)) {
                    note(label(card) + (runs ? ": shared tween runs" : ": shared tween done"));
                    runs ? void(shared_.insert(card)) : void(shared_.erase(card));
                }
            }
        }
        const std::string pools = std::to_string(world_.factory.outCount()) + " cards and " +
                                  std::to_string(world_.chips.outCount()) + " chips out of their pools";
        if (pools != pools_) {
            pools_ = pools;
            note(pools);
        }
        const std::string total = view_.croupierBanks()->totalText();
        if (total != plate_) {
            plate_ = total;
            note("plate reads \"" + total + "\"");
        }
        const std::string speech = view_.speech() ? view_.speech()->text() : "";
        if (speech != speech_) {
            speech_ = speech;
            note("croupier says \"" + speech + "\"");
        }
    }

    std::string label(const qx::scene::Node* target) const {
        for (const qx::scene::Node* n = target; n; n = n->parent()) {
            if (n == view_.croupierBanks()) {
                return "plate";
            }
            const auto& board = view_.board()->cards();
            for (std::size_t k = 0; k < board.size(); ++k) {
                if (&board[k]->view() == n) {
                    return "board card " + std::to_string(k);
                }
            }
            for (auto* place : view_.places()) {
                const std::string seat = "seat" + std::to_string(place->index());
                const auto& closed = place->pocket().closedCards();
                for (std::size_t k = 0; k < closed.size(); ++k) {
                    if (&closed[k]->view() == n) {
                        return seat + " closed card " + std::to_string(k);
                    }
                }
                const auto& open = place->pocket().openCards();
                for (std::size_t k = 0; k < open.size(); ++k) {
                    if (&open[k]->view() == n) {
                        return seat + " open card " + std::to_string(k);
                    }
                }
            }
            if (n->parent() == &view_.flyingChips()) {
                return "chip";
            }
        }
        // Off every layer: the chip of an award, unshown while it waits.
        return target && !target->parent() ? "chip, not on the table yet" : "node";
    }

    static std::string describe(double duration, double delay, const TweenVars& to) {
        std::string text = number(duration) + " s";
        if (delay > 0) {
            text += " after " + number(delay) + " s";
        }
        if (to.x || to.y) {
            text += " to (" + (to.x ? number(*to.x) : "-") + ", " + (to.y ? number(*to.y) : "-") + ")";
        }
        const std::pair<const char*, const std::optional<double>*> values[] = {
            {"alpha", &to.alpha}, {"rotation", &to.rotation}, {"scaleX", &to.scaleX}, {"scaleY", &to.scaleY}};
        for (const auto& [name, value] : values) {
            if (*value) {
                text += std::string(" ") + name + " " + number(**value);
            }
        }
        return text;
    }

    NewTableView& view_;
    testing::SceneWorld& world_;
    std::vector<std::string> lines_;
    std::vector<std::pair<std::int64_t, std::string>> timed_;
    std::vector<events::ScopedListener> listeners_;
    sigc::connection frame_;
    // Cards with a tween of the tween maker, and cards with one of the shared maker.
    std::set<const qx::scene::Node*> byMaker_, shared_;
    std::string pools_ = "0 cards and 0 chips out of their pools", plate_, speech_;
};

TEST(HandReplay, TheRecordedHandOnTheDrawnTableGivesTheGoldenSceneLog) {
    ReplayedTable r;
    SceneSteps steps(r);
    table::test::play(r.t, table::test::readRecordedHand());

    testing::expectMatchesGoldenLog(steps.text(), "tests/table/scene/golden/hand_replay.txt");
    EXPECT_EQ(r.drawn.world.factory.outCount(), 0u) << "a card is outside its pool";
    EXPECT_EQ(r.drawn.world.chips.outCount(), 0u) << "a chip is outside its pool";
    EXPECT_EQ(r.drawn.world.juggler.size(), 0u) << "a tween still runs";

    // The animations' own timings, as the log shows them. A step that starts at once
    // shows on the next frame.
    const auto put = steps.timeOf("game: put_board_cards");
    const auto reward = steps.timeOf("game: reward");
    const std::pair<const char*, std::int64_t> timings[] = {
        // The flop: 0, 0.1 and 0.2 s after the put, 0.4 s each; answered when the third lands.
        {"starts: board card 0", put + 10},
        {"starts: board card 1", put + 100},
        {"starts: board card 2", put + 200},
        {"ends: board card 0", put + 400},
        {"ends: board card 1", put + 500},
        {"ends: board card 2", put + 600},
        {"game: on_put_board_cards_complete", put + 600},
        // Without shown cards the pot is credited on the next frame; the plate counts down
        // in ten steps of 25 ms, then fades out.
        {"plate reads \"\"", reward + 10 + 250},
        {"made: plate, 0.5 s alpha 0", reward + 10 + 250},
        // The award's completion 3.5 s after it began; the cards go back to the deck then.
        {"game: refund_cards_to_deck", reward + 3500},
    };
    for (const auto& [step, at] : timings) {
        EXPECT_EQ(steps.timeOf(step), at) << step;
    }
    // A seat's cards leave i/5 s apart: the fold, then the return to the deck of the seat
    // whose cards stayed closed; the own closed cards lay faded behind the open row and go
    // back unseen.
    const std::vector<std::int64_t> fold{reward, steps.timeOf("game: refund_cards_to_deck")};
    EXPECT_EQ(steps.timesOf("closed card 0, 1 s to"), fold);
    EXPECT_EQ(steps.timesOf("closed card 1, 1 s after 0.2 s to"), fold);
}

}  // namespace
}  // namespace qx::table::scene
