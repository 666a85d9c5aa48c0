#pragma once

#include <map>
#include <memory>
#include <string>

#include "theme/popups/BasePopupView.h"
#include "theme/popups/BaseView.h"

namespace qx::theme {

// The popup frame whose side tabs switch between pages in the main panel. A page is
// made when its tab is first shown and cached for the life of the popup; closing the
// popup clears every page and leaves no current page (its mediator shows one again at
// the next opening), and hides the loading bar a page left running.
class PopupMultiView : public BasePopupView {
public:
    explicit PopupMultiView(const PopupEnvironment& environment);
    ~PopupMultiView() override;

    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupMultiView, BasePopupView, BasePopup>();
    }

    // std::invalid_argument "Type not found" when the side panel has no such item.
    void showViewByType(const std::string& type, EventData payload = {});
    // std::out_of_range "Index view not found" when there is no item at the index.
    void showViewByIndex(int index, EventData payload = {});
    void showFirstView(EventData payload = {}) { showViewByIndex(0, std::move(payload)); }
    bool compareCurrentView(const PageClass& clazz) const;
    BaseView* currentView() const { return current_; }
    // The cached page of a tab type, or nullptr.
    BaseView* cachedView(const std::string& type) const;
    std::size_t cachedCount() const { return cache_.size(); }

    void onStop() override;
    // Disposes every cached page; no current page is left.
    void clear();
    void dispose() override;

protected:
    void showView(BaseView& page, const TabItem& item);

private:
    struct Cached {
        BaseView* page = nullptr;
        std::unique_ptr<BaseView> owned;  // while off the main panel
    };
    void show(const TabItem& item, EventData payload);
    void takeOffPanel(const std::string& type);

    BaseView* current_ = nullptr;
    std::string currentType_;
    std::map<std::string, Cached> cache_;
};

}  // namespace qx::theme
