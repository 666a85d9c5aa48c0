// The phone managers' API reads: before any token each read hears the manager's own
// refusal, and with a stored token each asks its own method of the network's API.
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SocialHarness.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/sdk/FacebookKit.h"
#include "platform/sdk/NativeExtensionFactories.h"
#include "platform/sdk/VKSignInKit.h"
#include "social/accounts/OdnoklassnikiManager.h"
#include "social/realms/MobileFBManager.h"
#include "social/realms/MobileOKManager.h"
#include "social/realms/MobileVKManager.h"

namespace qx::social {
namespace {

using testing::SocialHarness;
using Texts = std::vector<std::string>;

// What a read's handler heard once the runtime settled: "error <text>",
// "result <json>" or "nothing".
std::string outcomeOf(SocialHarness& h, const std::function<void(Handler<nlohmann::json>)>& read) {
    // Stays as it is if neither handler runs, so a read that never answers shows up in the
    // comparison as a text of its own.
    std::string heard = "nothing";
    read(Handler<nlohmann::json>([&](const nlohmann::json& reply) { heard = "result " + reply.dump(); },
                                 [&](const async::Error& error) {
                                     try {
                                         // The error arrives as an exception pointer; throwing it
                                         // again is the way to get at its message.
                                         std::rethrow_exception(error);
                                     } catch (const std::exception& e) {
                                         heard = std::string("error ") + e.what();
                                     }
                                 }));
    // Five turns without moving the clock let a chain of queued work finish. The answer has to
    // come within them, since both handlers write to the local text above.
    for (int i = 0; i < 5; ++i) {
        h.runtime.advance(0);
    }
    return heard;
}

TEST(PhoneManagerReadsTest, EachReadIsRefusedWithoutATokenAndAsksItsOwnMethodWithOne) {
    struct Phone {
        // The client and the extensions stand above the manager. Members are destroyed in reverse
        // order, so the manager goes first, while what it was built on still exists.
        net::FakeHttpClient http;
        sdk::ScriptedNativeExtensionFactory extensions{OdnoklassnikiManager::EXTENSION_ID};
        std::unique_ptr<INetworkManager> manager;
    };
    using Make = std::function<void(SocialHarness&, Phone&)>;
    struct Case {
        const char* name;
        Make make;
        // Facebook's group read differs from the rest: it answers 0 without a token and sends no
        // request, so its text here is a result and its method below is "".
        Texts withoutToken;  // the profile, friends and group reads, in turn
        Texts methods;       // what each read's request names; "" where none goes out
    };
    const std::string noToken = std::string("error ") + INetworkManager::NO_ACCESS_TOKEN;
    const std::string notConnected = std::string("error ") + MobileFBManager::API_NOT_CONNECTED;
    const Case cases[] = {
        {"FB",
         [](SocialHarness& h, Phone& p) {
             p.manager = std::make_unique<MobileFBManager>(
                 MobileFBManager::Settings{"1849", "https://graph.fb.test", {}},
                 std::make_shared<sdk::ScriptedFacebookKit>(), p.http, *h.clock, h.log);
         },
         {notConnected, notConnected, "result 0"},
         {"https://graph.fb.test/me?", "https://graph.fb.test/me/friends", ""}},
        {"VK",
         [](SocialHarness& h, Phone& p) {
             p.manager = std::make_unique<MobileVKManager>(
                 MobileVKManager::Settings{5123, "5.131", "https://api.vk.test/method/", "friends"},
                 std::make_shared<sdk::ScriptedVKSignInKit>(), p.http, *h.clock, h.log);
         },
         {noToken, noToken, noToken},
         {"/method/users.get", "/method/friends.getAppUsers", "/method/groups.isMember"}},
        {"OK",
         [](SocialHarness& h, Phone& p) {
             // This manager reaches the phone through the extension wrapper, and building that
             // wrapper opens the scripted extension. The other two get a scripted kit of their
             // own.
             p.manager = std::make_unique<MobileOKManager>(
                 MobileOKManager::Settings{"512", "public-key", "VALUABLE_ACCESS",
                                           "https://api.ok.test/fb.do"},
                 std::make_shared<OdnoklassnikiManager>(p.extensions), p.http, *h.clock, h.log);
         },
         {noToken, noToken, noToken},
         {"users.getCurrentUser", "friends.getAppUsers", "group.getUserGroupsByIds"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case, so no token or request carries over. It is declared before the phone,
        // whose client is built from its runtime.
        SocialHarness h;
        Phone phone{net::FakeHttpClient(h.runtime)};
        // An empty object is enough: with a token, the test looks at the requests sent and ignores
        // what the reads make of the reply.
        phone.http.setHandler([](const net::HttpRequest&) { return net::HttpResponse{200, {}, "{}"}; });
        c.make(h, phone);
        INetworkManager& manager = *phone.manager;
        // Kept as functions because each read runs twice on the same manager, first without a
        // token and then with one. The order matches the columns of the cases.
        const std::vector<std::function<void(Handler<nlohmann::json>)>> reads = {
            [&](Handler<nlohmann::json> handler) { manager.getProfileAsync("id", std::move(handler)); },
            [&](Handler<nlohmann::json> handler) { manager.getFriendsAsync(std::move(handler)); },
            [&](Handler<nlohmann::json> handler) {
                manager.groupsIsMemberAsync("981", "77", std::move(handler));
            },
        };
        Texts heard;
        for (const auto& read : reads) {
            heard.push_back(outcomeOf(h, read));
        }
        EXPECT_EQ(heard, c.withoutToken);
        EXPECT_TRUE(phone.http.requests().empty()) << "nothing goes out without a token";

        AuthSocialData record;
        record.token = "stored-token-4d1e";
        record.sessionSecretKey = "stored-secret-08aa";
        // Hands the token over directly, with no sign-in, so the change in behaviour below comes
        // from the stored record alone.
        manager.initFromStoredData(record);
        for (std::size_t i = 0; i < reads.size(); ++i) {
            // The client keeps every request of the case, so a read is judged by how much the list
            // grows.
            const std::size_t before = phone.http.requests().size();
            outcomeOf(h, reads[i]);
            const auto& sent = phone.http.requests();
            if (c.methods[i].empty()) {
                EXPECT_EQ(sent.size(), before) << "read " << i << " asks nothing of the network";
                // Without this the lines below would look at the request of the read before it.
                continue;
            }
            // Stops the test if nothing was sent, since back() needs a request to return.
            ASSERT_EQ(sent.size(), before + 1) << "read " << i;
            const std::string url = net::FakeHttpClient::fullUrl(sent.back());
            // The method is looked for anywhere in the address, because the networks put it in
            // different places: Facebook and VK in the path, Odnoklassniki as a parameter.
            EXPECT_NE(url.find(c.methods[i]), std::string::npos) << url;
            EXPECT_NE(url.find("stored-token-4d1e"), std::string::npos)
                << "the stored token signs it: " << url;
        }
    }
}

}  // namespace
}  // namespace qx::social
