// Every shipped language holds the English file's texts under the same keys: a key
// missing from one language shows the key itself to that language's players.
#include <gtest/gtest.h>

#include <ostream>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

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

std::string text(const std::string& file, const std::vector<std::string>& path) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((std::string(QX_SOURCE_DIR) + "/assets/locale/" + file).c_str())) << file;
    pugi::xml_node node = doc.document_element();
    for (const auto& name : path) {
        node = node.child(name.c_str());
    }
    EXPECT_TRUE(node) << file << " lacks " << path.back();
    return node.text().get();
}

// The preloader shows these two itself and no tap restarts on them: the network wait
// goes on by itself once the network is back, and after a parallel launch only a new
// start does. So neither offers a tap, and the main file (loaded later in the start-up)
// says the same as the preloader's.
struct Language {
    const char* code;
    std::vector<std::string> tapWords;
    friend void PrintTo(const Language& language, std::ostream* out) { *out << language.code; }
};

class TextsWithoutATap : public ::testing::TestWithParam<Language> {};

TEST_P(TextsWithoutATap, OfferNoTapAndAgreeInBothFiles) {
    const Language& language = GetParam();
    for (const char* key : {"network_fail", "parallelLaunch"}) {
        const std::string preloader = text("Preloader_locale.xml", {language.code, "errors", key});
        const std::string main = text(std::string("Locale_") + language.code + ".xml", {"errors", key});
        EXPECT_EQ(preloader, main) << language.code << " " << key;
        for (const auto& word : language.tapWords) {
            EXPECT_EQ(preloader.find(word), std::string::npos)
                << language.code << " " << key << ": " << preloader;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsWithoutATap,
                         ::testing::Values(Language{"en", {"Tap", "tap"}}, Language{"de", {"Tippe", "tippe"}},
                                           Language{"es", {"Toca", "toca"}},
                                           Language{"fr", {"Touchez", "touchez"}},
                                           Language{"it", {"Tocca", "tocca"}},
                                           Language{"ru", {"Коснитесь", "коснитесь", "Нажмите", "нажмите"}},
                                           Language{"tr", {"Dokun", "dokun"}}),
                         [](const auto& param) { return std::string(param.param.code); });

}  // namespace
