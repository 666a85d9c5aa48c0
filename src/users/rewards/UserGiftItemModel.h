#pragma once

#include <cstdint>
#include <string>

namespace qx {

// A gift of the catalogue as a user received (or is sent) it.
class UserGiftItemModel {
public:
    UserGiftItemModel(std::int32_t presentId, std::string caption, std::string iconUrl,
                      double displayDurationHours)
        : presentId_(presentId),
          caption_(std::move(caption)),
          iconUrl_(std::move(iconUrl)),
          displayDurationHours_(displayDurationHours) {}

    std::int32_t presentId() const { return presentId_; }
    const std::string& caption() const { return caption_; }
    const std::string& iconUrl() const { return iconUrl_; }
    double displayDurationHours() const { return displayDurationHours_; }

    std::int64_t id() const { return id_; }
    void setId(std::int64_t id) { id_ = id; }
    std::int32_t visibility = 0;
    std::string senderId;
    std::string nickname;
    std::string message;
    std::string creationDate;
    std::string displayTill;

private:
    std::int32_t presentId_;
    std::string caption_;
    std::string iconUrl_;
    double displayDurationHours_;
    std::int64_t id_ = 0;
};

}  // namespace qx
