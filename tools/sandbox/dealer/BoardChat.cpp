#include "dealer/BoardChat.h"

#include "dealer/IsoTime.h"

namespace sandbox::dealer {

namespace {

std::string textAt(const nlohmann::json& object, const char* key) {
    if (!object.is_object() || !object.contains(key) || !object.at(key).is_string()) {
        return {};
    }
    return object.at(key).get<std::string>();
}

}  // namespace

void BoardChat::answered(const std::string& provider, const std::string& operation,
                         const nlohmann::json& reply) {
    if (provider == "chat_provider" && operation == "getChatUser") {
        if (const std::string id = textAt(reply, "globalUserId"); !id.empty()) {
            chatUser_ = User{id, textAt(reply, "nickName")};
        }
    } else if (provider == "poker_user_provider" && operation == "getMyUserInfo" && reply.is_object()) {
        const nlohmann::json profile = reply.value("profile", nlohmann::json::object());
        if (const std::string id = textAt(profile, "globalUserId"); !id.empty()) {
            profile_ = User{id, textAt(profile, "nickName")};
        }
    } else if (provider == "chat_provider" && operation == "getBoardUsers" && reply.is_object()) {
        const nlohmann::json users = reply.value("users", nlohmann::json::array());
        if (!users.is_array()) {
            return;
        }
        nickNames_.clear();
        for (const auto& user : users) {
            if (const std::string id = textAt(user, "globalUserId"); !id.empty()) {
                nickNames_[id] = textAt(user, "nickName");
            }
        }
    }
}

std::optional<BoardChat::Push> BoardChat::sent(const nlohmann::json& request, std::int64_t epochMs) {
    const std::optional<User>& sender = chatUser_ ? chatUser_ : profile_;
    if (!sender || !request.is_object() || !request.contains("boardId") ||
        !request.at("boardId").is_number_integer() || !request.contains("message") ||
        !request.at("message").is_string()) {
        return std::nullopt;
    }
    nlohmann::json body{{"id", "sandbox-board-" + std::to_string(++lines_)},
                        {"kind", 0},
                        {"message", request.at("message")},
                        {"timestamp", isoTime(epochMs)},
                        {"sender", {{"globalUserId", sender->globalUserId}, {"nickName", sender->nickName}}}};
    if (const std::string receiver = textAt(request, "receiverGlobalId"); !receiver.empty()) {
        const auto known = nickNames_.find(receiver);
        body["receiver"] = {{"globalUserId", receiver},
                            {"nickName", known == nickNames_.end() ? std::string() : known->second}};
    }
    return Push{"chat_board_" + std::to_string(request.at("boardId").get<std::int64_t>()), std::move(body)};
}

}  // namespace sandbox::dealer
