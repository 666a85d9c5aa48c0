#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "core/events/EventData.h"
#include "platform/inject/StageTree.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/lists/ListCollection.h"

namespace qx::ui {
class Label;
}

namespace qx::theme {

class BasePopupView;
class BaseView;

// A page class as the tabs name it: makes pages of a size with a payload.
class PageClass {
public:
    using Factory = std::function<std::unique_ptr<BaseView>(double width, double height, EventData data)>;

    template <class T>
    static const PageClass& of() {
        static const PageClass token(typeid(T), [](double width, double height, EventData data) {
            return std::unique_ptr<BaseView>(std::make_unique<T>(width, height, std::move(data)));
        });
        return token;
    }
    PageClass(const PageClass&) = delete;
    PageClass& operator=(const PageClass&) = delete;

    std::type_index type() const { return type_; }
    std::unique_ptr<BaseView> create(double width, double height, EventData data) const {
        return factory_(width, height, std::move(data));
    }
    friend bool operator==(const PageClass& a, const PageClass& b) { return &a == &b; }

private:
    PageClass(std::type_index type, Factory factory) : type_(type), factory_(std::move(factory)) {}
    std::type_index type_;
    Factory factory_;
};

// A page of a popup with pages: a group of a fixed whole size that knows the popup
// hosting it, can show that popup's loading bar, and can show a centred message when
// it has nothing to list.
class BaseView : public ui::LayoutGroup {
public:
    static constexpr double VIEW_PADDING_SHP = 3;
    static constexpr const char* EMPTY_CONTENT_STYLE = "theme_style_name_label_large_width_shadow";

    // A fraction of a unit in the size is dropped; the layout defaults to an anchor layout.
    BaseView(double width, double height, EventData data = {}, std::shared_ptr<ui::ILayout> layout = nullptr);
    ~BaseView() override;

    inject::ViewClassChain viewClassChain() const override { return inject::viewClasses<BaseView>(); }

    const EventData& data() const { return data_; }
    void setData(EventData data) { data_ = std::move(data); }
    BasePopupView* basePopupView() const { return host_; }
    void setBasePopupView(BasePopupView* host) { host_ = host; }
    // SHP(3): the host's when it has one, else the stage's.
    double viewPadding() const;
    // The host's shared centring data (a page of its own when it has none).
    std::shared_ptr<ui::AnchorLayoutData> centerLayoutData() const;
    bool isInstanceOf(const PageClass& clazz) const;

    virtual void onStart() {}
    // Hides the host's loading bar.
    virtual void onStop();
    // Pages that list things empty them here when their popup closes.
    virtual void clear() {}
    virtual void dispose();

    void showLoadingBar();
    void hideLoadingBar();
    void showEmptyContent(const std::string& text);
    void hideEmptyContent();
    ui::LayoutGroup* emptyContent() const { return emptyGroup_; }
    ui::Label* emptyContentLabel() const { return emptyLabel_; }

protected:
    void checkEmptyContent(const ui::ListCollection* collection, const std::string& text);

private:
    EventData data_;
    BasePopupView* host_ = nullptr;
    ui::LayoutGroup* emptyGroup_ = nullptr;
    ui::Label* emptyLabel_ = nullptr;
    std::unique_ptr<ui::LayoutGroup> spareEmpty_;
    mutable std::shared_ptr<ui::AnchorLayoutData> ownCentre_;
};

}  // namespace qx::theme
