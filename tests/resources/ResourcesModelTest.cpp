/*
 * Checks how resource entries are parsed, selected, summed and looked up, with plain values and no
 * disk access. The filter cases run as one parameterised test over a shared list of eight entries.
 * The space tests fix the limits between enough and too little room. The lookup test feeds a
 * device selection back into a model, and the parsing test shows what becomes of incomplete
 * records.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "resources/ResourcesModel.h"

using namespace qx::resources;

namespace {

// The defaults suit the font entries, so calls spell out a size or type where it matters to the
// test.
ResourceConfig entry(std::string path, double size = 1, std::string type = "font") {
    ResourceConfig c;
    c.path = std::move(path);
    c.size = size;
    c.type = std::move(type);
    return c;
}

// Reducing entries to paths lets whole selections be compared at once and printed readably when
// they differ.
std::vector<std::string> paths(const std::vector<ResourceConfig>& list) {
    std::vector<std::string> out;
    for (const auto& c : list)
        out.push_back(c.path);
    return out;
}

// The order matters: matches of one pattern are expected in the order of this list.
const std::vector<ResourceConfig> kEntries = {
    entry("font/1x/digitawExtended.fnt"),          entry("font/1x/digitawExtended.png"),
    entry("font/1x/myriad_pro_semibold_gold.fnt"), entry("font/2x/digitawExtended.fnt"),
    entry("font/2x/myriad_pro_semibold_gold.fnt"), entry("texture/2x/main.xml", 1, "texture"),
    entry("locale/Locale_en.xml", 1, "locale"),    entry("locale/Preloader_locale.xml", 1, "locale"),
};

struct FilterCase {
    const char* title;
    std::vector<ResourcePattern> patterns;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of FilterCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.title;
}

class FilterAssets : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterAssets, SelectsByPatternsInOrder) {
    EXPECT_EQ(paths(ResourcesModel::filterAssetsVector(kEntries, GetParam().patterns)), GetParam().expected)
        << GetParam().title;
}

// A pattern takes text to find in the path, then optional texts and types that exclude an entry. A
// lone slash occurs in all eight paths, so excluding the font and locale types leaves just the
// texture. Results follow the patterns, and an entry chosen by two patterns appears twice. Cases
// are named by index because test names may not contain the blanks of the titles.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterAssets,
    ::testing::Values(
        FilterCase{"scale 2 fonts only",
                   {ResourcePattern("font/2x/")},
                   {"font/2x/digitawExtended.fnt", "font/2x/myriad_pro_semibold_gold.fnt"}},
        FilterCase{"excluded file drops fnt and png, keeps the look-alike",
                   {ResourcePattern("font/1x/", std::vector<std::string>{"digitawExtended"})},
                   {"font/1x/myriad_pro_semibold_gold.fnt"}},
        FilterCase{"excluded text anywhere in the path",
                   {ResourcePattern("locale/", std::vector<std::string>{"Preloader_locale"})},
                   {"locale/Locale_en.xml"}},
        FilterCase{"excluded type",
                   {ResourcePattern("/", std::nullopt, std::vector<std::string>{"font", "locale"})},
                   {"texture/2x/main.xml"}},
        FilterCase{"empty exclusion lists exclude nothing",
                   {ResourcePattern("locale/", std::vector<std::string>{}, std::vector<std::string>{})},
                   {"locale/Locale_en.xml", "locale/Preloader_locale.xml"}},
        FilterCase{
            "grouped by pattern, twice when chosen twice",
            {ResourcePattern("texture/"), ResourcePattern("font/2x/digitaw"), ResourcePattern("texture/")},
            {"texture/2x/main.xml", "font/2x/digitawExtended.fnt", "texture/2x/main.xml"}},
        FilterCase{"device selection of scale 2",
                   patterns::device(2),
                   {"font/2x/digitawExtended.fnt", "font/2x/myriad_pro_semibold_gold.fnt",
                    "texture/2x/main.xml", "locale/Locale_en.xml"}}),
    [](const auto& test) { return "case" + std::to_string(test.index); });

TEST(ResourcesModel, SpaceCheck) {
    ResourcesModel model;
    EXPECT_FALSE(model.hasConfig());
    EXPECT_EQ(model.getResourcesTotalSize(), 0);
    // Nothing kept: always room, whatever the free space.
    EXPECT_TRUE(model.isSpaceAvailable(0, 3'000'000));
    EXPECT_TRUE(model.isSpaceAvailable(-5, 3'000'000));

    model.setResourceConfig({entry("a", 400'000), entry("b", 600'000)});
    EXPECT_EQ(model.getResourcesTotalSize(), 1'000'000);
    // Free space must exceed the total plus the reserve: 1,000,000 + 3,000,000 is 4,000,000, so
    // exactly that much fails and one byte more passes.
    EXPECT_FALSE(model.isSpaceAvailable(4'000'000, 3'000'000));
    EXPECT_TRUE(model.isSpaceAvailable(4'000'001, 3'000'000));
}

TEST(ResourcesModel, MissingSizeCountsEachMissingPathOnce) {
    ResourcesModel model;
    ResourceConfig unknown = entry("c", 0);
    // A size that is not a number must add nothing, as a plain sum including it would itself
    // become not a number.
    unknown.size = std::numeric_limits<double>::quiet_NaN();
    // "a" is chosen twice by two patterns; "b" is in storage.
    model.setResourceConfig({entry("a", 400'000), entry("b", 600'000), entry("a", 400'000), unknown});
    // The predicate answers true for a missing file. Path a counts once although listed twice, b
    // is present and c has no usable size, which leaves 400,000 and not 800,000.
    const auto missing = model.getMissingResourcesSize([](const ResourceConfig& c) { return c.path != "b"; });
    EXPECT_EQ(missing, 400'000);
    EXPECT_EQ(model.getMissingResourcesSize([](const ResourceConfig&) { return false; }), 0);

    struct Case {
        double missing, free;
        bool passes;
    };
    // Nothing missing passes even with negative free space. Otherwise the limit is strict: 400,000
    // + 3,000,000 needs at least 3,400,001.
    for (const Case c : {Case{0, -5, true}, Case{0, 0, true}, Case{400'000, 3'400'000, false},
                         Case{400'000, 3'400'001, true}}) {
        EXPECT_EQ(ResourcesModel::isSpaceAvailableFor(c.missing, c.free, 3'000'000), c.passes)
            << c.missing << " " << c.free;
    }
}

TEST(ResourcesModel, LookupByPath) {
    ResourcesModel model;
    model.setResourceConfig(ResourcesModel::filterAssetsVector(kEntries, patterns::device(1)));
    // With false the whole path has to match, so the bare name finds nothing. With true the same
    // name is enough.
    EXPECT_FALSE(model.getResourceConfigByPath("Locale_en", false));
    auto found = model.getResourceConfigByPath("Locale_en", true);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, "locale/Locale_en.xml");
    EXPECT_TRUE(model.getResourceConfigByPath("font/1x/digitawExtended.png", false));
    // The device selection leaves this file out, so even the loose lookup cannot find it.
    EXPECT_FALSE(model.getResourceConfigByPath("Preloader_locale", true));
}

TEST(ResourceConfig, MapsFieldsAndLeavesMissingOnesUnset) {
    auto list = parseResourceConfigs(
        R"([{"type":"font","version":1.551436085906E12,"size":10750,"path":"font/1x/a.fnt","ext":"fnt","nameWithoutExt":"a","name":"a.fnt"},
          {"path":"x", "size":"big"}, 7])");
    // Even the bare number 7 yields an entry, with an empty path, so the list keeps the length and
    // positions of the input array.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].memberName(), "a$fnt");
    EXPECT_EQ(list[0].size, 10750);
    EXPECT_EQ(list[0].version, 1551436085906.0);
    EXPECT_EQ(list[1].path, "x");
    // A size of the wrong type is treated as unset, and unset is not a number. That never equals
    // itself, hence isnan.
    EXPECT_TRUE(std::isnan(list[1].size));
    EXPECT_TRUE(list[2].path.empty());
    EXPECT_THROW(parseResourceConfigs("not json"), ResourceConfigError);
    // Valid JSON is not enough: the top level must be an array.
    EXPECT_THROW(parseResourceConfigs(R"({"a":1})"), ResourceConfigError);
}

}  // namespace
