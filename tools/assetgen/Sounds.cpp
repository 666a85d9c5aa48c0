/*
 * Synthesises the sound effects and the music loop in code and returns each as the bytes of a mono
 * 16-bit WAV. The generators add their samples into a Buffer of doubles, growing it when needed,
 * so layers overlap freely and may exceed 1.0 on the way. toWav then scales the finished mix to
 * the peak chosen for that sound. One Noise generator is shared by the whole table in
 * synthesiseSounds, so the order in which the sounds are made affects their noise samples.
 */
#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace qx::assetgen {

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<double>;

// A xorshift generator. The state must never be zero, because shifts and xors would then return
// zero forever. next() maps the state to a value between -1 and 1.
struct Noise {
    std::uint32_t state = 0x12345678u;  // fixed seed: the output is the same on every run
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (state / 4294967295.0) * 2 - 1;
    }
};

Buffer silence(double seconds) {
    return Buffer(size_t(seconds * kRate), 0.0);
}

// Attack-decay envelope with an exponential tail.
double env(double t, double attack, double decay) {
    // A zero attack skips this branch for t >= 0, so there is no division by zero. After the
    // attack, the level falls to about 37% in each further decay seconds.
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Mixes one note into the buffer; times are in seconds. The pitch moves in a straight line from
// freq to freq * (1 + bend), so 180 Hz with a bend of -0.4 ends near 108 Hz.
void tone(Buffer& b, double start, double length, double freq, double amp, double attack, double decay,
          double bend = 0, int harmonics = 2) {
    const size_t s = size_t(start * kRate), n = size_t(length * kRate);
    if (b.size() < s + n)
        b.resize(s + n, 0.0);
    // The phase is accumulated step by step so that a bending pitch stays continuous; sin(2 * pi *
    // f * t) with a changing f would give the wrong pitch.
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double f = freq * (1 + bend * t / length);
        phase += 2 * kPi * f / kRate;
        double v = std::sin(phase);
        // Overtones weaken with the square of their number: the second has a quarter of the
        // strength, the third a ninth. With harmonics at 1 the loop is skipped and a pure sine
        // remains.
        for (int h = 2; h <= harmonics; ++h)
            v += std::sin(phase * h) / (h * h);
        b[s + i] += v * amp * env(t, attack, decay);
    }
}

// Mixes in filtered noise with a fixed 2 ms attack. The parameter tone is the filter coefficient
// and hides the function of that name here.
void noiseBurst(Buffer& b, double start, double length, double amp, double decay, double tone, Noise& rng) {
    const size_t s = size_t(start * kRate), n = size_t(length * kRate);
    if (b.size() < s + n)
        b.resize(s + n, 0.0);
    double lp = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        lp += (rng.next() - lp) * tone;  // one-pole low pass: tone near 1 is bright, near 0 dull
        b[s + i] += lp * amp * env(t, 0.002, decay);
    }
}

// A 30 ms noise burst gives the snap, and a short sine falling by 20% gives the pitch, for example
// 900 Hz down to about 720 Hz.
void click(Buffer& b, double start, double freq, double amp, Noise& rng) {
    noiseBurst(b, start, 0.03, amp * 0.6, 0.006, 0.6, rng);
    tone(b, start, 0.05, freq, amp, 0.001, 0.012, -0.2, 1);
}

// Bright noise over two steady sines a ratio of 1.5 apart; the higher one is quieter and dies
// sooner.
void chipClack(Buffer& b, double start, double amp, Noise& rng) {
    noiseBurst(b, start, 0.05, amp, 0.01, 0.85, rng);
    tone(b, start, 0.06, 2600, amp * 0.5, 0.001, 0.015, 0, 1);
    tone(b, start, 0.06, 3900, amp * 0.3, 0.001, 0.01, 0, 1);
}

void arpeggio(Buffer& b, double start, std::initializer_list<double> notes, double step, double amp,
              double decay = 0.25) {
    double t = start;
    for (double f : notes) {
        // Each note lasts four decay times, by which point the envelope is down to about 2%, so
        // the cut-off is hardly heard. Notes start a step apart and ring over each other.
        tone(b, t, decay * 4, f, amp, 0.005, decay);
        t += step;
    }
}

// Normalises the loudest sample to peak, so amplitudes within one sound matter only relative to
// each other, and peak alone sets its final level.
std::vector<char> toWav(const Buffer& samples, double peak) {
    // The tiny floor keeps the gain finite for a silent or empty buffer.
    double maxAbs = 1e-9;
    for (double v : samples)
        maxAbs = std::max(maxAbs, std::abs(v));
    const double gain = peak / maxAbs;
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::vector<char> out;
    // Bytes are pushed lowest first, which gives the little-endian order WAV needs on any host.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(char((v >> (8 * i)) & 255));
    };
    auto u16 = [&](std::uint16_t v) {
        for (int i = 0; i < 2; ++i)
            out.push_back(char((v >> (8 * i)) & 255));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out the first 8 bytes of the 44-byte header, hence 36 plus the data.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    // Format 1 is PCM, followed by one channel, the sample rate, bytes per second, bytes per frame
    // and bits per sample. A change to the channels or sample width must be carried through all of
    // these and dataBytes.
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    // Fades over 10 ms, or a quarter of a very short sound. With 22050 samples fade is 220, and
    // the factor runs from 220/221 down to 1/221.
    const size_t fade = std::min<size_t>(samples.size() / 4, kRate / 100);
    for (size_t i = 0; i < samples.size(); ++i) {
        double v = samples[i] * gain;
        if (i + fade >= samples.size())
            v *= double(samples.size() - i) / double(fade + 1);  // no click at the end
        // Clamping comes before the conversion so that rounding excess cannot wrap around in 16
        // bits.
        const auto s = std::int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
        u16(std::uint16_t(s));
    }
    return out;
}

// Equal temperament from A4 = 440 Hz.
double note(int semitonesFromA4) {
    // Twelve semitones double the frequency: note(12) is 880 Hz and note(-12) is 220 Hz.
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

Buffer music() {
    // Eight bars of a soft lounge progression (Cmaj7 - Am7 - Dm7 - G7), 90 bpm, seamless loop.
    const double beat = 60.0 / 90.0, bar = beat * 4;
    Buffer b = silence(bar * 8);
    // Semitone offsets from A4, one row per chord; the first row is C4, E4, G4, B4. The four rows
    // are played twice.
    const int chords[4][4] = {{-9, -5, -2, 2}, {-12, -9, -5, -2}, {-7, -4, 0, 3}, {-14, -10, -7, -4}};
    for (int k = 0; k < 8; ++k) {
        const auto& c = chords[k % 4];
        const double t0 = k * bar;
        for (int v = 0; v < 4; ++v)
            tone(b, t0, bar, note(c[v]), 0.05, 0.25, bar * 0.8, 0, 2);
        // The bass doubles the chord's first note an octave lower.
        tone(b, t0, bar, note(c[0] - 12), 0.09, 0.02, bar * 0.5, 0, 3);
        for (int i = 0; i < 8; ++i) {
            // Stepping by three walks the chord as notes 0, 3, 2, 1 and repeats, with every second
            // note raised an octave.
            const int n = c[(i * 3) % 4] + (i % 2 ? 12 : 0);
            const double start = t0 + i * beat / 2;
            // Notes may ring into the next bar but not past the end of the loop: in the last bar,
            // an eighth note starting at beat 3.5 would end at 4.5 and is left out.
            if (start + beat < b.size() / double(kRate))
                tone(b, start, beat, note(n), 0.035, 0.01, 0.3, 0, 2);
        }
    }
    // Pins the length to eight bars, about 21.3 seconds, whatever the tones did to the buffer.
    b.resize(size_t(bar * 8 * kRate));
    return b;
}

}  // namespace

std::vector<Sound> synthesiseSounds() {
    // The makers hold this by reference, so they must run before the function returns. Adding,
    // removing or reordering a sound that uses noise changes the noise of those after it.
    Noise rng;
    std::vector<std::pair<std::string, std::function<std::pair<Buffer, double>()>>> makers = {
        {"Sound_Bonus",
         [] {
             Buffer b;
             arpeggio(b, 0, {note(3), note(7), note(10), note(15)}, 0.08, 0.4, 0.15);
             return std::pair{b, 0.35};
         }},
        {"Sound_Check",
         [&] {
             Buffer b;
             click(b, 0, 900, 0.6, rng);
             click(b, 0.09, 900, 0.5, rng);
             return std::pair{b, 0.3};
         }},
        {"Sound_ChipFall",
         [&] {
             Buffer b;
             // The clacks start at 0, 0.055, 0.13 and 0.225 s, so the gaps widen while the level
             // drops from 1.0 to 0.4.
             for (int i = 0; i < 4; ++i)
                 chipClack(b, i * 0.045 + i * i * 0.01, 1.0 - i * 0.2, rng);
             return std::pair{b, 0.3};
         }},
        {"Sound_ChipsMoving",
         [&] {
             Buffer b;
             for (int i = 0; i < 7; ++i)
                 chipClack(b, i * 0.035, 0.6 + 0.05 * (i % 3), rng);
             noiseBurst(b, 0, 0.3, 0.15, 0.12, 0.3, rng);
             return std::pair{b, 0.3};
         }},
        {"Sound_ChipsPut",
         [&] {
             Buffer b;
             chipClack(b, 0, 1, rng);
             chipClack(b, 0.05, 0.7, rng);
             return std::pair{b, 0.3};
         }},
        {"Sound_Click",
         [&] {
             Buffer b;
             click(b, 0, 1500, 0.8, rng);
             return std::pair{b, 0.25};
         }},
        {"Sound_DealCardMove",
         [&] {
             Buffer b;
             noiseBurst(b, 0, 0.14, 0.8, 0.04, 0.35, rng);
             return std::pair{b, 0.25};
         }},
        {"Sound_Discard",
         [&] {
             Buffer b;
             noiseBurst(b, 0, 0.2, 0.8, 0.06, 0.2, rng);
             noiseBurst(b, 0.05, 0.15, 0.5, 0.04, 0.25, rng);
             return std::pair{b, 0.25};
         }},
        {"Sound_JackpotMoveRoll",
         [&] {
             Buffer b;
             for (int i = 0; i < 12; ++i)
                 click(b, i * 0.05, 700 + (i % 3) * 60, 0.5, rng);
             return std::pair{b, 0.25};
         }},
        {"Sound_JackpotPushLever",
         [&] {
             Buffer b;
             tone(b, 0, 0.25, 180, 0.6, 0.005, 0.08, -0.4, 3);
             click(b, 0.2, 500, 0.6, rng);
             return std::pair{b, 0.3};
         }},
        {"Sound_JackpotPushSpin",
         [&] {
             Buffer b;
             // A bend of 1.0 sweeps the pitch up an octave, from 300 to 600 Hz.
             tone(b, 0, 0.3, 300, 0.5, 0.01, 0.1, 1.0, 2);
             return std::pair{b, 0.3};
         }},
        {"Sound_JackpotWin",
         [] {
             Buffer b;
             arpeggio(b, 0, {note(3), note(7), note(10), note(15), note(19), note(22)}, 0.07, 0.4, 0.18);
             // Starts at 0.42 s, six steps of 0.07, just where a seventh note of the run would
             // fall.
             tone(b, 0.42, 0.8, note(15), 0.3, 0.01, 0.3, 0, 3);
             return std::pair{b, 0.35};
         }},
        {"Sound_Market",
         [] {
             Buffer b;
             arpeggio(b, 0, {note(10), note(15)}, 0.07, 0.4, 0.12);
             return std::pair{b, 0.3};
         }},
        {"Sound_Notification",
         [] {
             Buffer b;
             tone(b, 0, 0.5, note(14), 0.4, 0.005, 0.15, 0, 2);
             tone(b, 0.12, 0.5, note(19), 0.35, 0.005, 0.18, 0, 2);
             return std::pair{b, 0.3};
         }},
        {"Sound_OpenCards",
         [&] {
             Buffer b;
             noiseBurst(b, 0, 0.08, 0.7, 0.02, 0.5, rng);
             noiseBurst(b, 0.07, 0.08, 0.6, 0.02, 0.5, rng);
             return std::pair{b, 0.25};
         }},
        {"Sound_TikTak",
         [&] {
             Buffer b = silence(1.0);
             click(b, 0, 2000, 0.7, rng);
             click(b, 0.5, 1500, 0.6, rng);
             // Holds the sound at exactly one second, so ticks half a second apart stay even when
             // it is repeated back to back.
             b.resize(size_t(kRate));
             return std::pair{b, 0.2};
         }},
        {"Sound_Tourney",
         [] {
             Buffer b;
             arpeggio(b, 0, {note(-2), note(3), note(7), note(10)}, 0.12, 0.4, 0.2);
             return std::pair{b, 0.3};
         }},
        {"Sound_Turn",
         [] {
             Buffer b;
             tone(b, 0, 0.35, note(7), 0.5, 0.005, 0.12, 0, 2);
             tone(b, 0.1, 0.4, note(14), 0.4, 0.005, 0.14, 0, 2);
             return std::pair{b, 0.3};
         }},
        {"Sound_TurnWPC",
         [] {
             Buffer b;
             tone(b, 0, 0.35, note(2), 0.5, 0.005, 0.12, 0, 2);
             tone(b, 0.1, 0.4, note(9), 0.4, 0.005, 0.14, 0, 2);
             tone(b, 0.2, 0.4, note(14), 0.3, 0.005, 0.14, 0, 2);
             return std::pair{b, 0.3};
         }},
        {"Sound_WheelSpin",
         [&] {
             Buffer b;
             // The squared term stretches the gaps from about 21 ms to 74 ms, like a wheel slowing
             // down.
             for (int i = 0; i < 24; ++i)
                 click(b, 0.02 * i + 0.0012 * i * i, 1100, 0.5, rng);
             return std::pair{b, 0.25};
         }},
        {"Sound_WheelWin",
         [] {
             Buffer b;
             arpeggio(b, 0, {note(0), note(4), note(7), note(12)}, 0.09, 0.4, 0.2);
             tone(b, 0.36, 0.7, note(16), 0.25, 0.01, 0.25, 0, 3);
             return std::pair{b, 0.35};
         }},
        {"Sound_Win",
         [&] {
             Buffer b;
             arpeggio(b, 0, {note(5), note(9), note(12), note(17)}, 0.08, 0.4, 0.2);
             for (int i = 0; i < 4; ++i)
                 chipClack(b, 0.35 + i * 0.04, 0.4, rng);
             return std::pair{b, 0.35};
         }},
        {"Sound_Music",
         [] {
             return std::pair{music(), 0.22};
         }},
    };
    std::vector<Sound> out;
    // Runs the makers in table order, which is also the order of the returned list.
    for (auto& [name, make] : makers) {
        auto [buffer, peak] = make();
        out.push_back({name, toWav(buffer, peak)});
    }
    return out;
}

}  // namespace qx::assetgen
