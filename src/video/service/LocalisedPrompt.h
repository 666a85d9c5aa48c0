#pragma once

#include <string>
#include <vector>

namespace qx::locale {
class ILocaleUtil;
}
namespace qx::theme {
class IPromptManager;
}

namespace qx::video {

// A toast of a locale key's text in the current language; parameters fill "{0}",
// "{1}", ... of the key's text.
void showLocalisedPrompt(theme::IPromptManager& prompts, const locale::ILocaleUtil& texts,
                         const std::string& localeKey, const std::string& icon,
                         const std::vector<std::string>& parameters = {});

}  // namespace qx::video
