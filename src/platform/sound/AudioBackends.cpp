/*
 * Tries the SDL device first; a null result from open() leads to a silent back-end timed by the
 * given runtime.
 */
#include "platform/sound/AudioBackends.h"

#include "platform/sound/SdlAudioBackend.h"
#include "platform/sound/SilentAudioBackend.h"

namespace qx::sound {

std::unique_ptr<IAudioBackend> createAudioBackend(const runtime::IRuntime& runtime) {
    if (auto device = SdlAudioBackend::open()) {
        return device;
    }
    return std::make_unique<SilentAudioBackend>(runtime);
}

}  // namespace qx::sound
