#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/records/Record.h"

namespace qx::server {
namespace {

using nlohmann::json;

struct Cards {
    std::uint32_t count = 0;
    std::optional<std::string> values;
    static constexpr auto fields() {
        return std::tuple{records::field("count", &Cards::count), records::field("values", &Cards::values)};
    }
};

struct Seat {
    std::int32_t index = -1;
    std::uint32_t code = 7;
    double amount = std::numeric_limits<double>::quiet_NaN();
    std::optional<Cards> cards;
    static constexpr auto fields() {
        using R = Seat;
        return std::tuple{records::field("index", &R::index), records::field("code", &R::code),
                          records::field("amount", &R::amount).mayBeAbsent(),
                          records::field("cards", &R::cards)};
    }
};

struct Table {
    std::vector<Seat> seats;
    std::optional<Seat> host;
    std::map<std::string, Seat> byName;
    static constexpr auto fields() {
        return std::tuple{records::field("seats", &Table::seats), records::field("host", &Table::host),
                          records::field("byName", &Table::byName).mayBeAbsent()};
    }
};

TEST(Records, EachKindOfValueIsReadByOneRule) {
    struct Case {
        const char* body;
        bool read;  // false: the whole value fails
        std::int32_t index;
        std::uint32_t code;
        bool cards;
        const char* problems;
    };
    const Case cases[] = {
        {R"({"index": 2, "code": 3})", true, 2, 3, false, ""},
        {R"({"code": 3})", true, -1, 3, false, "index: missing"},
        {R"({"index": null, "code": 3, "amount": null})", true, -1, 3, false, "index: null"},
        {R"({"index": 2.7, "code": 3.0})", true, 2, 3, false, ""},
        {R"({"index": -2.7, "code": 4294967295})", true, -2, 4294967295u, false, ""},
        {R"({"index": "2", "code": 3, "amount": true})", true, -1, 3, false,
         "index: expected an integer, got string; amount: expected a number, got boolean"},
        {R"({"index": 2, "code": 3, "cards": {"count": 2, "values": "4,5"}})", true, 2, 3, true, ""},
        // A number the field cannot hold refuses the record that holds it.
        {R"({"index": 2, "code": -1})", false, 0, 0, false, "code: out of range: -1"},
        {R"({"index": 2, "code": -0.5})", false, 0, 0, false, "code: out of range: -0.5"},
        {R"({"index": 2, "code": 4294967296.0})", false, 0, 0, false, "code: out of range: 4294967296"},
        {R"({"index": 2147483648, "code": 3})", false, 0, 0, false, "index: out of range: 2147483648"},
        {R"({"index": 2, "code": 3, "cards": {"count": -2}})", true, 2, 3, false,
         "cards.count: out of range: -2; cards: left out"},
        {R"([{"index": 2}])", false, 0, 0, false, "(value): expected an object, got array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        records::DecodeReport report;
        const auto seat = records::decode<Seat>(json::parse(c.body), report);
        EXPECT_EQ(report.summary(), c.problems);
        ASSERT_EQ(seat.has_value(), c.read);
        EXPECT_EQ(report.failed, !c.read);
        if (!seat) {
            continue;
        }
        EXPECT_EQ(seat->index, c.index);
        EXPECT_EQ(seat->code, c.code);
        EXPECT_EQ(seat->cards.has_value(), c.cards);
    }
}

TEST(Records, AnEntryThatCannotBeReadIsLeftOutWhereItStands) {
    records::DecodeReport report;
    const auto table = records::decode<Table>(json::parse(R"({"seats": [{"index": 0, "code": 1}, 7,
        {"index": 1, "code": -1}, {"index": 2, "code": 2}], "host": {"index": 3, "code": -5},
        "byName": {"ann": {"index": 4, "code": 1}, "bob": {"index": 5, "code": -1}}})"),
                                              report);
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(table->seats.size(), 2u);
    EXPECT_EQ(table->seats[0].index, 0);
    EXPECT_EQ(table->seats[1].index, 2);
    EXPECT_FALSE(table->host.has_value());
    ASSERT_EQ(table->byName.size(), 1u);
    EXPECT_EQ(table->byName.at("ann").index, 4);
    EXPECT_EQ(
        report.summary(),
        "seats[1]: expected an object, got number; seats[1]: left out; seats[2].code: out of range: -1; "
        "seats[2]: left out; host.code: out of range: -5; host: left out; byName.bob.code: out of range: "
        "-1; byName.bob: left out");
}

TEST(Records, AKeyThatMayBeAbsentKeepsTheCurrentValueSilently) {
    Seat seat;
    seat.amount = 250;
    records::DecodeReport report;
    ASSERT_TRUE(records::decodeInto(json::parse(R"({"index": 1, "code": 2})"), seat, report));
    EXPECT_EQ(seat.amount, 250);
    EXPECT_TRUE(report.clean());
    ASSERT_TRUE(records::decodeInto(json::parse(R"({"index": 1})"), seat, report));
    EXPECT_EQ(seat.code, 2u);
    EXPECT_EQ(report.summary(), "code: missing");
}

}  // namespace
}  // namespace qx::server
