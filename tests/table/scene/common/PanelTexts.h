#pragma once

// The action panel's English texts, so that a picture of it reads as a player sees it.

#include <map>
#include <string>

namespace qx::table::scene::testing {

inline std::string panelText(const std::string& key) {
    static const std::map<std::string, std::string> texts = {
        {"view.actionPanel.fold", "Fold"},          {"view.actionPanel.check", "Check"},
        {"view.actionPanel.raise", "Raise"},        {"view.actionPanel.checkOrFold", "Check/Fold"},
        {"view.actionPanel.checkOrAllIn", "Check"}, {"view.actionPanel.callAnyOrCheck", "Call any"},
        {"view.actionPanel.show", "Show"},          {"view.actionPanel.muck", "Muck"},
    };
    const auto it = texts.find(key);
    return it == texts.end() ? key : it->second;
}

}  // namespace qx::table::scene::testing
