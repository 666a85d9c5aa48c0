#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/locale/ILocaleUtil.h"
#include "theme/popups/IPromptManager.h"

namespace qx::testing {

// The toasts shown, each as "text icon".
class RecordingPrompts : public theme::IPromptManager {
public:
    void showPrompt(const std::string& text, const std::string& iconType) override {
        shown.push_back(text + " " + iconType);
    }
    std::vector<std::string> shown;
};

// The toasts shown, each as "icon: text".
class IconFirstPrompts final : public theme::IPromptManager {
public:
    void showPrompt(const std::string& text, const std::string& iconType) override {
        shown.push_back(iconType + ": " + text);
    }
    std::vector<std::string> shown;
};

// Texts that are their keys, each value after it in brackets: a toast shows which key
// and values it was given.
class KeyTexts final : public locale::ILocaleUtil {
public:
    void addLocaleData(const pugi::xml_node&) override {}
    void clearLocaleData() override {}
    std::string getPhraseWith(std::string_view key, const locale::PhraseValues& values) const override {
        std::string text(key);
        for (const auto& value : values) {
            text += " [" + value.text() + "]";
        }
        return text;
    }
    std::string replacementTags(std::string_view entry, const locale::PhraseValues&) const override {
        return std::string(entry);
    }
    void setStringByTag(std::string_view, std::string_view) override {}
    void setGlobalVolatileWordsTag(std::string_view) override {}
    void setLanguage(std::string_view) override {}
    pugi::xml_node xml() const override { return {}; }
};

}  // namespace qx::testing
