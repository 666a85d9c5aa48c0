#pragma once

#include <string>

namespace qx::theme {

class PageClass;

// One side tab. A popup fills what it needs: every panel the type (unique within the
// panel, and the name of the event announced when the tab is chosen), the text panel
// the label's locale key, the icon panel the tab's style name, popups with pages the
// title's locale key and the page class.
struct TabItem {
    std::string type;
    std::string labelLocaleTag;
    std::string styleName;
    std::string titleLocaleTag;
    const PageClass* clazz = nullptr;

    friend bool operator==(const TabItem&, const TabItem&) = default;
};

}  // namespace qx::theme
