/*
 * Builds the shared frame of a notice: the constructor fixes mode and size, then onCreate sets the
 * title, has the subclass fill the main panel through createContent, and announces the creation.
 * The text helpers turn locale keys into controls that come back unattached, so the subclass must
 * lay them out and add them to the panel.
 */
#include "theme/notices/NoticePopupView.h"

#include "core/locale/ILocaleUtil.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"

namespace qx::theme {

NoticePopupView::NoticePopupView(const PopupEnvironment& environment, double widthShp, double heightShp,
                                 std::string titleKey)
    : BasePopupView(environment), titleKey_(std::move(titleKey)) {
    setModal(true);
    setSize(environment.shp(widthShp), environment.shp(heightShp));
}

NoticePopupView::~NoticePopupView() = default;

void NoticePopupView::onCreate() {
    setTitle(text(titleKey_));
    createContent();
    // Announces ON_CREATE, so it comes last: a listener then finds button() and the content in
    // place.
    BasePopupView::onCreate();
}

std::string NoticePopupView::text(std::string_view key, const locale::PhraseValues& values) const {
    if (const locale::ILocaleUtil* locale = environment().locale) {
        return locale->getPhraseWith(key, values);
    }
    return std::string(key);
}

std::unique_ptr<ui::Label> NoticePopupView::makeText(std::string content, const std::string& style,
                                                     double width) {
    auto label = std::make_unique<ui::Label>();
    label->setStyleName(style);
    label->setWordWrap(true);
    label->setWidth(width);
    label->setMaxWidth(width);
    label->setText(std::move(content));
    return label;
}

std::unique_ptr<ui::Button> NoticePopupView::makeButton(std::string_view labelKey, double widthShp) {
    auto button = std::make_unique<ui::Button>();
    button->setStyleName(BUTTON_STYLE);
    button->setLabel(text(labelKey));
    button->setWidth(environment().shp(widthShp));
    button->triggered().connect([this] { announce(*this, BUTTON_OK_TRIGGERED); });
    // A plain pointer kept beside the returned owner; it stays valid while the caller keeps the
    // button alive, normally as a child of this popup.
    button_ = button.get();
    return button;
}

std::shared_ptr<ui::AnchorLayoutData> NoticePopupView::anchor() {
    return std::make_shared<ui::AnchorLayoutData>();
}

}  // namespace qx::theme
