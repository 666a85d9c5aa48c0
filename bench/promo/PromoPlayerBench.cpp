// How much faster than real time the desktop promo player decodes and converts a
// 640x360 25 fps video to pictures. Run on one core:
//   taskset -c <core> promo_player_bench
// The counter "realtime" is seconds of video per second of decoding (4 or more wanted).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/media/FfmpegProgressivePlayer.h"

namespace {

constexpr int SECONDS = 10;

const std::string& sample() {
    static const std::string path = [] {
        const auto file = std::filesystem::temp_directory_path() / "promo-bench-640x360.flv";
        const std::string command =
            "ffmpeg -loglevel error -y -f lavfi -i testsrc2=size=640x360:rate=25:duration=" +
            std::to_string(SECONDS) + " -c:v libx264 -pix_fmt yuv420p -g 25 -f flv '" + file.string() + "'";
        return std::system(command.c_str()) == 0 ? file.string() : std::string();
    }();
    return path;
}

void BM_DecodeToPictures(benchmark::State& state) {
    if (sample().empty()) {
        state.SkipWithError("no ffmpeg tool to make the sample");
        return;
    }
    std::int64_t pictures = 0;
    for (auto _ : state) {
        pictures = qx::media::FfmpegProgressivePlayer::decodeAll(sample(), true);
        benchmark::DoNotOptimize(pictures);
    }
    state.counters["pictures"] = static_cast<double>(pictures);
    state.counters["realtime"] =
        benchmark::Counter(static_cast<double>(SECONDS) * state.iterations(), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_DecodeToPictures)->Unit(benchmark::kMillisecond)->UseRealTime();
