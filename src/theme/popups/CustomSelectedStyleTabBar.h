#pragma once

#include <sigc++/connection.h>

#include <string>

#include "platform/ui/controls/TabBar.h"

namespace qx::theme {

// A tab bar that marks its selected tab with a style name of its own: the selected tab
// holds selectedTabStyleName and not defaultTabStyleName, every other tab the reverse,
// each name at most once.
class CustomSelectedStyleTabBar : public ui::TabBar {
public:
    CustomSelectedStyleTabBar();
    ~CustomSelectedStyleTabBar() override;

    void setDefaultTabStyleName(std::string name);
    void setSelectedTabStyleName(std::string name);

private:
    void markTabs();

    std::string defaultName_, selectedName_;
    sigc::connection changed_, validated_;
};

}  // namespace qx::theme
