#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/locale/ILocaleUtil.h"
#include "core/locale/PluralRule.h"

namespace qx::locale {

// The locale XML flattened into dotted keys ("common.currencies.chipsCount"),
// with numbered placeholders ("{0}") and word forms ("{@day=1}") filled. One
// store for the run, owned by the context and injected as ILocaleUtil.
class LocaleUtil final : public ILocaleUtil {
public:
    static constexpr std::string_view UNDEFINED = "Undefined";
    // Between a leaf's text and each of its word-form declarations.
    static constexpr std::string_view kDeclarationSeparator = "\u25C4VWD\u25C4";

    LocaleUtil() = default;
    LocaleUtil(const LocaleUtil&) = delete;
    LocaleUtil& operator=(const LocaleUtil&) = delete;

    void addLocaleData(const pugi::xml_node& document) override;
    // Parses the text first; text that is not XML throws ArgumentError "Invalid xml data".
    void addLocaleText(std::string_view xmlText);
    void clearLocaleData() override;
    std::string getPhraseWith(std::string_view key, const PhraseValues& values) const override;
    std::string replacementTags(std::string_view entry, const PhraseValues& values) const override;
    void setStringByTag(std::string_view key, std::string_view text) override;
    void setGlobalVolatileWordsTag(std::string_view prefix) override { wordsPrefix_ = prefix; }
    void setLanguage(std::string_view code) override;
    pugi::xml_node xml() const override { return document_; }

    // Stores the leaves below `node` under `prefix` + their dotted path.
    void parseLocale(const pugi::xml_node& node, const std::string& prefix = "");

private:
    const std::string* entry(std::string_view key) const;
    std::string chooseForm(std::string_view forms, std::int32_t number, std::string_view word) const;
    std::string commonWordForm(std::string_view word, std::int32_t number) const;

    std::unordered_map<std::string, std::string> dictionary_;
    pugi::xml_document document_;
    bool hasDocument_ = false;
    std::string wordsPrefix_;
    PluralRule plural_;
};

// Each run of two or more blanks becomes one blank; every CR LF pair goes.
std::string cutLineBreaksAndExtraSpaces(std::string_view text);

}  // namespace qx::locale
