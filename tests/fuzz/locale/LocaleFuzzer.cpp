// Reads arbitrary locale XML and fills every text it holds: numbered placeholders
// ("{0}") and word forms ("{@day=1}", "{@day}") from declared and common forms,
// under one language's plural rule. Nothing may crash, leak or throw but the
// reader's own refusal of text that is not XML.
//
// Input: one mode byte, then the document.
//   bits 0-2 the language, bits 3-5 how many values fill the placeholders,
//   bit 6 the values come as one list, bit 7 the document is added twice (merged).
#include <cstddef>
#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors/ArgumentError.h"
#include "core/locale/LocaleUtil.h"

namespace {

using qx::locale::LocaleUtil;
using qx::locale::PhraseValue;
using qx::locale::PhraseValues;

constexpr const char* kLanguages[] = {"ru", "en", "de", "fr", "tr", "ar", "pl", ""};

// Numbers that pick every plural form, texts that look like placeholders themselves.
PhraseValues values(std::uint8_t mode) {
    const PhraseValues all = {PhraseValue(1),
                              PhraseValue(22),
                              PhraseValue(std::string("{0}")),
                              PhraseValue(-5),
                              PhraseValue(11.5),
                              PhraseValue(std::string("{@day=1}")),
                              PhraseValue(2147483647),
                              PhraseValue(std::string("7"))};
    PhraseValues chosen(all.begin(), all.begin() + ((mode >> 3) & 7));
    if (mode & 64) {
        return {PhraseValue(std::move(chosen))};
    }
    return chosen;
}

// The dotted keys of the document's elements, leaves and branches alike, as the
// store names them, down to a depth no real document reaches (without recursion,
// so whatever depth the reader takes cannot overflow or fill the memory here).
std::vector<std::string> keysOf(const pugi::xml_node& document) {
    constexpr std::size_t kDepth = 32;
    struct Open {
        pugi::xml_node node;
        std::string prefix;
        std::size_t depth;
    };
    std::vector<std::string> keys;
    std::vector<Open> open;
    for (const pugi::xml_node& root : document.children()) {
        open.push_back({root, "", 0});
    }
    while (!open.empty()) {
        const Open next = std::move(open.back());
        open.pop_back();
        for (const pugi::xml_node& child : next.node.children()) {
            if (child.type() == pugi::node_element) {
                keys.push_back(next.prefix + child.name());
                if (next.depth < kDepth) {
                    open.push_back({child, keys.back() + ".", next.depth + 1});
                }
            }
        }
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::uint8_t mode = data[0];
    const std::string_view xml(reinterpret_cast<const char*>(data + 1), size - 1);

    LocaleUtil store;
    store.setLanguage(kLanguages[mode & 7]);
    store.setGlobalVolatileWordsTag("common.words.");
    try {
        store.addLocaleText(xml);
        if (mode & 128) {
            store.addLocaleText(xml);
        }
    } catch (const qx::ArgumentError&) {
        return 0;
    }
    const PhraseValues filling = values(mode);
    for (const std::string& key : keysOf(store.xml())) {
        (void)store.getPhraseWith(key, filling);
    }
    (void)store.getPhraseWith("no.such.key", filling);
    return 0;
}
