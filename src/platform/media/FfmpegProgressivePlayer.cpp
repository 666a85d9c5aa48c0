/*
 * Plays a video on one worker thread for each play(): bytes go from the network source through the
 * picture gate to the FLV demuxer, then to the decoders. Finished pictures land in pending_ and
 * news in events_, both under mutex_, and deliver() takes them over on the loop's frame; sound
 * goes straight from the worker to the sink. Pause and stop travel the other way, through the
 * Stream's own mutex and condition variable. The worker holds a reference to the Stream, so
 * stopWorker() must join it before the Stream is freed or replaced. decodeAll() uses none of this
 * state.
 */
#include "platform/media/FfmpegProgressivePlayer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/media/FlvPictureGate.h"

namespace qx::media {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* NOT_FOUND = "NetStream.Play.StreamNotFound";
constexpr const char* FAILED = "NetStream.Play.Failed";
// Nothing received for this long ends the stream as failed.
constexpr std::int64_t INACTIVITY_US = 10'000'000;
// A stream that ends this much before its announced length was cut short.
constexpr double CUT_SHORT_SECONDS = 0.5;
// What the demuxer reads from the gate at a time.
constexpr int GATE_BUFFER_BYTES = 64 * 1024;

// Deleters for unique_ptr. Most FFmpeg free functions want the address of the pointer, which here
// is the deleter's own copy.
struct FormatCloser {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecCloser {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameCloser {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketCloser {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScaleCloser {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct ResampleCloser {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
struct SourceCloser {
    void operator()(AVIOContext* io) const { avio_closep(&io); }
};
// Frees the buffer through the context, since FFmpeg may have replaced the one it was given;
// freeing the context alone would leak it.
struct GatedCloser {
    void operator()(AVIOContext* io) const {
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};

// Gives null for a negative index (no such track), an unknown codec or a failed open, so callers
// need just one check.
std::unique_ptr<AVCodecContext, CodecCloser> openDecoder(AVFormatContext* format, int index) {
    if (index < 0) {
        return nullptr;
    }
    const AVCodecParameters* params = format->streams[index]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(params->codec_id);
    if (!codec) {
        return nullptr;
    }
    std::unique_ptr<AVCodecContext, CodecCloser> context(avcodec_alloc_context3(codec));
    if (!context || avcodec_parameters_to_context(context.get(), params) < 0) {
        return nullptr;
    }
    // The codec's own limit, behind the gate's.
    context->max_pixels = static_cast<std::int64_t>(FfmpegProgressivePlayer::kMaxPicturePixels);
    // The pixel limit has to be set before this call, because opening may already look at the
    // picture size.
    if (avcodec_open2(context.get(), codec, nullptr) < 0) {
        return nullptr;
    }
    return context;
}

}  // namespace

// One played file: the worker's view of it. The loop thread only sets the flags.
struct FfmpegProgressivePlayer::Stream {
    // Set before the worker starts and only read after that.
    std::string url;
    // Atomic because FFmpeg's interrupt callback reads it without the mutex.
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable wake;
    // Guarded by mutex; a change back to false needs a notify on wake.
    bool paused = false;
};

FfmpegProgressivePlayer::FfmpegProgressivePlayer(runtime::IRuntime& runtime, AudioSink audio)
    : runtime_(runtime), audio_(std::move(audio)) {
    frame_ = runtime_.frame().connect([this](std::int64_t) { deliver(); });
}

FfmpegProgressivePlayer::~FfmpegProgressivePlayer() {
    // After this no frame calls deliver(); the worker must then be joined, as destroying a
    // joinable std::thread ends the process.
    frame_.disconnect();
    stopWorker();
}

// Called on the worker; the event runs later on the loop, so it must capture by value whatever
// lives on the worker's stack.
void FfmpegProgressivePlayer::postEvent(std::function<void()> event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
}

void FfmpegProgressivePlayer::deliver() {
    std::deque<std::function<void()>> events;
    bool picture = false;
    {
        std::lock_guard lock(mutex_);
        events.swap(events_);
        if (pictureReady_) {
            // Swapping hands the old picture's buffer back to the worker for reuse. If several
            // pictures came in since the last frame, just the newest is here.
            std::swap(picture_, pending_);
            pictureReady_ = false;
            picture = true;
        }
    }
    // The picture goes out before the events, so it is already in place when the Started status
    // arrives. Metadata that falls in the same frame is also reported after it.
    if (picture) {
        pictureChanged_.emit();
    }
    // Run without mutex_, because a listener may call play() or close(), and stopWorker() takes
    // that lock.
    for (auto& event : events) {
        event();
    }
}

void FfmpegProgressivePlayer::connect() {
    // Progressive: there is no server to connect to.
    runtime_.post([this] {
        if (listener_.connection) {
            listener_.connection(true, "NetConnection.Connect.Success");
        }
    });
}

void FfmpegProgressivePlayer::newStream() {
    stopWorker();
}

// Leaves no worker, no Stream and no queued news; harmless when nothing plays. The order is fixed:
// raise the flag, wake, join, then free what the worker was using.
void FfmpegProgressivePlayer::stopWorker() {
    if (stream_) {
        {
            // Without the lock the flag could change between the worker's check and its wait, and
            // the notify would be lost.
            std::lock_guard lock(stream_->mutex);
            stream_->stop = true;
        }
        stream_->wake.notify_all();
    }
    if (worker_.joinable()) {
        // A worker blocked in network input gets out through the interrupt callback, which polls
        // the stop flag.
        worker_.join();
    }
    stream_.reset();
    // Cleared only after the join, when the worker can add nothing more.
    std::lock_guard lock(mutex_);
    events_.clear();  // a gone stream's news
    pictureReady_ = false;
}

void FfmpegProgressivePlayer::closeStream() {
    stopWorker();
}

void FfmpegProgressivePlayer::close() {
    stopWorker();
}

void FfmpegProgressivePlayer::pause() {
    if (!stream_) {
        return;
    }
    {
        std::lock_guard lock(stream_->mutex);
        if (stream_->paused) {
            return;
        }
        // Needs no notify: a worker asleep until a picture is due checks paused again before it
        // shows that picture.
        stream_->paused = true;
    }
    // Called directly on the caller's thread and outside the lock, unlike the worker's Started,
    // which waits for a frame.
    if (listener_.status) {
        listener_.status(Status::Paused);
    }
}

void FfmpegProgressivePlayer::resume() {
    if (!stream_) {
        return;
    }
    {
        std::lock_guard lock(stream_->mutex);
        if (!stream_->paused) {
            return;
        }
        stream_->paused = false;
    }
    // Ends the worker's open-ended wait in waitUntil, which then adds the length of the pause to
    // the schedule.
    stream_->wake.notify_all();
    if (listener_.status) {
        listener_.status(Status::Resumed);
    }
}

void FfmpegProgressivePlayer::setVolume(double volume) {
    // 1.5 becomes 1, -0.2 becomes 0. NaN has to be caught first, as clamp would pass it on. With a
    // factor of at most 1, scaled samples stay within 16 bits.
    volume_ = std::clamp(std::isfinite(volume) ? volume : 0.0, 0.0, 1.0);
}

// Replaces whatever is playing. Returns at once: opening errors, too, reach the listener as events
// on a later frame.
void FfmpegProgressivePlayer::play(const std::string& url) {
    stopWorker();
    position_ = 0;
    decoded_ = 0;
    stream_ = std::make_unique<Stream>();
    stream_->url = url;
    // Stays valid for the whole thread, because stream_ is reset only after the join.
    Stream& s = *stream_;
    worker_ = std::thread([this, &s] {
        // Keeps just the pointer to the code, which is fine for the string constants passed here.
        auto fail = [this](const char* code) {
            postEvent([this, code] {
                if (listener_.failed) {
                    listener_.failed(code);
                }
            });
        };

        // The download, then the gate over it, then the demuxer that reads the gate.
        AVIOInterruptCB interrupt{
            [](void* opaque) -> int { return static_cast<Stream*>(opaque)->stop.load() ? 1 : 0; }, &s};
        AVDictionary* options = nullptr;
        // In microseconds, so 10,000,000 is ten seconds without data.
        av_dict_set_int(&options, "rw_timeout", INACTIVITY_US, 0);
        // http and https open tcp and tls underneath, so those must be listed as well. Any other
        // scheme, such as file, fails to open.
        av_dict_set(&options, "protocol_whitelist", "http,https,tcp,tls", 0);
        AVIOContext* rawSource = nullptr;
        const int opened = avio_open2(&rawSource, s.url.c_str(), AVIO_FLAG_READ, &interrupt, &options);
        av_dict_free(&options);
        if (opened < 0) {
            // A stop makes the open fail too, but that is no news for the listener.
            if (!s.stop) {
                fail(opened == AVERROR_HTTP_NOT_FOUND ? NOT_FOUND : FAILED);
            }
            return;
        }
        // Declaration order matters from here on: the demuxer reads from gated, that from the
        // gate, and the gate from source. Destruction runs in reverse, so none outlives what it
        // reads from.
        std::unique_ptr<AVIOContext, SourceCloser> source(rawSource);
        FlvPictureGate gate(
            [io = source.get()](std::uint8_t* into, int size) {
                const int read = avio_read(io, into, size);
                // The gate gets 0 at the end of the data, where FFmpeg uses an error code; the
                // callback below turns 0 back into AVERROR_EOF.
                return read == AVERROR_EOF ? 0 : read;
            },
            kMaxPicturePixels);
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(GATE_BUFFER_BYTES));
        std::unique_ptr<AVIOContext, GatedCloser> gated(
            buffer ? avio_alloc_context(
                         buffer, GATE_BUFFER_BYTES, 0, &gate,
                         [](void* opaque, std::uint8_t* into, int size) {
                             const int read = static_cast<FlvPictureGate*>(opaque)->read(into, size);
                             // A refused picture must reach the demuxer as an error, not as a
                             // normal end of file.
                             if (read == FlvPictureGate::kRefused) {
                                 return AVERROR_INVALIDDATA;
                             }
                             return read == 0 ? AVERROR_EOF : read;
                         },
                         nullptr, nullptr)
                   : nullptr);
        if (!gated) {
            // No context took the buffer over, so it is freed here; null is fine.
            av_free(buffer);
            fail(FAILED);
            return;
        }
        AVFormatContext* raw = avformat_alloc_context();
        raw->interrupt_callback = interrupt;
        // With its own pb and the custom I/O flag, the demuxer leaves closing it to gated.
        raw->pb = gated.get();
        raw->flags |= AVFMT_FLAG_CUSTOM_IO;
        // Naming the flv format skips probing, and the URL serves only as a label since data comes
        // through pb. On failure the call frees raw itself, so there is nothing to close.
        if (avformat_open_input(&raw, s.url.c_str(), av_find_input_format("flv"), nullptr) < 0) {
            if (!s.stop) {
                fail(FAILED);
            }
            return;
        }
        std::unique_ptr<AVFormatContext, FormatCloser> format(raw);
        if (avformat_find_stream_info(format.get(), nullptr) < 0) {
            if (!s.stop) {
                fail(FAILED);
            }
            return;
        }
        // The index is negative when there is no such track; openDecoder turns that into null.
        const int videoIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        const int audioIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        auto video = openDecoder(format.get(), videoIndex);
        // Without a sink no audio decoder is opened, and the read loop skips the sound packets.
        // Sound is optional, video is not.
        auto audio = audio_ ? openDecoder(format.get(), audioIndex) : nullptr;
        if (!video) {
            if (!s.stop) {
                fail(FAILED);
            }
            return;
        }
        // FFmpeg counts in microseconds: 30,500,000 gives 30.5. An unknown length becomes 0, which
        // turns off the length check at the end.
        const double duration =
            format->duration > 0 ? static_cast<double>(format->duration) / AV_TIME_BASE : 0;
        const Metadata metadata{video->width, video->height, duration};
        postEvent([this, metadata] {
            if (listener_.metadata) {
                listener_.metadata(metadata);
            }
        });

        // Converts whatever the decoder yields to the sink's format. If that cannot be set up,
        // audio is dropped and the video plays silently, so a non-null audio always has a
        // resampler.
        std::unique_ptr<SwrContext, ResampleCloser> resampler;
        if (audio) {
            SwrContext* swr = nullptr;
            AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
            if (swr_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_S16, AUDIO_RATE, &audio->ch_layout,
                                    audio->sample_fmt, audio->sample_rate, 0, nullptr) == 0 &&
                swr_init(swr) == 0) {
                resampler.reset(swr);
            } else {
                swr_free(&swr);
                audio.reset();
            }
        }

        const AVRational videoBase = format->streams[videoIndex]->time_base;
        std::unique_ptr<SwsContext, ScaleCloser> scaler;
        std::unique_ptr<AVFrame, FrameCloser> frame(av_frame_alloc());
        std::unique_ptr<AVPacket, PacketCloser> packet(av_packet_alloc());
        std::vector<std::int16_t> samples;
        // Taken after opening and probing, so their delay does not make the first pictures late.
        Clock::time_point start = Clock::now();
        Clock::duration pausedFor{};
        bool started = false;
        double lastTime = 0;

        // Waits until the picture at `seconds` is due; false when stopped.
        auto waitUntil = [&](double seconds) {
            std::unique_lock lock(s.mutex);
            for (;;) {
                if (s.stop) {
                    return false;
                }
                if (s.paused) {
                    const auto pausedAt = Clock::now();
                    // Woken by resume() or stopWorker(); the loop then checks again, as stop must
                    // win and the due time has moved.
                    s.wake.wait(lock, [&] { return !s.paused || s.stop.load(); });
                    pausedFor += Clock::now() - pausedAt;
                    continue;
                }
                // Worked out anew on each pass: a picture at 2 s after a 5 s pause is due 7 s
                // after start. Late pictures return at once, so after a network stall playback
                // catches up without skipping any.
                const auto due =
                    start + pausedFor +
                    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
                if (Clock::now() >= due) {
                    return true;
                }
                s.wake.wait_until(lock, due);
            }
        };

        auto present = [&](AVFrame* picture) {
            const std::int64_t pts = picture->best_effort_timestamp;
            // With a time base of 1/1000 a stamp of 2500 is 2.5 s. A picture without a stamp takes
            // the time of the one before and is shown without delay.
            const double seconds = pts == AV_NOPTS_VALUE ? lastTime : std::max(0.0, pts * av_q2d(videoBase));
            if (!waitUntil(seconds)) {
                return false;
            }
            // The call reuses the old context or frees it when size or format changed, so
            // ownership must be released to it first.
            scaler.reset(sws_getCachedContext(scaler.release(), picture->width, picture->height,
                                              static_cast<AVPixelFormat>(picture->format), picture->width,
                                              picture->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr,
                                              nullptr, nullptr));
            if (!scaler) {
                return false;
            }
            {
                // Held during the conversion too, or deliver() could swap out a half-written
                // picture.
                std::lock_guard lock(mutex_);
                pending_.width = picture->width;
                pending_.height = picture->height;
                // Four bytes a pixel: 1280 by 720 takes 3,686,400. The cast makes the product run
                // in size_t instead of int.
                pending_.rgba.resize(static_cast<std::size_t>(picture->width) * picture->height * 4);
                std::uint8_t* planes[1] = {pending_.rgba.data()};
                const int strides[1] = {picture->width * 4};
                sws_scale(scaler.get(), picture->data, picture->linesize, 0, picture->height, planes,
                          strides);
                pictureReady_ = true;
            }
            lastTime = seconds;
            position_ = seconds;
            ++decoded_;
            // Started means the first picture is ready, not that the stream was opened.
            if (!started) {
                started = true;
                postEvent([this] {
                    if (listener_.status) {
                        listener_.status(Status::Started);
                    }
                });
            }
            return true;
        };

        // Sound is not timed by itself: it goes out as its packets are read, held back just by the
        // waits for pictures in the same loop.
        auto hear = [&](AVFrame* sound) {
            // An upper bound per channel that includes what the resampler still holds; 1,024 here
            // means room for 2,048 interleaved values.
            const int room = swr_get_out_samples(resampler.get(), sound->nb_samples);
            if (room <= 0) {
                return;
            }
            samples.resize(static_cast<std::size_t>(room) * 2);
            std::uint8_t* out[1] = {reinterpret_cast<std::uint8_t*>(samples.data())};
            const int made =
                swr_convert(resampler.get(), out, room,
                            const_cast<const std::uint8_t**>(sound->extended_data), sound->nb_samples);
            if (made <= 0) {
                return;
            }
            // Read once a block, so a volume change from the loop thread takes effect with the
            // next block.
            const double volume = volume_.load();
            for (int i = 0; i < made * 2; ++i) {
                samples[static_cast<std::size_t>(i)] =
                    static_cast<std::int16_t>(std::lround(samples[static_cast<std::size_t>(i)] * volume));
            }
            audio_(std::span<const std::int16_t>(samples.data(), static_cast<std::size_t>(made) * 2));
        };

        // Feeds one packet (none: drain) to a decoder and handles what comes out.
        auto decode = [&](AVCodecContext* codec, const AVPacket* input, bool isVideo) {
            // A failed drain request falls through to the receive loop, which then simply finds
            // nothing.
            if (avcodec_send_packet(codec, input) < 0 && input) {
                return true;  // a damaged packet: skip it
            }
            // One packet can yield no picture or several; the loop ends when the decoder wants
            // more input, is drained or fails.
            while (avcodec_receive_frame(codec, frame.get()) == 0) {
                // Only a picture can end playback; the comma expression makes sound count as
                // success.
                const bool ok = isVideo ? present(frame.get()) : (hear(frame.get()), true);
                av_frame_unref(frame.get());
                if (!ok) {
                    return false;
                }
            }
            return true;
        };

        int read = 0;
        while ((read = av_read_frame(format.get(), packet.get())) >= 0) {
            bool ok = true;
            if (packet->stream_index == videoIndex) {
                ok = decode(video.get(), packet.get(), true);
            } else if (audio && packet->stream_index == audioIndex) {
                ok = decode(audio.get(), packet.get(), false);
            }
            av_packet_unref(packet.get());
            // Sound packets never wait, so the flag is checked here as well, not only in
            // waitUntil.
            if (!ok || s.stop) {
                return;
            }
        }
        // An interrupted read also ends the loop with an error and must not be reported as a
        // failure.
        if (s.stop) {
            return;
        }
        // Brings out the pictures the decoder held back for reordering; without it the last ones
        // would be lost.
        if (!decode(video.get(), nullptr, true)) {
            return;
        }
        // With an announced length of 30 s, a last picture before 29.4 s counts as cut short.
        // Without a length only the read error tells.
        const bool cutShort =
            read != AVERROR_EOF || (duration > 0 && lastTime < duration - CUT_SHORT_SECONDS - 0.1);
        // A file that ended properly but gave no picture fails as well.
        if (cutShort || !started) {
            fail(FAILED);
            return;
        }
        // The last picture stays up for its own time.
        if (!waitUntil(std::max(duration, lastTime))) {
            return;
        }
        // Set before the event is posted, so the listener finds the position at the end when
        // complete arrives.
        position_ = std::max(duration, lastTime);
        postEvent([this] {
            if (listener_.complete) {
                listener_.complete();
            }
        });
    });
}

// Runs on the calling thread, without pacing, sound or events, and lets FFmpeg detect the format.
// Gives -1 when the file cannot be opened or has no decodable video; 0 means it opened but yielded
// no picture.
std::int64_t FfmpegProgressivePlayer::decodeAll(const std::string& url, bool convertPictures) {
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, url.c_str(), nullptr, nullptr) < 0) {
        return -1;
    }
    std::unique_ptr<AVFormatContext, FormatCloser> format(raw);
    if (avformat_find_stream_info(format.get(), nullptr) < 0) {
        return -1;
    }
    const int videoIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    auto video = openDecoder(format.get(), videoIndex);
    if (!video) {
        return -1;
    }
    std::unique_ptr<AVFrame, FrameCloser> frame(av_frame_alloc());
    std::unique_ptr<AVPacket, PacketCloser> packet(av_packet_alloc());
    std::unique_ptr<SwsContext, ScaleCloser> scaler;
    std::vector<std::uint8_t> rgba;
    std::int64_t count = 0;
    auto take = [&](const AVPacket* input) {
        // The result is not checked: a damaged packet just adds nothing to the count.
        avcodec_send_packet(video.get(), input);
        while (avcodec_receive_frame(video.get(), frame.get()) == 0) {
            // The converted pixels are thrown away; the flag only decides whether the cost of
            // conversion is included.
            if (convertPictures) {
                scaler.reset(sws_getCachedContext(
                    scaler.release(), frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                    frame->width, frame->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
                rgba.resize(static_cast<std::size_t>(frame->width) * frame->height * 4);
                std::uint8_t* planes[1] = {rgba.data()};
                const int strides[1] = {frame->width * 4};
                sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, planes, strides);
            }
            ++count;
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(format.get(), packet.get()) >= 0) {
        if (packet->stream_index == videoIndex) {
            take(packet.get());
        }
        av_packet_unref(packet.get());
    }
    // Drains the decoder, or its delayed pictures would be missing from the count.
    take(nullptr);
    return count;
}

}  // namespace qx::media
