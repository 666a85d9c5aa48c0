#include "social/model/UserSocialModel.h"

namespace qx::social {

namespace {

nlohmann::json orNull(const std::optional<std::string>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

}  // namespace

nlohmann::json UserSocialModel::toJson() const {
    nlohmann::ordered_json ordered = {{"userIdSocial", orNull(userIdSocial)},
                                      {"firstName", firstName},
                                      {"lastName", lastName},
                                      {"nickName", nickName},
                                      {"photoOriginal", orNull(photoOriginal)},
                                      {"photoBig", orNull(photoBig)},
                                      {"photoSmall", orNull(photoSmall)},
                                      {"socialNetType", orNull(socialNetType)},
                                      {"birthDate", orNull(birthDate)},
                                      {"gender", gender},
                                      {"locale", orNull(locale)},
                                      {"link", orNull(link)},
                                      {"email", orNull(email)}};
    return nlohmann::json::parse(ordered.dump());
}

}  // namespace qx::social
