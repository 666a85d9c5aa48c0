/*
 * Declares the row of the top list and the adapter that joins it to its provider. The row is both
 * a list item of the theme and an event source: the provider fills it through
 * ITopViewListItemRenderer and hears its clicks as events. The adapter owns the provider and
 * forwards the list's calls to it. The provider refers back to the row by plain pointer, so it
 * must be disposed of before the row is gone.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/UiFwd.h"
#include "theme/controls/CustomListItemRenderer.h"
#include "theme/controls/IItemRendererDataProvider.h"
#include "users/top/PopupTopContracts.h"
#include "users/top/PopupTopViewMediator.h"

namespace qx::scene {
class Image;
}
namespace qx::locale {
class ILocaleUtil;
}
namespace qx::theme {
class ButtonWithLabelGroup;
class CurrencyContainer;
}  // namespace qx::theme

namespace qx {

// A row of the top list: the place, the player's picture and nickname (a plain holder
// until the avatar comes), the gain and the message, gift and respect buttons.
class TopViewListItemRenderer final : public theme::CustomListItemRenderer,
                                      public events::EventDispatcher,
                                      public ITopViewListItemRenderer {
public:
    // The layout is computed once from this size. texts may be null; the button labels then show
    // their phrase keys.
    TopViewListItemRenderer(const ui::IAssetManager& assets, const locale::ILocaleUtil* texts, double width,
                            double height);
    // Disposes of the provider first, if there is one.
    ~TopViewListItemRenderer() override;

    void setPlace(int place) override;
    void setGain(double gain, const std::string& icon) override;
    // Null clears the nickname.
    void setAvatarModel(const std::shared_ptr<UserBaseModel>& user) override;
    // Does not touch the gift button.
    void setMessageAndRespectEnabled(bool enabled) override;

    const std::string& placeText() const;
    const std::string& nickNameText() const;
    theme::CurrencyContainer& gain() const { return *gain_; }
    theme::ButtonWithLabelGroup& messageGroup() const { return *message_; }
    theme::ButtonWithLabelGroup& giftGroup() const { return *gift_; }
    theme::ButtonWithLabelGroup& respectGroup() const { return *respect_; }
    scene::Node& avatar() const { return *avatar_; }

private:
    // Dispatches an event of this type from the row, without data.
    void raise(const char* type);

    // These pointers do not own: the parts are children of the row, set in the constructor and
    // valid as long as the row keeps them.
    ui::Label* place_ = nullptr;
    scene::Node* avatar_ = nullptr;
    ui::Label* nickName_ = nullptr;
    theme::CurrencyContainer* gain_ = nullptr;
    theme::ButtonWithLabelGroup* message_ = nullptr;
    theme::ButtonWithLabelGroup* gift_ = nullptr;
    theme::ButtonWithLabelGroup* respect_ = nullptr;
};

// Hands a row of the list to the users' row provider.
class TopRowProviderAdapter final : public theme::IItemRendererDataProvider {
public:
    // Takes over the provider, which must not be null, as the calls below use it unchecked.
    explicit TopRowProviderAdapter(std::unique_ptr<TopViewListItemRendererDataProvider> provider);
    void setRenderer(ui::IListItemRenderer& renderer) override;
    void commitData(const ui::ListItem& data) override;
    // Ends the provider's listening but keeps the object, so provider() stays valid.
    void dispose() override;
    TopViewListItemRendererDataProvider& provider() const { return *provider_; }

private:
    std::unique_ptr<TopViewListItemRendererDataProvider> provider_;
};

}  // namespace qx
