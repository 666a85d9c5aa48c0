#pragma once

#include <optional>

#include "platform/ui/UiFwd.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "users/records/UserContracts.h"

namespace qx::scene {
class Image;
}

namespace qx::chat {

// The chip of the next message's receiver: his nickname cut to 5 characters, a
// delimiter and a close mark, as wide as they need.
class ChatReceiverItem : public ui::LayoutGroup {
public:
    static constexpr std::size_t NICKNAME_CHARS = 5;

    explicit ChatReceiverItem(const ui::IAssetManager& assets);

    const std::optional<UserBasicContract>& receiver() const { return receiver_; }
    // A user names the chip and sizes it (in the next pass); none empties the label and keeps the width.
    void setReceiver(std::optional<UserBasicContract> user);
    void setHeight(double h) override;
    ui::Label& nickname() const { return *nickname_; }

protected:
    void draw() override;

private:
    std::optional<UserBasicContract> receiver_;
    ui::Label* nickname_ = nullptr;
    scene::Image* delimiter_ = nullptr;
    scene::Image* close_ = nullptr;
    double width_ = 0;
};

}  // namespace qx::chat
