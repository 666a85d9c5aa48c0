/*
 * Keeps a list of running animatables and moves them along one microsecond clock, now_. An
 * object's own time is now_ minus its origin_, so pausing, moving between jugglers and replaying
 * come down to shifting origin_ or carrying the difference over in kept_. A frame enters through
 * advanceMicros(), which calls into the objects and takes out those no longer running. Taking out
 * goes through detach(), which blanks the slot; sweep() erases blank slots once no loop that runs
 * callbacks is active, as counted by depth_.
 */
#include "platform/motion/Juggler.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"

namespace qx::motion {

Juggler::Juggler() = default;

Juggler::Juggler(runtime::IRuntime& runtime) {
    // The signal's value counts as the length of the step, in milliseconds: 16 becomes 16,000
    // microseconds. The slot holds this, so the destructor has to disconnect it.
    frame_ = runtime.frame().connect([this](std::int64_t ms) { advanceMicros(ms * 1000); });
}

Juggler::~Juggler() {
    frame_.disconnect();
    // Callers may still hold these objects. Storing their own time lets another juggler carry on
    // from there, and clearing juggler_ keeps a later kill() from calling into this one.
    for (auto& o : objects_) {
        if (o && o->juggler_ == this) {
            o->kept_ = now_ - o->origin_;
            o->juggler_ = nullptr;
            o->offStage_ = false;
        }
    }
}

std::shared_ptr<Tween> Juggler::tween(const void* target, double durationSeconds) {
    auto t = std::make_shared<Tween>(target, durationSeconds);
    add(t);
    return t;
}

std::shared_ptr<Tween> Juggler::tween(scene::Node* target, double durationSeconds) {
    auto t = std::make_shared<Tween>(target, durationSeconds);
    // Must come before add(), which reads node_ to decide whether to watch the stage.
    bindToNode(*t, target);
    add(t);
    return t;
}

std::shared_ptr<DelayedCall> Juggler::delayedCall(double delaySeconds, std::function<void()> callback,
                                                  const void* target) {
    auto call = std::make_shared<DelayedCall>(delaySeconds, std::move(callback), target);
    add(call);
    return call;
}

std::shared_ptr<DelayedCall> Juggler::delayedCall(double delaySeconds, std::function<void()> callback,
                                                  scene::Node* target) {
    auto call = std::make_shared<DelayedCall>(delaySeconds, std::move(callback), target);
    bindToNode(*call, target);
    add(call);
    return call;
}

// A null node leaves the object unbound, so it runs regardless of any stage. The lifetime is held
// weakly: it tells add() that the node is gone without keeping it alive.
void Juggler::bindToNode(Animatable& object, scene::Node* node) {
    if (node) {
        object.node_ = node;
        object.nodeAlive_ = node->lifetime();
    }
}

void Juggler::add(const std::shared_ptr<Animatable>& object) {
    if (!object || object->juggler_ == this) {
        return;
    }
    // Leaving the old juggler writes kept_, which is needed below to place the object on this
    // clock.
    if (object->juggler_) {
        object->juggler_->remove(*object);
    }
    scene::Node* node = object->node_;
    if (node && object->nodeAlive_.expired()) {
        // Its node is gone: nothing may drive it again.
        markKilled(*object);
        return;
    }
    object->juggler_ = this;
    // It goes on from its own time where it left the last juggler.
    object->origin_ = now_ - object->kept_;
    objects_.push_back(object);
    if (!node) {
        return;
    }
    // Objects bound to the same node share one watch. Its users count goes up here and down in
    // unbind(), so the signals stay connected exactly as long as something here needs them.
    auto [it, fresh] = watches_.try_emplace(node);
    if (fresh) {
        // The handlers only pass on the node: a drop may end the watch that called it.
        it->second.removed = node->removedFromStage().connect([this, node] { setOffStage(node, true); });
        it->second.added = node->addedToStage().connect([this, node] { setOffStage(node, false); });
        it->second.destroying = node->destroying().connect([this, node] { dropTweensOfNode(node); });
    }
    ++it->second.users;
}

// Erasing the last user's watch disconnects its signals. node_ stays set, so adding the object
// again watches the node again.
void Juggler::unbind(Animatable& object) {
    object.offStage_ = false;
    auto it = watches_.find(object.node_);
    if (it != watches_.end() && --it->second.users == 0) {
        watches_.erase(it);
    }
}

void Juggler::setOffStage(const scene::Node* node, bool offStage) {
    for (auto& o : objects_) {
        if (o && o->node_ == node) {
            o->offStage_ = offStage;
        }
    }
}

void Juggler::dropTweensOfNode(const scene::Node* node) {
    kill([node](const Animatable& o) { return o.node_ == node; });
}

void Juggler::kill(const std::function<bool(const Animatable&)>& which) {
    for (auto& o : objects_) {
        if (o && which(*o)) {
            // detach() resets the very slot o refers to, and that may be the last owner. The copy
            // keeps the object alive until detach() has returned.
            auto keep = o;
            markKilled(*keep);
            detach(*keep);
        }
    }
    sweep();
}

// A completed object stays Complete, so isComplete() still holds after it is taken out.
void Juggler::markKilled(Animatable& object) {
    if (object.state_ == Animatable::State::Running) {
        object.state_ = Animatable::State::Killed;
    }
}

void Juggler::detach(Animatable& object) {
    if (object.node_) {
        unbind(object);
    }
    // With now_ at 1,000,000 and origin_ at 700,000 this keeps 300,000. A later add() at now_
    // 5,000,000 sets origin_ to 4,700,000, and the object goes on from 300,000.
    object.kept_ = now_ - object.origin_;
    object.juggler_ = nullptr;
    // Comes last because the slot may hold the last reference; object must not be touched after
    // the reset.
    for (auto& o : objects_) {
        if (o.get() == &object) {
            // Blank now, erase after the advance: the loop may be walking the list.
            o.reset();
            break;
        }
    }
}

// Leaves the state alone: a removed tween is still Running and can be added again, here or
// elsewhere.
void Juggler::remove(Animatable& object) {
    if (object.juggler_ != this) {
        return;
    }
    detach(object);
    sweep();
}

void Juggler::replay(const std::shared_ptr<Tween>& tween) {
    if (!tween) {
        return;
    }
    if (tween->juggler_ && tween->juggler_ != this) {
        tween->juggler_->remove(*tween);
    }
    tween->restart();
    // Follows the remove() above, which stores the old time in kept_. Both ways below then put own
    // time 0 at the present clock.
    tween->kept_ = 0;
    if (tween->juggler_ == this) {
        tween->origin_ = now_;
    } else {
        add(tween);
    }
}

// Called when a tween starts. Other tweens that have already started give up the properties it
// drives, and one left with nothing is killed without its completion callback. Those still in
// their delay are left alone, as they take over in turn when they start.
void Juggler::takeOver(Tween& starter) {
    for (const auto& c : starter.channels_) {
        if (!c.active) {
            continue;
        }
        for (auto& o : objects_) {
            auto* other = dynamic_cast<Tween*>(o.get());
            if (!other || other == &starter || !other->started_ ||
                other->state_ != Animatable::State::Running) {
                continue;
            }
            // The order matters: release() also returns true for a tween with no active channels,
            // so drives() first makes sure that this property is really shared.
            if (other->drives(c.property.target, c.property.id) &&
                other->release(c.property.target, c.property.id)) {
                other->state_ = Animatable::State::Killed;
                detach(*other);
            }
        }
    }
}

void Juggler::killTweensOf(const void* target) {
    kill([target](const Animatable& o) { return o.target_ == target; });
}

void Juggler::killGroup(std::string_view group) {
    kill([group](const Animatable& o) { return o.group_ == group; });
}

void Juggler::killAll() {
    kill([](const Animatable&) { return true; });
}

void Juggler::finishAll() {
    // A callback may destroy the juggler. The weak pointer expires with alive_, and then no member
    // may be touched, not even depth_.
    std::weak_ptr<char> alive = alive_;
    ++depth_;
    // Fixed before the loop, so what callbacks add is not finished as well.
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto o = objects_[i];
        if (!o || o->juggler_ != this) {
            continue;
        }
        if (auto* t = dynamic_cast<Tween*>(o.get())) {
            t->finish();
            if (alive.expired()) {
                return;
            }
        }
        // Reached by delayed calls, and by a tween that its own completion callback has replayed:
        // both are killed here.
        if (o->juggler_ == this) {
            markKilled(*o);
            detach(*o);
        }
    }
    --depth_;
    sweep();
}

// Delayed calls with this target count too, as do objects waiting off the stage.
bool Juggler::hasTweensOf(const void* target) const {
    return std::any_of(objects_.begin(), objects_.end(),
                       [&](const auto& o) { return o && o->target_ == target && !o->isComplete(); });
}

// Counts filled slots, since the list may hold blank ones during an advance.
std::size_t Juggler::size() const {
    return static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return !!o; }));
}

void Juggler::advance(double seconds) {
    constexpr double kLongest = 1e9;  // a step of 30 years ends everything
    // Written this way round so that NaN is turned away along with negative steps.
    if (!(seconds >= 0)) {
        return;
    }
    advanceMicros(std::llround(std::min(seconds, kLongest) * 1e6));
}

void Juggler::advanceMicros(std::int64_t micros) {
    if (paused_ || micros < 0) {
        return;
    }
    std::weak_ptr<char> alive = alive_;
    ++depth_;
    now_ += micros;
    // Objects added by callbacks start at the new time, so they move on the next advance.
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Indexing and a copy are both needed: a callback may add objects, which can move the
        // vector's storage, or remove this one while it is running.
        std::shared_ptr<Animatable> o = objects_[i];
        if (!o || o->juggler_ != this) {
            continue;
        }
        if (o->offStage_) {
            // Moving both ends keeps the difference: now_ from 500,000 to 516,000 and origin_ from
            // 200,000 to 216,000 leave its own time at 300,000.
            o->origin_ += micros;  // waiting off the stage is not its time
            continue;
        }
        o->advance(now_ - o->origin_);
        if (alive.expired()) {
            return;  // a callback destroyed the juggler
        }
        // The callback may have removed the object or moved it to another juggler, or replayed it,
        // which makes it Running again; in those cases it is left as it is.
        if (o->juggler_ == this && o->state_ != Animatable::State::Running) {
            detach(*o);
        }
    }
    --depth_;
    sweep();
}

// Erasing shifts later entries, which would make an index loop skip some. With nested advances,
// the outermost one does the erasing.
void Juggler::sweep() {
    if (depth_ == 0) {
        std::erase_if(objects_, [](const auto& o) { return !o; });
    }
}

}  // namespace qx::motion
