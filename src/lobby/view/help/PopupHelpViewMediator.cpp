/*
 * Links the help popup's side tabs to their texts. A tab's event carries a topic type; load()
 * looks it up in HELP_TOPICS, gathers the matching elements from the locale's XML and hands them
 * to the view for drawing. The current topic type is kept in the view, and the tab listeners
 * compare with it so that a second tap on the open tab does not rebuild the page.
 */
#include "lobby/view/help/PopupHelpViewMediator.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/locale/ILocaleUtil.h"
#include "core/logging/ILogger.h"
#include "core/utils/StringUtil.h"
#include "core/utils/SystemUtil.h"
#include "device/IMobileStatusManager.h"
#include "lobby/view/help/PopupHelpView.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/Scroller.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/TabButtonsCollectionDataDescriptor.h"
#include "theme/popups/TabItem.h"

namespace qx::lobby {

PopupHelpViewMediator::PopupHelpViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      popups_(injector.getInstance<theme::PopupManager>()),
      locale_(injector.getInstance<locale::ILocaleUtil>()),
      log_(injector.getInstance<logging::ILogger>()) {}

// The topic is loaded before the tab is selected: should the selection send the tab's event, the
// listener finds "about" already current and does not load it again.
void PopupHelpViewMediator::initialize() {
    for (const HelpTopic& topic : HELP_TOPICS) {
        addViewListener(view(), topic.type, [this, type = std::string(topic.type)](events::Event&) {
            if (type != view().currentTopicType()) {
                load(type);
            }
        });
    }
    addViewListener(view(), theme::HeaderPanel::CLOSE,
                    [this](events::Event&) { popups_->closePopup(&view()); });
    view().setTitle(locale_->getPhrase("popups.help.caption"));
    const auto runtime = injector().tryGetInstance<runtime::IRuntime>();
    const auto status = injector().tryGetInstance<device::IMobileStatusManager>();
    if (runtime && status && !SystemUtil(*runtime).isDesktop()) {
        view().showVersion(status->getFullVersion());
    }
    load(PopupHelpView::ON_BUTTON_ABOUT_TYPE);
    view().resetTabBarPosition();
    view().updateSidePanelLabels();
    const auto* data = view().data().get<HelpPopupData>();
    if (data && data->openPage == PopupHelpView::ON_BUTTON_COMBINATIONS_TYPE) {
        // 3 is the place of the combinations in HELP_TOPICS, counted from zero, so reordering that
        // table means changing this number.
        view().setSelectedIndex(3);
        // Selecting the tab may already have loaded the topic through the listener; only if it has
        // not is it loaded here.
        if (view().currentTopicType() != PopupHelpView::ON_BUTTON_COMBINATIONS_TYPE) {
            load(PopupHelpView::ON_BUTTON_COMBINATIONS_TYPE);
        }
    }
}

void PopupHelpViewMediator::destroy() {
    view().resetTabBarPosition();
}

// An unknown type leaves both the current topic and the drawn content as they were.
// "on_button_sit_n_go_type", for instance, finds the element "sitNgo" and so reads
// popups/help/sitNgo/topicContent.
void PopupHelpViewMediator::load(const std::string& type) {
    const HelpTopic* topic = nullptr;
    for (const HelpTopic& t : HELP_TOPICS) {
        if (type == t.type) {
            topic = &t;
        }
    }
    if (!topic) {
        return;
    }
    view().setCurrentTopicType(type);
    // The locale may hand out the whole document; the loop then steps down to its first element,
    // passing over a declaration or comments.
    pugi::xml_node root = locale_->xml();
    if (root.type() == pugi::node_document) {
        for (const pugi::xml_node& child : root.children()) {
            if (child.type() == pugi::node_element) {
                root = child;
                break;
            }
        }
    }
    std::vector<pugi::xml_node> contents;
    // pugixml answers a missing child with an empty node, so a gap anywhere in this path ends in
    // an empty list and needs no checks between.
    for (const pugi::xml_node& content :
         root.child("popups").child("help").child(topic->element).children("topicContent")) {
        contents.push_back(content);
    }
    if (contents.empty()) {
        log_->warn("help topic without content: {0}", topic->element);
    }
    view().setXMLModel(contents, log_.get());
}

}  // namespace qx::lobby
