/*
 * Builds one settings row from a label and a switch, hands both back to the caller and leaves
 * their ownership with the column.
 */
#include "lobby/view/settings/SettingsSwitchRow.h"

#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ToggleSwitch.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace qx::lobby {

namespace {
constexpr const char* kLabelStyle = "theme_style_name_label_semilarge";

// Anchors a child to one side with no margin; the conditional picks the field that is assigned, so
// the other side stays unset.
std::shared_ptr<ui::AnchorLayoutData> centredAt(bool left) {
    auto data = std::make_shared<ui::AnchorLayoutData>();
    (left ? data->left : data->right) = 0;
    data->verticalCenter = 0;
    return data;
}
}  // namespace

ui::ToggleSwitch& addSwitchRow(ui::LayoutGroup& column, double width, double height, ui::Label*& label,
                               std::function<void()> flipped) {
    auto row = std::make_unique<ui::LayoutGroup>();
    row->setSize(width, height);
    row->setLayout(std::make_shared<ui::AnchorLayout>());
    auto text = std::make_unique<ui::Label>();
    text->setStyleName(kLabelStyle);
    text->setLayoutData(centredAt(true));
    // Written through the reference, so the caller's own pointer now refers to the label in the
    // row.
    label = &row->addChild(std::move(text));
    auto toggle = std::make_unique<ui::ToggleSwitch>();
    toggle->setLayoutData(centredAt(false));
    toggle->changed().connect(std::move(flipped));
    // The reference stays valid when the row moves into the column, since only the owning pointer
    // moves, not the switch.
    auto& placed = row->addChild(std::move(toggle));
    column.addChild(std::move(row));
    return placed;
}

}  // namespace qx::lobby
