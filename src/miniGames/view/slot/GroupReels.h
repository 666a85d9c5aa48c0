#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/Image.h"
#include "platform/ui/Pool.h"
#include "platform/ui/UiFwd.h"
#include "platform/ui/controls/Button.h"
#include "theme/popups/ViewEvents.h"

namespace qx::motion {
class Juggler;
class Tween;
}  // namespace qx::motion

namespace qx::miniGames {

// One symbol on a reel, its picture fitted inside a margin of 8.
class Slot final : public scene::Container {
public:
    static constexpr double PADDING = 8;
    Slot(std::int32_t value, std::shared_ptr<scene::Texture> texture, double w, double h);
    std::int32_t value() const { return value_; }
    double slotHeight() const { return h_; }

private:
    std::int32_t value_;
    double h_;
};

// One reel: a strip of its six slots that moves down through the reel's window.
class Reel final : public scene::Container {
public:
    static constexpr double GAP = 3;
    Reel(int index, double w, double h, std::shared_ptr<scene::Texture> drum);

    void addSlot(std::unique_ptr<Slot> slot);
    void rebase();
    void normalize();
    double getSlotTargetByIndex(std::optional<std::size_t> index = std::nullopt) const;
    // Throws std::runtime_error "Slot not found".
    double getSlotTargetByValue(std::int32_t value) const;
    double spinValue() const { return spin_; }
    void setSpinValue(double value);
    int index() const { return index_; }
    bool isRotation = false;
    const std::vector<Slot*>& slots() const { return slots_; }
    // The symbol in the window.
    std::int32_t shownValue() const;
    double reelHeight() const { return h_; }
    double reelWidth() const { return w_; }

private:
    int index_;
    double w_, h_;
    scene::Container* strip_ = nullptr;
    std::vector<Slot*> slots_;
    double spin_ = 0;
};

// The motion of all reels: wind-up, endless loops, and the landing at the next loop boundary
// once a stop is asked for.
class SlotController {
public:
    static constexpr double DURATION = 0.6;
    SlotController(motion::Juggler& juggler, std::function<int(int, int)> random);
    ~SlotController();

    void addReel(Reel& reel);
    void clearAllReels();
    void turnUp();
    // Lands each reel on its symbol of the result; none: on the symbol it shows.
    void turnDown(std::optional<std::vector<std::int32_t>> result);
    bool isPlaying() const { return playing_; }

    std::function<void()> onRotationStarted, onRotationStop;

private:
    void windUpEnded(Reel& reel);
    void boundary(Reel& reel);

    motion::Juggler& juggler_;
    std::function<int(int, int)> random_;
    std::vector<Reel*> reels_;
    std::vector<std::shared_ptr<motion::Tween>> tweens_;
    std::optional<std::vector<std::int32_t>> result_;
    bool playing_ = false;
};

// The block of three reels in its frame; a tap on it, while enabled, sends the tap event.
class GroupReels final : public theme::AnnouncingGroup {
public:
    static constexpr const char* ON_ROTATION_STARTED = "on_rotation_started";
    static constexpr const char* ON_ROTATION_STOP = "on_rotation_stop";
    static constexpr const char* TRIGGERED = "triggered";

    GroupReels(ui::IAssetManager& assets, motion::Juggler& juggler, std::function<int(int, int)> random);
    ~GroupReels() override;

    void setValues(std::vector<std::vector<std::int32_t>> values);
    void setPadding(double top, double right, double bottom, double left);
    void setGap(double gap) { gap_ = gap; }
    void setIsTriggerEnabled(bool enabled);
    void turnUp() { controller_.turnUp(); }
    void turnDown(std::optional<std::vector<std::int32_t>> result) {
        controller_.turnDown(std::move(result));
    }
    void clearSpin() { controller_.clearAllReels(); }
    const std::vector<Reel*>& reels() const { return reels_; }
    const std::vector<scene::Image*>& separators() const { return separators_; }
    std::size_t freeSeparators() const { return separatorPool_.length(); }
    bool isPlaying() const { return controller_.isPlaying(); }

protected:
    void draw() override;

private:
    static constexpr std::size_t kSeparators = 3;
    void rebuild();
    double separatorWidth() const;

    ui::IAssetManager& assets_;
    SlotController controller_;
    std::vector<std::vector<std::int32_t>> values_;
    bool dirty_ = false;
    double top_ = 0, right_ = 0, bottom_ = 0, left_ = 0, gap_ = 0;
    scene::Container* reelLayer_ = nullptr;
    std::vector<Reel*> reels_;
    scene::Image *border_ = nullptr, *leftArrow_ = nullptr, *rightArrow_ = nullptr, *topShadow_ = nullptr,
                 *bottomShadow_ = nullptr;
    // Separators come from the pool and go back to it at each layout.
    ui::Pool<scene::Image> separatorPool_;
    std::vector<scene::Image*> separators_;
    scene::Node* black_ = nullptr;
    ui::Button* tap_ = nullptr;
};

}  // namespace qx::miniGames
