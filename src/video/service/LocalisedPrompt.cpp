/*
 * Looks up the phrase for a locale key with the parameters filled in, then hands the finished text
 * and the icon name to the prompt manager.
 */
#include "video/service/LocalisedPrompt.h"

#include "core/locale/ILocaleUtil.h"
#include "theme/popups/IPromptManager.h"

namespace qx::video {

void showLocalisedPrompt(theme::IPromptManager& prompts, const locale::ILocaleUtil& texts,
                         const std::string& localeKey, const std::string& icon,
                         const std::vector<std::string>& parameters) {
    const locale::PhraseValues values(parameters.begin(), parameters.end());
    prompts.showPrompt(texts.getPhraseWith(localeKey, values), icon);
}

}  // namespace qx::video
