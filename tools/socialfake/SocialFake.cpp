/*
 * Runs a loopback HTTP server that plays the sign-in pages and data APIs of three social networks,
 * building its answers from one JSON scenario. start() registers the routes, binds the port and
 * hands the accept loop to a thread; stop() ends that loop and joins the thread. The routes log a
 * request with its secrets masked before a handler answers from its own copy of the scenario. One
 * mutex guards the scenario and the log, because handlers run on the server's threads while the
 * owner may read both or replace the scenario.
 */
#include "SocialFake.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>

namespace qx::socialfake {

namespace {

bool isSecret(const std::string& key) {
    return key == "access_token" || key == "token" || key == "session_secret_key" || key == "sig" ||
           key == "application_key";
}

// RFC 1321, for checking Odnoklassniki's signatures the way its API does.
std::string md5(const std::string& message) {
    static constexpr std::uint32_t kShift[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                                 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                                 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                                 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
    // The 64 step constants are computed: the whole part of |sin(i + 1)| times 2^32, with the
    // angle in radians. The product stays below 2^32, so it fits the cast.
    std::uint32_t table[64];
    for (int i = 0; i < 64; ++i) {
        table[i] = static_cast<std::uint32_t>(std::floor(std::fabs(std::sin(i + 1.0)) * 4294967296.0));
    }
    std::string data = message;
    const std::uint64_t bits = static_cast<std::uint64_t>(message.size()) * 8;
    // Padding brings the length to 56 modulo 64, leaving room for the 8-byte bit count. A 3-byte
    // message gets the 0x80 byte, 52 zeros and the count, 64 bytes in all; a 56-byte one no longer
    // fits a single block and grows to 128.
    data.push_back(static_cast<char>(0x80));
    while (data.size() % 64 != 56) {
        data.push_back('\0');
    }
    for (int i = 0; i < 8; ++i) {
        data.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    }
    std::uint32_t h[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (std::size_t chunk = 0; chunk < data.size(); chunk += 64) {
        std::uint32_t m[16];
        for (int i = 0; i < 16; ++i) {
            m[i] = 0;
            for (int b = 0; b < 4; ++b) {
                // Bytes are read low byte first, whatever the machine's own order. The cast
                // through unsigned char stops a byte of 0x80 or more from being sign-extended over
                // the higher ones.
                m[i] |= static_cast<std::uint32_t>(static_cast<unsigned char>(data[chunk + i * 4 + b]))
                        << (8 * b);
            }
        }
        std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
        for (int i = 0; i < 64; ++i) {
            std::uint32_t f;
            int g;
            if (i < 16) {
                f = (b & c) | (~b & d), g = i;
            } else if (i < 32) {
                f = (d & b) | (~d & c), g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = b ^ c ^ d, g = (3 * i + 5) % 16;
            } else {
                f = c ^ (b | ~d), g = (7 * i) % 16;
            }
            const std::uint32_t sum = a + f + table[i] + m[g];
            a = d, d = c, c = b;
            // b still holds its old value here, which c has just copied. The two shifts form a
            // left rotation; the amounts run from 4 to 23, so neither shift reaches 32 bits, which
            // would be undefined.
            b = b + ((sum << kShift[i]) | (sum >> (32 - kShift[i])));
        }
        h[0] += a, h[1] += b, h[2] += c, h[3] += d;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::uint32_t word : h) {
        // Low byte first, in lowercase: 0x0A1B2C3D becomes 3d2c1b0a. rest() compares this text
        // exactly, so a signature with uppercase letters doesn't match.
        for (int i = 0; i < 4; ++i) {
            const unsigned byte = (word >> (8 * i)) & 0xFF;
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0xF]);
        }
    }
    return out;
}

// Percent-encodes bytes other than letters, digits and - _ . ~, so that a value can't split the
// fragment at & or =. A space becomes %20, the two UTF-8 bytes of Я become %D0%AF. The unsigned
// loop variable keeps c >> 4 within the 16 digits.
std::string encode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
    }
    return out;
}

void answerJson(httplib::Response& response, const nlohmann::json& body) {
    response.set_content(body.dump(), "application/json");
}

}  // namespace

SocialFake::SocialFake(nlohmann::json scenario) : scenario_(std::move(scenario)) {}

SocialFake::~SocialFake() {
    stop();
}

// Call it again only after stop(): assigning a new thread over one that is still joinable ends the
// program. With port 0 the system picks a free port. The log and the scenario carry over to the
// next run.
int SocialFake::start(int port) {
    server_ = std::make_unique<httplib::Server>();
    // One request per connection, so that stop() never waits on an idle client.
    server_->set_keep_alive_max_count(1);
    server_->Get("/authorize", [this](const httplib::Request& request, httplib::Response& response) {
        record(request);
        authorize("vk", request, response);
    });
    server_->Get("/v2.8/dialog/oauth", [this](const httplib::Request& request, httplib::Response& response) {
        record(request);
        authorize("fb", request, response);
    });
    server_->Get(R"(/me(/friends)?)", [this](const httplib::Request& request, httplib::Response& response) {
        record(request);
        graph(request.path, request, response);
    });
    server_->Get(R"(/method/([A-Za-z.]+))",
                 [this](const httplib::Request& request, httplib::Response& response) {
                     record(request);
                     method(request.matches[1], request, response);
                 });
    server_->Get("/oauth/authorize", [this](const httplib::Request& request, httplib::Response& response) {
        record(request);
        authorize("ok", request, response);
    });
    server_->Get("/fb.do", [this](const httplib::Request& request, httplib::Response& response) {
        record(request);
        rest(request, response);
    });
    server_->Get("/blank.html", [this](const httplib::Request& request, httplib::Response& response) {
        record(request);  // a client that loads the redirect is at fault: the log shows it
        response.set_content("blank", "text/html");
    });
    port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1")
                      : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (port_ <= 0) {
        throw std::runtime_error("socialfake: cannot listen on 127.0.0.1");
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Bound and listening already: early connections wait in the backlog.
    return port_;
}

// May be called repeatedly or without start(), as each step checks what there is to end. The
// server must outlive the join, because the thread is inside listen_after_bind() until the loop
// ends. port_ keeps its last value.
void SocialFake::stop() {
    if (server_) {
        server_->stop();
    }
    if (thread_.joinable()) {
        thread_.join();
    }
    server_.reset();
}

void SocialFake::setScenario(nlohmann::json scenario) {
    const std::lock_guard<std::mutex> lock(mutex_);
    scenario_ = std::move(scenario);
}

// Returns a copy, so no lock is held while a handler builds its answer or sleeps, and
// setScenario() can't change an answer halfway.
nlohmann::json SocialFake::scenario() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return scenario_;
}

std::vector<nlohmann::json> SocialFake::log() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return log_;
}

// The entry is built outside the lock, which covers only the append. A parameter sent twice leaves
// one value in the log, the last one iterated.
void SocialFake::record(const httplib::Request& request) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : request.params) {
        params[key] = isSecret(key) ? std::string("***") : value;
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    log_.push_back({{"path", request.path}, {"params", params}});
}

void SocialFake::authorize(const std::string& network, const httplib::Request& request,
                           httplib::Response& response) {
    // Despite its name, vk holds the section of whichever network was asked for. at() throws if
    // the scenario lacks it.
    const nlohmann::json vk = scenario().at(network);
    const std::string redirect = vk.value("redirectUri", "");
    // Comes before the consent cases, so a wrong redirect URI or response type gets a plain 400
    // and never a redirect.
    if (request.get_param_value("redirect_uri") != redirect ||
        request.get_param_value("response_type") != "token") {
        response.status = 400;
        response.set_content("redirect_uri mismatch", "text/plain");
        return;
    }
    const std::string state = request.get_param_value("state");
    const std::string consent = vk.value("consent", "allow");
    if (consent == "page") {
        response.set_content("<html><body>VK sign-in</body></html>", "text/html");
        return;
    }
    if (consent == "silent") {
        std::this_thread::sleep_for(std::chrono::milliseconds(vk.value("silentMs", 500)));
        response.set_content("", "text/html");
        return;
    }
    std::string target = redirect;
    std::string echoed = state;
    // This case and the next two spoil one part of a successful answer. Here the target still
    // begins with the genuine URI, so comparing only the start of the address doesn't catch it.
    if (consent == "lookalike") {
        target += ".x";
    } else if (consent == "otherPort") {
        // Swaps the port for 1: host:8080/blank.html becomes host:1/blank.html. The scenario's URI
        // needs an explicit port and a path after it, since the cut runs from the last colon to
        // the next slash.
        const auto colon = target.rfind(':');
        const auto slash = target.find('/', colon);
        target = target.substr(0, colon) + ":1" + target.substr(slash);
    } else if (consent == "wrongState") {
        // Overwrites the first four characters: state 12345678 comes back as 00005678. The min()
        // keeps substr() in range for a state shorter than four, which comes back as 0000 alone.
        echoed = "0000" + state.substr(std::min<std::size_t>(4, state.size()));
    }
    std::string fragment;
    if (consent == "deny" && network == "ok") {
        fragment = "error=access_denied";
    } else if (consent == "deny") {
        fragment = "error=access_denied&error_reason=user_denied&error_description=" +
                   encode("User denied your request");
    } else if (consent == "error") {
        fragment = "error=server_error&error_description=" + encode("Internal error");
    } else if (network == "ok") {
        // Consent values not handled above end in a token, here or in the last branch; so do the
        // three spoiled cases.
        fragment = "access_token=" + encode(vk.value("token", "")) +
                   "&session_secret_key=" + encode(vk.value("secret", ""));
        if (!vk.value("withoutExpiresIn", false)) {
            fragment += "&expires_in=" + std::to_string(vk.value("expiresIn", 86400));
        }
    } else {
        fragment = "access_token=" + encode(vk.value("token", "")) +
                   "&expires_in=" + std::to_string(vk.value("expiresIn", 86400)) +
                   "&user_id=" + encode(vk.value("userId", ""));
    }
    response.status = 302;
    // The fields go after the #, a part of the URL that browsers don't send to the server, so the
    // client has to read them from the redirect itself. The state is echoed with errors too.
    response.set_header("Location", target + "#" + fragment + "&state=" + encode(echoed));
}

void SocialFake::graph(const std::string& path, const httplib::Request& request,
                       httplib::Response& response) {
    const nlohmann::json fb = scenario().at("fb");
    const std::string token = request.get_param_value("access_token");
    const auto expired = fb.value("expiredTokens", nlohmann::json::array());
    // The token must equal the scenario's and not be listed as expired, so a test can expire the
    // current token by adding it to the list.
    if (token != fb.value("token", "") ||
        std::find(expired.begin(), expired.end(), nlohmann::json(token)) != expired.end()) {
        // The error body the Graph API sends; given with 200 so that the client's parser reads it.
        answerJson(response, {{"error", {{"message", "Error validating access token"}, {"code", 190}}}});
        return;
    }
    if (path == "/me") {
        answerJson(response, fb.value("me", nlohmann::json::object()));
        return;
    }
    const auto friends = fb.value("friends", nlohmann::json::array());
    const std::string limitText = request.get_param_value("limit");
    const std::size_t limit = std::min<std::size_t>(100, limitText.empty() ? 25 : std::stoul(limitText));
    const std::string afterText = request.get_param_value("after");
    // The cursor is the index of the first friend to send. With 60 friends and the default limit
    // of 25 the pages start at 0, 25 and 50.
    const std::size_t after = afterText.empty() ? 0 : std::stoul(afterText);
    nlohmann::json data = nlohmann::json::array();
    for (std::size_t i = after; i < friends.size() && i < after + limit; ++i) {
        data.push_back({{"id", friends[i]}});
    }
    nlohmann::json page{{"data", data}, {"summary", {{"total_count", friends.size()}}}};
    // A cursor is sent only if friends remain. In that example the page from 25 sends 50, and the
    // last page, with 10 friends, sends none; a start past the end gives an empty page.
    if (after + limit < friends.size()) {
        page["paging"] = {{"cursors", {{"after", std::to_string(after + limit)}}}};
    }
    answerJson(response, page);
}

void SocialFake::method(const std::string& name, const httplib::Request& request,
                        httplib::Response& response) {
    const nlohmann::json vk = scenario().at("vk");
    const std::string token = request.get_param_value("access_token");
    const auto expired = vk.value("expiredTokens", nlohmann::json::array());
    if (token != vk.value("token", "") ||
        std::find(expired.begin(), expired.end(), nlohmann::json(token)) != expired.end()) {
        answerJson(response, {{"error", {{"error_code", 5}, {"error_msg", "User authorization failed"}}}});
        return;
    }
    if (name == "users.get") {
        answerJson(response, {{"response", vk.value("users", nlohmann::json::array())}});
    } else if (name == "friends.getAppUsers") {
        answerJson(response, {{"response", vk.value("friends", nlohmann::json::array())}});
    } else if (name == "groups.isMember") {
        const auto groups = vk.value("groups", nlohmann::json::object());
        // An unknown group counts as one without members. Members have to be strings in the
        // scenario, because the parameter is compared as a JSON string: the number 77 doesn't
        // match "77".
        const auto members = groups.value(request.get_param_value("group_id"), nlohmann::json::array());
        const auto user = request.get_param_value("user_id");
        const bool member = std::find(members.begin(), members.end(), nlohmann::json(user)) != members.end();
        answerJson(response, {{"response", member ? 1 : 0}});
    } else {
        answerJson(response, {{"error", {{"error_code", 3}, {"error_msg", "Unknown method passed"}}}});
    }
}

}  // namespace qx::socialfake

namespace qx::socialfake {

void SocialFake::rest(const httplib::Request& request, httplib::Response& response) {
    const nlohmann::json ok = scenario().at("ok");
    auto error = [&](int code, const char* message) {
        answerJson(response, {{"error_code", code}, {"error_msg", message}, {"error_data", nullptr}});
    };
    // The checks run in a fixed order: key, token, signature, method. An expired token with a bad
    // signature thus gets 102, not 104.
    if (request.get_param_value("application_key") != ok.value("publicKey", "")) {
        error(101, "PARAM_API_KEY : Invalid application key");
        return;
    }
    // Every parameter but the token and the signature is signed, sorted by name.
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [key, value] : request.params) {
        if (key != "access_token" && key != "sig") {
            pairs.emplace_back(key, value);
        }
    }
    // The order ignores case; unsigned char keeps negative values away from tolower().
    std::sort(pairs.begin(), pairs.end(), [](const auto& x, const auto& y) {
        return std::lexicographical_compare(
            x.first.begin(), x.first.end(), y.first.begin(), y.first.end(),
            [](unsigned char p, unsigned char q) { return std::tolower(p) < std::tolower(q); });
    });
    // Pairs are joined without a separator: b=2 and a=1 give a=1b=2. The secret is appended before
    // hashing.
    std::string text;
    for (const auto& [key, value] : pairs) {
        text += key + "=" + value;
    }
    const std::string token = request.get_param_value("access_token");
    const auto expired = ok.value("expiredTokens", nlohmann::json::array());
    if (token != ok.value("token", "") ||
        std::find(expired.begin(), expired.end(), nlohmann::json(token)) != expired.end()) {
        error(102, "PARAM_SESSION_EXPIRED : Session expired");
        return;
    }
    if (request.get_param_value("sig") != md5(text + ok.value("secret", ""))) {
        error(104, "PARAM_SIGNATURE : Invalid signature");
        return;
    }
    const std::string method = request.get_param_value("method");
    if (method == "users.getCurrentUser") {
        answerJson(response, ok.value("user", nlohmann::json::object()));
    } else if (method == "friends.getAppUsers") {
        answerJson(response, {{"uids", ok.value("friends", nlohmann::json::array())}});
    } else if (method == "group.getUserGroupsByIds") {
        const auto groups = ok.value("groups", nlohmann::json::object());
        const auto statuses = groups.value(request.get_param_value("group_id"), nlohmann::json::object());
        const std::string uid = request.get_param_value("uids");
        nlohmann::json list = nlohmann::json::array();
        // The check has to come first: statuses is const, and indexing a const JSON object with a
        // missing key is undefined. A user without a status gets an empty list.
        if (statuses.contains(uid)) {
            list.push_back(
                {{"group_id", request.get_param_value("group_id")}, {"uid", uid}, {"status", statuses[uid]}});
        }
        answerJson(response, list);
    } else {
        error(3, "METHOD : Method not found");
    }
}

}  // namespace qx::socialfake
