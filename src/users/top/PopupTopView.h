#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/inject/Mediator.h"
#include "theme/controls/IItemRendererDataProvider.h"
#include "theme/popups/PopupMultiView.h"
#include "users/top/PopupTopContracts.h"
#include "users/top/PopupTopViewMediator.h"

namespace qx::theme {
class CustomList;
class CustomSelectedStyleTabBar;
}  // namespace qx::theme

namespace qx {

// The top ratings popup: the kind in the side tabs, the period in the tab bar above
// the list of ranked players.
class PopupTopView final : public theme::PopupMultiView, public IPopupTopView {
public:
    explicit PopupTopView(const theme::PopupEnvironment& environment);
    ~PopupTopView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupTopView, PopupMultiView, BasePopupView, BasePopup>();
    }

    int currentTopType() const override;
    int topKind() const override;
    void setTitle(const std::string& title) override { BasePopupView::setTitle(title); }
    void setItemRendererDataProviderFactory(ITopRowProviderFactory* factory) override { factory_ = factory; }
    void setModel(const std::vector<TopRowRecord>& rows) override;
    void clearUsersTop() override;
    void showList() override;
    void hideList() override;
    void showLoadingBar() override { BasePopupView::showLoadingBar(); }
    void hideLoadingBar() override { BasePopupView::hideLoadingBar(); }

    // Back to the day top; the kind stays.
    void onStop() override;

    theme::CustomList& list() const { return *list_; }
    theme::CustomSelectedStyleTabBar& periodBar() const { return *periodBar_; }
    const std::vector<TopRowRecord>& rows() const { return rows_; }

private:
    void announceChange();

    // Each new row's provider from the mediator's factory.
    class RowProviders final : public theme::IItemRendererDataProviderFactory {
    public:
        explicit RowProviders(const PopupTopView& view) : view_(view) {}
        std::unique_ptr<theme::IItemRendererDataProvider> createItemRendererDataProvider(
            std::string_view kind) override;

    private:
        const PopupTopView& view_;
    };

    ITopRowProviderFactory* factory_ = nullptr;
    RowProviders rowProviders_{*this};
    theme::CustomSelectedStyleTabBar* periodBar_ = nullptr;
    theme::CustomList* list_ = nullptr;
    std::vector<TopRowRecord> rows_;
};

// Runs the users' mediator while the popup is on the stage.
class PopupTopViewMediatorBinding final : public inject::ViewMediator<PopupTopView> {
public:
    explicit PopupTopViewMediatorBinding(inject::Injector& injector);
    void initialize() override;
    void destroy() override;

private:
    PopupTopViewMediator mediator_;
};

}  // namespace qx
