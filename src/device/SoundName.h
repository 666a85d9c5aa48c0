/*
 * Holds the names under which sounds are fetched, added to a group and played, and the names of
 * the two groups. SoundService walks EFFECTS to load the effects into the sound group and adds
 * MUSIC to the music group by itself. A new effect therefore needs both a constant and an entry in
 * EFFECTS, with the array size raised to match: too small a size does not compile, and too large a
 * one leaves null names at the end.
 */
#pragma once

#include <array>

namespace qx::device {

// The sounds packed with the application, by the names they are played by.
struct SoundName {
    static constexpr const char* BONUS = "Sound_Bonus";
    static constexpr const char* CHECK = "Sound_Check";
    static constexpr const char* CHIP_FALL = "Sound_ChipFall";
    // The text has "Chips" where the constant has CHIP, so the one cannot be derived from the
    // other.
    static constexpr const char* CHIP_MOVING = "Sound_ChipsMoving";
    static constexpr const char* CHIP_PUT = "Sound_ChipsPut";
    static constexpr const char* CLICK = "Sound_Click";
    static constexpr const char* DEALER_CARD_MOVE = "Sound_DealCardMove";
    static constexpr const char* DISCARD = "Sound_Discard";
    static constexpr const char* JACKPOT_MOVE_ROLL = "Sound_JackpotMoveRoll";
    static constexpr const char* JACKPOT_PUSH_LEVER = "Sound_JackpotPushLever";
    static constexpr const char* JACKPOT_PUSH_SPIN = "Sound_JackpotPushSpin";
    static constexpr const char* JACKPOT_WIN = "Sound_JackpotWin";
    static constexpr const char* MARKET = "Sound_Market";
    static constexpr const char* NOTIFICATION = "Sound_Notification";
    static constexpr const char* OPEN_CARDS = "Sound_OpenCards";
    static constexpr const char* TIK_TAK = "Sound_TikTak";
    static constexpr const char* TOURNEY = "Sound_Tourney";
    static constexpr const char* TURN = "Sound_Turn";
    static constexpr const char* TURN_WPC = "Sound_TurnWPC";
    static constexpr const char* WHEEL_SPIN = "Sound_WheelSpin";
    static constexpr const char* WHEEL_WIN = "Sound_WheelWin";
    static constexpr const char* WIN = "Sound_Win";
    // Kept out of EFFECTS because it belongs to the music group and must follow the music setting.
    static constexpr const char* MUSIC = "Sound_Music";

    // Group names, not sounds: SoundService passes them to SoundManager::group.
    static constexpr const char* SOUND_GROUP = "sound";
    static constexpr const char* MUSIC_GROUP = "music";

    // The twenty-two effects of the effects group.
    static constexpr std::array<const char*, 22> EFFECTS = {
        BONUS,
        CHECK,
        CHIP_FALL,
        CHIP_MOVING,
        CHIP_PUT,
        CLICK,
        DEALER_CARD_MOVE,
        DISCARD,
        JACKPOT_MOVE_ROLL,
        JACKPOT_PUSH_LEVER,
        JACKPOT_PUSH_SPIN,
        JACKPOT_WIN,
        MARKET,
        NOTIFICATION,
        OPEN_CARDS,
        TIK_TAK,
        TOURNEY,
        TURN,
        TURN_WPC,
        WHEEL_SPIN,
        WHEEL_WIN,
        WIN,
    };
};

}  // namespace qx::device
