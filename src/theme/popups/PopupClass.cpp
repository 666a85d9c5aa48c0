/*
 * Derives a popup class's name from its stored type index.
 */
#include "theme/popups/PopupClass.h"

#include "platform/inject/TypeName.h"

namespace qx::theme {

std::string PopupClass::name() const {
    return inject::typeName(type_);
}

}  // namespace qx::theme
