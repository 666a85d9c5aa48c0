#pragma once

#include <memory>
#include <string>

#include "lobby/view/help/PopupHelpView.h"
#include "platform/inject/Mediator.h"

namespace qx::lobby {

// Loads "about" at every opening (or the combinations for the table's data), and a
// topic of another tab when it differs from the current one.
class PopupHelpViewMediator final : public inject::ViewMediator<PopupHelpView> {
public:
    static constexpr const char* HELP_TOPIC_ABOUT = "about";
    static constexpr const char* HELP_TOPIC_HOLDEM = "holdem";
    static constexpr const char* HELP_TOPIC_OMAHA = "omaha";
    static constexpr const char* HELP_TOPIC_COMBINATIONS = "combinations";
    static constexpr const char* HELP_TOPIC_SIT_N_GO = "sitNgo";
    static constexpr const char* HELP_TOPIC_RULES = "rules";
    static constexpr const char* HELP_TOPIC_CHAT = "chat";

    explicit PopupHelpViewMediator(inject::Injector& injector);
    void initialize() override;
    void destroy() override;

private:
    void load(const std::string& type);

    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
    std::shared_ptr<logging::ILogger> log_;
};

// The help's topics: the content's element, the side tab's event type and its caption.
struct HelpTopic {
    const char* element;
    const char* type;
    const char* label;
};
inline constexpr HelpTopic HELP_TOPICS[] = {
    {PopupHelpViewMediator::HELP_TOPIC_ABOUT, PopupHelpView::ON_BUTTON_ABOUT_TYPE,
     "popups.help.about.caption"},
    {PopupHelpViewMediator::HELP_TOPIC_HOLDEM, PopupHelpView::ON_BUTTON_HOLDEM_TYPE,
     "popups.help.holdem.caption"},
    {PopupHelpViewMediator::HELP_TOPIC_OMAHA, PopupHelpView::ON_BUTTON_OMAHA_TYPE,
     "popups.help.omaha.caption"},
    {PopupHelpViewMediator::HELP_TOPIC_COMBINATIONS, PopupHelpView::ON_BUTTON_COMBINATIONS_TYPE,
     "popups.help.combinations.caption"},
    {PopupHelpViewMediator::HELP_TOPIC_SIT_N_GO, PopupHelpView::ON_BUTTON_SIT_N_GO_TYPE,
     "popups.help.sitNgo.caption"},
    {PopupHelpViewMediator::HELP_TOPIC_RULES, PopupHelpView::ON_BUTTON_RULES_TYPE,
     "popups.help.rules.caption"},
    {PopupHelpViewMediator::HELP_TOPIC_CHAT, PopupHelpView::ON_BUTTON_CHAT_TYPE, "popups.help.chat.caption"},
};

}  // namespace qx::lobby
