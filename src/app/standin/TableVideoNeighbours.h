/*
 * Gives the table session a video service that only logs and a camera that reports itself granted
 * and available. The mapping function at the end binds both to their interfaces in the injector.
 */
#pragma once

#include "app/standin/SessionListenerStandIns.h"
#include "platform/inject/Injector.h"
#include "platform/runtime/IRuntime.h"
#include "table/session/game/SessionNeighbours.h"

namespace qx::app {

// Stand-ins of the table video and the camera as the table session calls them; the
// camera answers as the desktop's test pattern does: granted and available.
class StandInTableVideo final : public StandInNeighbour<table::ITableVideoService> {
public:
    explicit StandInTableVideo(inject::Injector& injector)
        : StandInNeighbour(injector, "TableVideoService") {}
    void destroy() override { said(); }
    void stopFrameRateSensor() override { said(); }
    void removeAllFrames() override { said(); }
};

class StandInCamera final : public StandInNeighbour<table::ICameraService> {
public:
    explicit StandInCamera(inject::Injector& injector)
        : StandInNeighbour(injector, "CameraService"), runtime_(injector.getInstance<runtime::IRuntime>()) {}
    std::string permissionStatus() const override { return GRANTED; }
    bool isCameraAvailable() const override { return true; }
    std::string description() const override { return "desktop test pattern"; }
    void requestPermission(PermissionAnswer answer) override {
        said();
        // Posted rather than called directly, so the requester gets its answer after this call has
        // returned. The closure owns the moved callback and does not capture the camera, so the
        // pending answer does not depend on its lifetime.
        runtime_->post([answer = std::move(answer)] { answer(GRANTED); });
    }

private:
    std::shared_ptr<runtime::IRuntime> runtime_;
};

// Singletons, so everyone asking this injector shares one instance of each.
inline void mapTableVideoStandIns(inject::Injector& injector) {
    injector.map<table::ITableVideoService>().toSingleton<StandInTableVideo>();
    injector.map<table::ICameraService>().toSingleton<StandInCamera>();
}

}  // namespace qx::app
