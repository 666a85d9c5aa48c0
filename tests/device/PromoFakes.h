/*
 * Fakes for the player and the layer of the promo video, which play and draw nothing. The player
 * logs its commands as text in call order, and a test answers through the stored listener. The
 * layer keeps just its latest state, and a test acts as the user by calling the stored callbacks.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "device/ads/IPromoVideoLayer.h"
#include "platform/media/IProgressiveVideoPlayer.h"

namespace qx::device {

// A video player on the test's clock: the test says when metadata, status and
// the end arrive, and how far playback has got.
class ScriptedVideoPlayer final : public media::IProgressiveVideoPlayer {
public:
    void setListener(Listener l) override { listener = std::move(l); }
    void connect() override { calls.push_back("connect"); }
    void newStream() override { calls.push_back("newStream"); }
    void play(const std::string& url) override { calls.push_back("play " + url); }
    void pause() override { calls.push_back("pause"); }
    void resume() override { calls.push_back("resume"); }
    void closeStream() override { calls.push_back("closeStream"); }
    void close() override { calls.push_back("close"); }
    double position() const override { return positionSeconds; }
    void setVolume(double v) override { volume = v; }

    Listener listener;
    std::vector<std::string> calls;
    double positionSeconds = 0;
    // Negative until setVolume() is called, which tells an untouched volume from one set to 0.
    double volume = -1;
};

class RecordingLayer final : public IPromoVideoLayer {
public:
    // Clears the close button and the counter, so a second showing inherits neither; the video
    // size stays.
    void show(std::function<void()> tap, std::function<void()> close) override {
        onTap = std::move(tap);
        onClose = std::move(close);
        shown = true;
        closeButton = false;
        counter.reset();
    }
    void setVideoSize(int w, int h) override { size = {w, h}; }
    void setCounter(int seconds) override { counter = seconds; }
    void hideCounter() override { counter.reset(); }
    void showCloseButton() override { closeButton = true; }
    void hide() override { shown = false; }
    bool isShown() const override { return shown; }

    // Empty until the first show(), and calling an empty one throws std::bad_function_call.
    std::function<void()> onTap, onClose;
    bool shown = false;
    bool closeButton = false;
    std::optional<int> counter;
    std::pair<int, int> size{0, 0};
};

}  // namespace qx::device
