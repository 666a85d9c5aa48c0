#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "core/locale/PhraseValue.h"

namespace qx::locale {

// The keyed store of every text the player sees, in the current language.
class ILocaleUtil {
public:
    virtual ~ILocaleUtil() = default;

    // Merges a locale document's texts; an empty node throws ArgumentError
    // "Invalid xml data".
    virtual void addLocaleData(const pugi::xml_node& document) = 0;
    // Empties the texts and drops the held document; the common-words prefix stays.
    virtual void clearLocaleData() = 0;
    // The filled text of a key, "Undefined" for a key without text. A single
    // list value is spread into the values.
    virtual std::string getPhraseWith(std::string_view key, const PhraseValues& values) const = 0;
    // The filling step of getPhrase on a given entry text.
    virtual std::string replacementTags(std::string_view entry, const PhraseValues& values) const = 0;
    virtual void setStringByTag(std::string_view key, std::string_view text) = 0;
    // The key prefix of the common words ("common.words.").
    virtual void setGlobalVolatileWordsTag(std::string_view prefix) = 0;
    // The language whose plural rule chooses word forms.
    virtual void setLanguage(std::string_view code) = 0;
    // The held document (empty until a document was added).
    virtual pugi::xml_node xml() const = 0;

    template <class... Values>
    std::string getPhrase(std::string_view key, Values&&... values) const {
        return getPhraseWith(key, PhraseValues{PhraseValue(std::forward<Values>(values))...});
    }
};

}  // namespace qx::locale
