/*
 * Sets up a stage on which tests can open chat views, touch them and compare the picture with a
 * stored one. The constructor fills the injector with recorders and services, maps the views and
 * only then starts observing the stage, so that a view added later finds everything its mediator
 * asks for. Tests tap nodes, let frames pass and finish with a golden comparison. Two clocks are
 * involved, one for the stage and one for the chat services, and frames moves both. The destructor
 * closes popups and stops observing while the stage still exists.
 */
#pragma once

// The chat's views on the theme's textures over the real chat services and the
// recording broker client, mediated as the application mediates them.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Gallery.h"
#include "chat/ChatFixture.h"
#include "chat/ChatNeighbours.h"
#include "chat/view/ChatViewMappings.h"
#include "chat/view/ChatViewServices.h"
#include "core/format/DateTimeFormatter.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "platform/clipboard/MemoryClipboard.h"
#include "platform/inject/MediatorMap.h"
#include "platform/inject/RelaxedEventMap.h"
#include "platform/ui/SceneAssetManager.h"
#include "support/Golden.h"
#include "support/GuiApplication.h"
#include "support/ScaledPopupWorld.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewContainer.h"

namespace qx::chat::test {

// The texts the pictures show; any other key is itself, its values after it in brackets.
class PhraseTexts final : public locale::ILocaleUtil {
public:
    // The loading calls do nothing: the phrases come from the public map below, which a test may
    // fill or change directly.
    void addLocaleData(const pugi::xml_node&) override {}
    void clearLocaleData() override {}
    // Known phrases have their placeholders filled: "Stop seeing the messages of {0}?" with "Nine"
    // becomes "Stop seeing the messages of Nine?". An unknown key "a.b" with that value becomes
    // "a.b [Nine]", so a test can still see which values were passed.
    std::string getPhraseWith(std::string_view key, const locale::PhraseValues& values) const override {
        const auto found = phrases.find(key);
        std::string text = found == phrases.end() ? std::string(key) : found->second;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::string tag = "{" + std::to_string(i) + "}";
            const auto at = text.find(tag);
            if (at != std::string::npos) {
                // Replaces the first occurrence of a tag only. A known phrase without the tag
                // drops the value silently, as the branch below is for unknown keys.
                text.replace(at, tag.size(), values[i].text());
            } else if (found == phrases.end()) {
                text += " [" + values[i].text() + "]";
            }
        }
        return text;
    }
    std::string replacementTags(std::string_view entry, const locale::PhraseValues&) const override {
        return std::string(entry);
    }
    void setStringByTag(std::string_view, std::string_view) override {}
    void setGlobalVolatileWordsTag(std::string_view) override {}
    void setLanguage(std::string_view) override {}
    pugi::xml_node xml() const override { return {}; }

    // The transparent comparison lets find take a string_view without building a string for each
    // look-up.
    std::map<std::string, std::string, std::less<>> phrases;
};

class RecordingProfiles final : public IChatProfiles {
public:
    // Keeps the id instead of the user, so the record does not prolong the user's life. The user
    // must not be null.
    void showUserProfile(const std::shared_ptr<UserBaseModel>& user) override {
        shown.push_back(user->globalUserId());
    }
    std::vector<std::string> shown;
};

class RecordingNoticeRemover final : public IPrivateMessageNoticeRemover {
public:
    // Ids are kept in call order and repeats are not merged, so a test can also see a notice being
    // removed twice.
    void removePrivateMessageNotification(const std::string& id) override { removed.push_back(id); }
    std::vector<std::string> removed;
};

// A stage at one scale set with the theme, the key dispatcher and a popup manager.
struct ChatWorld : qx::testing::ScaledPopupWorld {
    // native: a phone's text-input layer for the themed inputs (the toolkit's editor without one).
    explicit ChatWorld(int scale, theme::NativeTextInputSetup native = {})
        : ScaledPopupWorld(scale, {.lobby = true, .miniGames = true}, "chat_render_tests",
                           std::move(native)) {}
};

class ChatViewFixture : public ChatFixture {
public:
    static constexpr const char* kGoldenDir = "tests/chat/render/golden";

    // The scale reaches the world in the initialiser list, so the stage stands before the body
    // maps anything that points into it.
    explicit ChatViewFixture(int scale = 1, theme::NativeTextInputSetup native = {})
        : w(scale, std::move(native)) {
        phrases->phrases = {
            {"view.chat.sendLabel", "Send"},
            {"popups.onGameInformer.chat.prompt", "Write to the table"},
            {"popups.onGameInformer.privatechat.prompt", "Write a message"},
            {"popups.onGameInformer.privatechat.noMessages", "No messages yet"},
            {"view.chat.chatContent.copyMessage", "Copy"},
            {"view.chat.chatContent.sendMessage", "Reply"},
            {"view.chat.chatContent.claim", "Report"},
            {"view.chat.chatContent.addToBlackList", "Block"},
            {"popups.chatClaim.caption", "Report a message"},
            {"popups.chatClaim.nicknameCaption", "Player:"},
            {"popups.chatClaim.messageCaption", "Message:"},
            {"popups.chatClaim.selectClaimType", "Choose a reason"},
            {"popups.chatClaim.claimButton", "Report"},
            {"popups.addToBlackList.caption", "Black list"},
            {"popups.addToBlackList.mainLabel", "Stop seeing the messages of {0}?"},
            {"popups.addToBlackList.ok", "Block"},
            {"popups.addToBlackList.cancel", "Cancel"},
            {"view.chat.reasonsViolation.unfair", "Unfair play"},
            {"view.chat.reasonsViolation.spam", "Spam"},
            {"view.chat.reasonsViolation.obscene", "Obscene language"},
            {"view.chat.reasonsViolation.insults", "Insults"},
            {"view.chat.reasonsViolation.harassment", "Harassment"},
            {"view.chat.reasonsViolation.dumping", "Chip dumping"},
            {"view.chat.reasonsViolation.wrangle", "Provoking quarrels"},
        };
        // Has to precede the popup manager and the views, so that both speak from the same
        // phrases.
        injector.remap<locale::ILocaleUtil>().toValue(phrases);
        w.manager = std::make_unique<theme::PopupManager>(w.environment(phrases.get()));
        w.manager->setRoot(w.layer);
        // The world owns the manager, so the shared pointer gets a deleter that does nothing; an
        // ordinary one would delete it a second time. The key dispatcher below is handled alike.
        // Neither mapping keeps its object alive once the world is gone.
        injector.map<theme::PopupManager>().toValue(
            std::shared_ptr<theme::PopupManager>(w.manager.get(), [](auto*) {}));
        injector.map<PriorityKeyDownEventDispatcher>().toValue(
            std::shared_ptr<PriorityKeyDownEventDispatcher>(w.keys.get(), [](auto*) {}));
        injector.map<clipboard::IClipboard>().toValue(clip);
        injector.map<IChatProfiles>().toValue(profiles);
        injector.map<IPrivateMessageNoticeRemover>().toValue(noticeRemover);
        injector.map<inject::RelaxedEventMap>().toValue(relaxed);
        // The mediators' context dispatcher is the application's one bus.
        injector.map<events::IEventDispatcher>().toValue(std::shared_ptr<events::IEventDispatcher>(bus));
        relaxed->rememberEvent("create_game");
        // The stage owns the container; the member is a plain pointer to it and is valid as long
        // as the stage is.
        smileLayer = &w.world->stage.addChild(std::make_unique<scene::Container>());
        mediators = std::make_unique<inject::MediatorMap>(injector, w.world->runtime);
        // The services hold pointers into the world and a captured this, so the views must not be
        // used after the fixture is gone.
        mapChatViews(injector, *mediators, [this](inject::Injector&, ChatViewServices& s) {
            s.assets = &w.world->sets.main();
            s.toolkit = w.world->toolkit.get();
            // Handed over as a function, so the layer is read when a view asks for it and not when
            // the services are filled.
            s.smileLayer = [this] { return smileLayer; };
            s.stageWidth = w.world->stage.stageWidth();
            s.stageHeight = w.world->stage.stageHeight();
            s.stamp = [this](const std::string& iso) { return stamp(iso); };
            s.avatars.assets = &w.world->sets.main();
            // A cast to a reference: if the main set were another kind of asset manager, this
            // would throw here instead of leaving a null pointer for the avatars.
            s.avatars.textures = &dynamic_cast<ui::SceneAssetManager&>(w.world->sets.main()).assets();
            s.avatars.juggler = &w.world->juggler;
            s.avatars.runtime = &w.world->runtime;
            s.avatars.logger = log;
            s.avatars.stageHeight = w.world->stage.stageHeight();
        });
        // Comes last, when every mapping above is in place.
        mediators->observe(w.world->stage);
    }
    // Popups are closed and the pool emptied while the mediators still observe, so they can follow
    // the views leaving the stage. All of this runs before any member is destroyed.
    ~ChatViewFixture() override {
        w.manager->closeAll(true);
        w.manager->clearPool();
        mediators->stopObserving();
    }

    // Dates as the pictures show them, whatever the machine's zone.
    std::string stamp(const std::string& iso) const { return iso.size() >= 16 ? iso.substr(11, 5) : iso; }

    // The default of three frames moves each clock by 48 ms. Layout is validated before a step, so
    // that animations start from settled sizes, and after it, so that changes made by the step are
    // laid out before a picture or a tap.
    void frames(int count = 3) {
        for (int i = 0; i < count; ++i) {
            w.world->toolkit->validateNow();
            w.world->runtime.advance(16);
            // The inherited runtime drives the chat services, apart from the one of the stage.
            // Without this line their time-outs would stand still while the views move on.
            runtime.advance(16);
            w.world->toolkit->validateNow();
        }
    }
    // Touches the middle of the node in stage coordinates: bounds at 100, 40 of size 60 by 20 give
    // the point 130, 50. The touch goes to the stage, so whatever lies on top there receives it.
    // Lay the node out first, for instance with frames.
    void tap(const scene::Node& node) {
        const auto bounds = node.bounds(&w.world->stage);
        tapAt({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    }
    // Both phases share one point, so the touch is a tap and not a drag. No clock advances here;
    // effects that need time show after frames.
    void tapAt(scene::Point at) {
        w.world->stage.processTouch(3, scene::TouchPhase::Began, at, 0);
        w.world->stage.processTouch(3, scene::TouchPhase::Ended, at, 10);
    }
    // Sends the back key through the same dispatcher that the views get from the injector, and
    // passes on its answer.
    bool back() { return w.keys->onKeyDown(KeyboardEvent::BACK); }
    // Runs the frames itself, so a picture is always taken 48 ms after the last action and with
    // the layout settled.
    void expectGolden(const std::string& name) {
        frames();
        qx::testing::expectMatchesGolden(w.world->snapshot(), kGoldenDir, name);
    }

    // Declared before the world, and so destroyed after it: the popup manager in the world works
    // with a plain pointer to these phrases.
    std::shared_ptr<PhraseTexts> phrases = std::make_shared<PhraseTexts>();
    ChatWorld w;
    std::shared_ptr<clipboard::MemoryClipboard> clip = std::make_shared<clipboard::MemoryClipboard>();
    std::shared_ptr<RecordingProfiles> profiles = std::make_shared<RecordingProfiles>();
    std::shared_ptr<RecordingNoticeRemover> noticeRemover = std::make_shared<RecordingNoticeRemover>();
    std::shared_ptr<inject::RelaxedEventMap> relaxed = std::make_shared<inject::RelaxedEventMap>(*bus);
    scene::Container* smileLayer = nullptr;
    // Declared last and so destroyed first, while the injector, the stage and the services it
    // works with still exist.
    std::unique_ptr<inject::MediatorMap> mediators;
};

}  // namespace qx::chat::test
