#pragma once

#include <string>
#include <string_view>

namespace qx::locale {

// What a change of language shows and tells the application's screens.
class ILanguageChangeUi {
public:
    virtual ~ILanguageChangeUi() = default;

    virtual void showTransition() = 0;  // TransitionEvent "show_transition"
    virtual void hideTransition() = 0;  // TransitionEvent "hide_transition"
    // Closes every open popup, destroying it, and empties the popup pool, so that
    // each popup is built again in the new language.
    virtual void dropAllPopups() = 0;
    // The short toast prompt with an icon of that kind ("prompt_iconError").
    virtual void showPrompt(const std::string& text, const std::string& iconKind) = 0;
    virtual void announceLanguageChanged() = 0;  // ApplicationEvent "on_language_changed"
    // The preloader's texts file, whose part of the new language is kept with the new file.
    virtual std::string_view preloaderLocale() const { return {}; }
};

}  // namespace qx::locale
