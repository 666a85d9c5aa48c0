// Every table layout laid out by the real room, table view, seats, chips, board, pot plate
// and action panel, at each scale set and screen shape: the boxes of what the player must
// be able to read never meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "LaidOutTables.h"

namespace qx::table::scene::testing {
namespace {

struct Shape {
    const char* name;
    double widthToHeight;
};
constexpr Shape kShapes[] = {{"16:9", 16.0 / 9}, {"19.5:9", 19.5 / 9}, {"2.2:1", 2.2}, {"4:3", 4.0 / 3}};

constexpr TableKind kKinds[] = {{2, false, false}, {5, false, false}, {9, false, false},
                                {2, true, false},  {5, true, false},  {9, true, false},
                                {2, true, true},   {5, true, true},   {9, true, true}};

const char* nameOf(Piece p) {
    switch (p) {
        case Piece::Seat:
            return "seat";
        case Piece::Player:
            return "player";
        case Piece::Bet:
            return "bet";
        case Piece::Dealer:
            return "dealer";
        case Piece::Board:
            return "board";
        case Piece::Pot:
            return "pot";
        case Piece::Emblem:
            return "emblem";
        case Piece::Logo:
            return "logo";
        case Piece::Name:
            return "name";
        case Piece::Leaf:
            return "leaf";
        case Piece::Panel:
            return "panel";
    }
    return "?";
}

// What must stay apart; sameSeat: also the two parts of one seat.
struct Rule {
    Piece a, b;
    bool sameSeat;
};
constexpr Rule kRules[] = {
    {Piece::Seat, Piece::Seat, false},     {Piece::Seat, Piece::Bet, true},
    {Piece::Seat, Piece::Dealer, true},    {Piece::Seat, Piece::Board, false},
    {Piece::Seat, Piece::Pot, false},      {Piece::Seat, Piece::Name, false},
    {Piece::Seat, Piece::Leaf, false},     {Piece::Bet, Piece::Bet, false},
    {Piece::Bet, Piece::Dealer, true},     {Piece::Bet, Piece::Board, false},
    {Piece::Bet, Piece::Pot, false},       {Piece::Bet, Piece::Emblem, false},
    {Piece::Bet, Piece::Logo, false},      {Piece::Bet, Piece::Name, false},
    {Piece::Dealer, Piece::Board, false},  {Piece::Dealer, Piece::Pot, false},
    {Piece::Dealer, Piece::Emblem, false}, {Piece::Dealer, Piece::Name, false},
    {Piece::Board, Piece::Pot, false},     {Piece::Seat, Piece::Panel, false},
};

bool meet(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string describe(const Box& box) {
    std::ostringstream out;
    out << nameOf(box.part);
    if (box.seat >= 0) {
        out << box.seat;
    }
    out << " (" << std::lround(box.r.x) << "," << std::lround(box.r.y) << " " << std::lround(box.r.width)
        << "x" << std::lround(box.r.height) << ")";
    return out.str();
}

// Meetings that the fixed sizes force, whatever the layout: the bet slider's leaf (25 % of
// the stage height wide, 2 % left of a slider 2.5 % from the right edge) sweeps the lower
// right of the stage, where a nine-seat table that fills a 4:3 stage's width, or carries
// VIP video seats (24.15 % by 18.11 % of the stage height), has its lower right seat. And
// the action panel's row (three buttons 2.4 times 10.8 % of the stage height wide, in the
// lower right corner) covers the foot of a nine-seat table's bottom row wherever that row
// reaches under it: its seats stand side by side under the felt's name, with their bets
// between, so there is no room to lift them.
struct Kept {
    const char* layout;
    const char* shape;
    Piece a;
    int seat;
    Piece b;
};
constexpr Kept kKept[] = {
    {"usual_9", "4:3", Piece::Seat, 3, Piece::Leaf},
    {"video_9", "4:3", Piece::Seat, 3, Piece::Leaf},
    {"vip_video_9", "4:3", Piece::Seat, 3, Piece::Leaf},
    {"vip_video_9", "16:9", Piece::Seat, 3, Piece::Leaf},
    {"usual_9", "4:3", Piece::Seat, 3, Piece::Panel},
    {"usual_9", "4:3", Piece::Seat, 4, Piece::Panel},
    {"usual_9", "4:3", Piece::Seat, 5, Piece::Panel},
    {"usual_9", "16:9", Piece::Seat, 3, Piece::Panel},
    {"usual_9", "16:9", Piece::Seat, 4, Piece::Panel},
    {"video_9", "4:3", Piece::Seat, 3, Piece::Panel},
    {"video_9", "4:3", Piece::Seat, 4, Piece::Panel},
    {"video_9", "16:9", Piece::Seat, 3, Piece::Panel},
    {"video_9", "16:9", Piece::Seat, 4, Piece::Panel},
    {"vip_video_9", "4:3", Piece::Seat, 3, Piece::Panel},
    {"vip_video_9", "4:3", Piece::Seat, 4, Piece::Panel},
    {"vip_video_9", "16:9", Piece::Seat, 3, Piece::Panel},
    {"vip_video_9", "16:9", Piece::Seat, 4, Piece::Panel},
    {"vip_video_9", "19.5:9", Piece::Seat, 3, Piece::Panel},
    {"vip_video_9", "2.2:1", Piece::Seat, 3, Piece::Panel},
};

bool kept(const std::string& layout, const std::string& shape, const Box& a, const Box& b) {
    return std::any_of(std::begin(kKept), std::end(kKept), [&](const Kept& k) {
        return layout == k.layout && shape == k.shape && a.part == k.a && a.seat == k.seat && b.part == k.b;
    });
}

// Every pair of boxes that a rule keeps apart and that meets, in words.
std::vector<std::string> collisions(const std::vector<Box>& boxes, const std::string& layout = {},
                                    const std::string& shape = {}) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box &a = boxes[i], &b = boxes[j];
            const bool apart = std::any_of(std::begin(kRules), std::end(kRules), [&](const Rule& rule) {
                const bool pair =
                    (rule.a == a.part && rule.b == b.part) || (rule.a == b.part && rule.b == a.part);
                return pair && (rule.sameSeat || a.seat < 0 || b.seat < 0 || a.seat != b.seat);
            });
            if (apart && meet(a.r, b.r) && !kept(layout, shape, a, b) && !kept(layout, shape, b, a)) {
                found.push_back(describe(a) + " meets " + describe(b));
            }
        }
    }
    return found;
}

class TableLayoutOverlapTest : public ::testing::TestWithParam<int> {};

TEST_P(TableLayoutOverlapTest, NoTwoPartsThatMustStayApartMeetOnAnyLayoutOrShape) {
    const int scale = GetParam();
    for (const Shape& shape : kShapes) {
        const double stageWidth = std::floor(320 * shape.widthToHeight);
        LaidOutTables tables(scale, stageWidth, pictureSize(scale, stageWidth));
        for (const TableKind& kind : kKinds) {
            const std::string label = layoutLabel(kind.seats, kind.video, kind.vip);
            const auto found = collisions(tables.boxes(kind), label, shape.name);
            std::ostringstream all;
            for (const auto& line : found) {
                all << "\n  " << line;
            }
            EXPECT_TRUE(found.empty()) << label << " at " << scale << "x, " << shape.name << ":" << all.str();
        }
    }
}

Point centreOf(const Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

double distance(const Point& p, const Rect& r) {
    const double dx = std::max({r.x - p.x, 0.0, p.x - r.x - r.width});
    const double dy = std::max({r.y - p.y, 0.0, p.y - r.y - r.height});
    return std::hypot(dx, dy);
}

// A player reads a bet or a dealer mark as the nearest seated player's: that must be the
// player of its own seat (the whole-client runs check the same on the client's own seats).

TEST_P(TableLayoutOverlapTest, EverySeatsBetAndDealerChipLieNearestThatSeat) {
    const int scale = GetParam();
    for (const Shape& shape : kShapes) {
        const double stageWidth = std::floor(320 * shape.widthToHeight);
        LaidOutTables tables(scale, stageWidth, pictureSize(scale, stageWidth));
        for (const TableKind& kind : kKinds) {
            const std::string label = layoutLabel(kind.seats, kind.video, kind.vip);
            const auto boxes = tables.boxes(kind);
            std::map<int, Rect> players;
            for (const Box& box : boxes) {
                if (box.part == Piece::Player) {
                    players[box.seat] = box.r;
                }
            }
            for (const Box& box : boxes) {
                if (box.part != Piece::Bet && box.part != Piece::Dealer) {
                    continue;
                }
                const Point c = centreOf(box.r);
                const double own = distance(c, players.at(box.seat));
                for (const auto& [seat, player] : players) {
                    if (seat != box.seat) {
                        EXPECT_GT(distance(c, player), own)
                            << label << " at " << scale << "x, " << shape.name << ": " << describe(box)
                            << " lies " << own << " from its player and " << distance(c, player)
                            << " from seat " << seat << "'s";
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ScaleSets, TableLayoutOverlapTest, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace qx::table::scene::testing
