#pragma once

#include "core/events/EventData.h"
#include "platform/inject/StageTree.h"
#include "theme/popups/IPopup.h"
#include "theme/popups/ViewEvents.h"

namespace qx {
class PriorityKeyDownEventDispatcher;
}

namespace qx::theme {

// The base of every popup: its opener's data, its mode (default, modal or simple), each
// life-cycle call announced on itself under its own name, and the back key taken while
// it is started (between onStart and onStop).
class BasePopup : public AnnouncingGroup, public IPopup {
public:
    static constexpr const char* ON_CREATE = "onCreate";
    static constexpr const char* ON_START = "onStart";
    static constexpr const char* ON_STOP = "onStop";
    static constexpr const char* ON_CANCEL = "onCancel";
    static constexpr const char* ON_BACK_BUTTON_CANCEL = "onBackButtonCancel";

    // keys: where the back key comes from (none: the popup never takes it).
    explicit BasePopup(PriorityKeyDownEventDispatcher* keys = nullptr);
    ~BasePopup() override;

    inject::ViewClassChain viewClassChain() const override { return inject::viewClasses<BasePopup>(); }

    void onCreate() override;
    void onStart() override;
    void onStop() override;
    void onCancel() override;

    bool hidePrevPopups() const override { return hidePrevPopups_; }
    void setHidePrevPopups(bool value) override { hidePrevPopups_ = value; }
    bool isModal() const override { return modal_; }
    bool isSimple() const override { return simple_; }
    // Modal clears simple.
    virtual void setModal(bool value);
    virtual void setSimple(bool value);
    const EventData& data() const override { return data_; }
    void setData(EventData data) override { data_ = std::move(data); }

    scene::Node* displayObject() override { return this; }
    events::EventDispatcher& popupEvents() override { return *this; }
    bool isInstanceOf(const PopupClass& clazz) const override;
    const PopupClass* popupClass() const override { return class_; }
    void setPopupClass(const PopupClass* clazz) override { class_ = clazz; }
    void dispose() override;

protected:
    PriorityKeyDownEventDispatcher* keys() const { return keys_; }

private:
    void stopKeys();

    PriorityKeyDownEventDispatcher* keys_;
    EventData data_;
    const PopupClass* class_ = nullptr;
    bool modal_ = false;
    bool simple_ = false;
    bool hidePrevPopups_ = false;
};

}  // namespace qx::theme
