/*
 * Shares one layout object between the base class and the header's setters.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

namespace qx::ui {

HorizontalLayoutGroup::HorizontalLayoutGroup() : layout_(std::make_shared<HorizontalLayout>()) {
    layout_->setUseVirtualLayout(false);
    setLayout(layout_);
}

}  // namespace qx::ui
