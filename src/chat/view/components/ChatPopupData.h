#pragma once

#include "chat/model/ChatMessageModel.h"

namespace qx::chat {

// The data of the complaint and black-list popups: the message they are about.
struct ChatPopupData {
    ChatMessagePtr message;
};

}  // namespace qx::chat
