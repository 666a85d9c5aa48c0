/*
 * Fills the screenshot popup from its opening data, taking the title from the phrases and the
 * picture from ScreenshotData.
 */
#include "profile/view/screenshot/PopupScreenshotViewMediator.h"

#include "profile/service/ProfileServices.h"
#include "theme/controls/ImageContainer.h"

namespace qx::profile {

PopupScreenshotViewMediator::PopupScreenshotViewMediator(inject::Injector& injector)
    : inject::ViewMediator<PopupScreenshotView>(injector),
      services_(injector.getInstance<ProfileServices>()) {}

void PopupScreenshotViewMediator::initialize() {
    const auto* data = view().data().get<ScreenshotData>();
    view().setTitle(services_->phrase("view.gameSidePanel.screenshot"));
    // Without data or with a null texture the popup still opens, with its title alone.
    if (data && data->contentTexture) {
        view().setTexture(data->contentTexture);
    }
}

}  // namespace qx::profile
