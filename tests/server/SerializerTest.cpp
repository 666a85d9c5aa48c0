#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "server/serialization/JSONSerializer.h"

namespace qx::server {
namespace {

using nlohmann::json;

TEST(JSONSerializer, WritesWholeRealsAsIntegersAndOtherNumbersAsTheyAre) {
    struct Case {
        json value;
        const char* text;
    };
    const std::vector<Case> cases = {
        {5000.0, "5000"},
        {-3.0, "-3"},
        {-0.0, "0"},
        {250.5, "250.5"},
        {0.1, "0.1"},
        {7, "7"},
        {json::object({{"bet", 100.0}, {"rows", json::array({1.0, 2.5, json::object({{"n", 3.0}})})}}),
         R"({"bet":100,"rows":[1,2.5,{"n":3}]})"},
        {9007199254740993.0, "9007199254740992"},
        {1e19, "1e+19"},  // past what an integer holds
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
        {"5000.0", R"("5000.0")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(JSONSerializer::serialize(c.value), c.text);
    }
}

}  // namespace
}  // namespace qx::server
