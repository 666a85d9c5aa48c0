#pragma once

#include <memory>

#include "platform/runtime/IRuntime.h"
#include "platform/sound/IAudioBackend.h"

namespace qx::sound {

// The device's mixer when there is one, else the silent back-end: a machine
// without audio runs without sound, never fails.
std::unique_ptr<IAudioBackend> createAudioBackend(const runtime::IRuntime& runtime);

}  // namespace qx::sound
