// Every shipped language holds the English file's texts under the same keys: a key
// missing from one language shows the key itself to that language's players.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <set>
#include <string>

namespace {

std::set<std::string> leafKeys(const std::string& file) {
    pugi::xml_document doc;
    const auto result = doc.load_file((std::string(QX_SOURCE_DIR) + "/assets/locale/" + file).c_str());
    EXPECT_TRUE(result) << file << ": " << result.description();
    std::set<std::string> keys;
    auto walk = [&keys](auto& self, const pugi::xml_node& node, const std::string& prefix) -> void {
        bool hasElement = false;
        for (const auto& child : node.children()) {
            if (child.type() == pugi::node_element) {
                hasElement = true;
                self(self, child, prefix.empty() ? child.name() : prefix + "." + child.name());
            }
        }
        if (!hasElement && !prefix.empty()) {
            keys.insert(prefix);
        }
    };
    for (const auto& top : doc.document_element().children()) {
        if (top.type() == pugi::node_element) {
            walk(walk, top, top.name());
        }
    }
    return keys;
}

class LocaleFiles : public ::testing::TestWithParam<const char*> {};

TEST_P(LocaleFiles, HoldTheEnglishKeysAndNoOthers) {
    const auto english = leafKeys("Locale_en.xml");
    const auto other = leafKeys(std::string("Locale_") + GetParam() + ".xml");
    ASSERT_GT(english.size(), 50u);
    for (const auto& key : english) {
        EXPECT_TRUE(other.count(key)) << GetParam() << " lacks " << key;
    }
    for (const auto& key : other) {
        EXPECT_TRUE(english.count(key)) << GetParam() << " has " << key << ", which English lacks";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LocaleFiles, ::testing::Values("de", "es", "fr", "it", "ru", "tr"));

}  // namespace
