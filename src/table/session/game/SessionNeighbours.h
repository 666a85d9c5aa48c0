#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/events/EventData.h"

namespace qx::table {

class PokerGameModel;

// The parts of later features that the table session calls, each under the name
// its feature gives it. Tests use recording fakes; the shell maps the real classes.

// The table chat (chat).
class IBoardChatService {
public:
    virtual ~IBoardChatService() = default;
    virtual void subscribe(std::int32_t tableId) = 0;
    virtual void unSubscribe(std::int32_t tableId) = 0;
};

// The users of the table chat (chat): loading them, and following their activity.
class IBoardChatUsersService {
public:
    virtual ~IBoardChatUsersService() = default;
    virtual void getChatBoardUsers(std::int32_t tableId) = 0;
    virtual void removeUserBoardActivityListener() = 0;
};

// The table's video (live video).
class ITableVideoService {
public:
    virtual ~ITableVideoService() = default;
    virtual void destroy() = 0;
    // The frame-rate sensor and the frame renderer of the table's streams.
    virtual void stopFrameRateSensor() = 0;
    virtual void removeAllFrames() = 0;
};

// The device camera (live video).
class ICameraService {
public:
    static constexpr const char* GRANTED = "granted";
    using PermissionAnswer = std::function<void(const std::string& status)>;

    virtual ~ICameraService() = default;
    virtual std::string permissionStatus() const = 0;
    virtual bool isCameraAvailable() const = 0;
    virtual std::string description() const = 0;
    // Asks the device; the answer comes once, later.
    virtual void requestPermission(PermissionAnswer answer) = 0;
};

// The sit-and-go side of a table (tourneys).
class ITourneyService {
public:
    virtual ~ITourneyService() = default;
    virtual void subscribeOnTourneyStatusTopic() = 0;
    virtual void addSnGTourneyGameUpdateListeners(std::int32_t tableId,
                                                  const std::shared_ptr<PokerGameModel>& model) = 0;
    virtual void addGameNotificationHandler() = 0;
    virtual void removeOnGameNotification() = 0;
    virtual void unSubscribeOnTourneyGameUpdate(std::int32_t tableId,
                                                const std::shared_ptr<PokerGameModel>& model) = 0;
};

// The player's sit-and-go registration (tourneys) and its flows that an entry runs.
class ISnGTourneyGameService {
public:
    using Done = std::function<void(bool success)>;
    virtual ~ISnGTourneyGameService() = default;
    virtual bool isTourneyAvailable() const = 0;
    virtual std::string tourneyStatus() const = 0;
    // TourneyIsComingGuard of "enter_game": false when a registered tourney starts now
    // (the guard shows its own popup).
    virtual bool approveTourneyIsComing() = 0;
    // TakeSngPlaceCommand and ValidateRegisterSnGCommand; `done` is called once.
    virtual void takeSngPlace(Done done) = 0;
    virtual void validateRegisterSnG(Done done) = 0;
};

// The lobby (lobby, resources).
class ILobbyService {
public:
    virtual ~ILobbyService() = default;
    // CreateLobbyCommand: loads the lobby's assets, then "create_lobby".
    virtual void createLobby() = 0;
    virtual void disposeLobbyAssets() = 0;
    virtual void disposeMiniGamesAssets() = 0;
};

// Opens the popup an entry came from (lobby, profile); the popup is named by its class.
class IEntryPointPopups {
public:
    virtual ~IEntryPointPopups() = default;
    virtual void showPopup(const std::string& popupClass, EventData data) = 0;
};

// The device keys while an entry runs (PriorityKeyDownEventDispatcher's stopPropagation).
class IKeyDownBlocker {
public:
    virtual ~IKeyDownBlocker() = default;
    virtual void setStopPropagation(bool value) = 0;
};

// The signed-in player as the table session reads it.
class ISessionUser {
public:
    virtual ~ISessionUser() = default;
    virtual std::string globalUserId() const = 0;
    virtual bool isVIP() const = 0;
    virtual void setIsVIP(bool value) = 0;
    virtual double chips() const = 0;  // currency 0
    virtual bool bannedForVideoBoard() const = 0;
    virtual bool isSittingFriendAtTable(std::int32_t tableId) const = 0;
    // The setting "rebuy_on".
    virtual bool rebuyOn() const = 0;
};

}  // namespace qx::table
