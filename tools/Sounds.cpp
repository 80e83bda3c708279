// Synthesised sounds: UI clicks, whooshes, chimes, jingles and short seamless music loops, as 16-bit PCM WAV.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Generators.h"
#include "Rng.h"

namespace {

// Sample rate for every sound and for the WAV header; times in seconds become sample indices by
// multiplying by it, so 0.5 s is sample 24000.
constexpr int kRate = 48000;
constexpr double kTau = 6.283185307179586;

// One channel of samples in -1..1; a stereo sound is two of them.
using Track = std::vector<double>;

// Both tracks always have the same length, even for mono; writeWav reads only left when stereo is
// false, while the shaping helpers always update both.
struct Sound {
  Track left, right;
  bool stereo = true;
};

// Appends v as an unsigned little-endian integer of the given width, lowest byte first; 16 with
// bytes 4 appends 0x10, 0, 0, 0, and bits above the width are dropped.
void putLe(std::string& s, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Builds the whole file in memory: a 44-byte RIFF/WAVE header with one fmt chunk and one data
// chunk, then samples interleaved left, right per frame. Returns false when the file cannot be
// opened, fully written or closed.
bool writeWav(const std::string& path, const Sound& snd) {
  const int channels = snd.stereo ? 2 : 1;
  const size_t frames = snd.left.size();
  // Two bytes per sample per channel, so one second of stereo is 48000 * 2 * 2 = 192000 bytes; the
  // RIFF size below is this plus the 36 header bytes that follow the size field.
  const uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
  std::string s;
  s.reserve(44 + dataBytes);
  s += "RIFF";
  putLe(s, 36 + dataBytes, 4);
  s += "WAVEfmt ";
  // fmt chunk of 16 bytes: format 1 (integer PCM), channel count, sample rate, byte rate, block
  // align and bits per sample, in the order the format fixes.
  putLe(s, 16, 4);
  putLe(s, 1, 2);  // PCM
  putLe(s, channels, 2);
  putLe(s, kRate, 4);
  putLe(s, kRate * channels * 2, 4);
  putLe(s, channels * 2, 2);
  putLe(s, 16, 2);
  s += "data";
  putLe(s, dataBytes, 4);
  for (size_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c) {
      double v = c == 0 ? snd.left[i] : snd.right[i];
      // Clamped before scaling so overshoot cannot wrap: 1.0 becomes 32767 and -1.0 becomes
      // -32767. The casts through int16_t and uint16_t keep the two's-complement bits of
      // negatives, so -1 is written as 0xFF 0xFF.
      int q = static_cast<int>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
      putLe(s, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(q))), 2);
    }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(s.data(), 1, s.size(), f) == s.size();
  // fclose runs even after a short write, so the handle is released either way; both the write and
  // the close must succeed for true.
  return std::fclose(f) == 0 && ok;
}

// seconds * kRate samples, truncated: 0.06 s gives 2880. Both tracks are allocated even for mono.
Sound blank(double seconds, bool stereo) {
  Sound s;
  s.stereo = stereo;
  size_t n = static_cast<size_t>(seconds * kRate);
  s.left.assign(n, 0.0);
  s.right.assign(n, 0.0);
  return s;
}

// Fades the first and last few milliseconds so no sound starts or ends with a crack.
void edges(Sound& s, double ms = 3) {
  // k is capped at half the length so fade-in and fade-out never overlap; 3 ms gives 144 samples.
  // The gain rises linearly from 0 at the first and the last sample.
  size_t n = s.left.size(), k = std::min(n / 2, static_cast<size_t>(ms * kRate / 1000));
  for (size_t i = 0; i < k; ++i) {
    double g = static_cast<double>(i) / k;
    s.left[i] *= g;
    s.right[i] *= g;
    s.left[n - 1 - i] *= g;
    s.right[n - 1 - i] *= g;
  }
}

void normalise(Sound& s, double peak) {
  // Starting the peak at a tiny positive value avoids dividing by zero; an all-silent sound is
  // scaled by a huge factor and stays zero.
  double m = 1e-9;
  for (size_t i = 0; i < s.left.size(); ++i) m = std::max({m, std::fabs(s.left[i]), std::fabs(s.right[i])});
  // Scales both tracks so the loudest sample of either reaches exactly peak, whatever number of
  // tones were layered in.
  for (size_t i = 0; i < s.left.size(); ++i) {
    s.left[i] *= peak / m;
    s.right[i] *= peak / m;
  }
}

// A plucked or struck tone with a few harmonics, added at time t (seconds) with pan -1..1.
// With wrap set, the tail runs over the end into the start, which keeps a loop seamless.
void tone(Sound& s, double t, double freq, double dur, double amp, double pan, double decay, int harmonics = 3,
          bool wrap = false, double attack = 0.004) {
  size_t n = s.left.size();
  size_t start = static_cast<size_t>(t * kRate), len = static_cast<size_t>(dur * kRate);
  // Constant-power pan: -1 sends amp to the left only, 0 sends amp * 0.707 to each side. Mono
  // sounds get the full amp in both tracks.
  double gl = amp * std::sqrt((1 - pan) / 2), gr = amp * std::sqrt((1 + pan) / 2);
  if (!s.stereo) gl = gr = amp;
  // The exponential decay is applied as a per-sample factor, so after one second the level has
  // fallen by exp(-decay): 30 makes a short blip, 0.6 a long pad.
  const double decayStep = std::exp(-decay / kRate);
  double fall = 1.0;
  for (size_t i = 0; i < len; ++i, fall *= decayStep) {
    size_t j = start + i;
    // Samples past the end are dropped, or with wrap folded to the start by modulo, so a tail
    // lands in the loop's opening.
    if (j >= n) {
      if (!wrap) break;
      j %= n;
    }
    double x = static_cast<double>(i) / kRate;
    // A linear attack over attack seconds (4 ms by default) times the decay, and a 20 ms linear
    // fade before dur so the tone never stops abruptly.
    double env = std::min(1.0, x / attack) * fall;
    double tail = std::min(1.0, (dur - x) / 0.02);
    // Harmonics by the sine recurrence: sin((h + 1)a) = 2 cos(a) sin(ha) - sin((h - 1)a).
    double a = kTau * freq * x;
    // One sin and one cos per sample for any number of harmonics; harmonic h is weighted 1/h², so
    // three harmonics sound at 1, 1/4 and 1/9.
    double s1 = std::sin(a), c2 = 2 * std::cos(a), prev = 0, cur = s1, v = 0;
    for (int h = 1; h <= harmonics; ++h) {
      v += cur / (h * h);
      double next = c2 * cur - prev;
      prev = cur;
      cur = next;
    }
    v *= env * tail;
    s.left[j] += v * gl;
    s.right[j] += v * gr;
  }
}

// Band-limited noise with a moving low-pass: the body of whooshes, glides, rattles and hi-hats.
void noise(Sound& s, double t, double dur, double amp, double cutoffFrom, double cutoffTo, uint64_t seed,
           double pan = 0, bool wrap = false, bool swell = true) {
  // Reseeded on every call, so the same seed always yields the same noise.
  Rng rng(seed);
  size_t n = s.left.size();
  size_t start = static_cast<size_t>(t * kRate), len = static_cast<size_t>(dur * kRate);
  double y1 = 0, y2 = 0;
  for (size_t i = 0; i < len; ++i) {
    size_t j = start + i;
    if (j >= n) {
      if (!wrap) break;
      j %= n;
    }
    // f runs 0..1 over the requested length, so the cutoff sweeps linearly from cutoffFrom to
    // cutoffTo even when samples wrap.
    double f = static_cast<double>(i) / len;
    double cutoff = cutoffFrom + (cutoffTo - cutoffFrom) * f;
    // One-pole smoothing coefficient for the cutoff in Hz; two stages in series (y1 then y2) give
    // a steeper low-pass on white noise in -1..1.
    double a = 1 - std::exp(-kTau * cutoff / kRate);
    double w = rng.uniform() * 2 - 1;
    y1 += a * (w - y1);
    y2 += a * (y1 - y2);
    // swell rises and falls as half a sine over the length; otherwise the level drops fast, to
    // exp(-6), about 0.25 %, at the end. The factor 3 makes up for level lost in filtering.
    double env = swell ? std::sin(3.14159265 * f) : std::exp(-f * 6);
    double v = y2 * env * amp * 3;
    // With a non-zero pan the position drifts by 0.6 across the length, from pan - 0.3 to pan +
    // 0.3; centred noise stays put. The 1.4 stereo gain roughly offsets the 0.707 of a centred
    // pan.
    double p = s.stereo ? pan + 0.6 * (f - 0.5) * (pan == 0 ? 0 : 1) : 0;
    s.left[j] += v * std::sqrt((1 - std::clamp(p, -1.0, 1.0)) / 2) * (s.stereo ? 1.4 : 1);
    s.right[j] += v * std::sqrt((1 + std::clamp(p, -1.0, 1.0)) / 2) * (s.stereo ? 1.4 : 1);
  }
}

// Equal temperament around 440 Hz: +12 doubles, -24 gives 110 Hz, +3 about 523.25 Hz.
double note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// Two-harmonic tone with decay 7.2 / dur, so it has fallen to about exp(-7.2) by its end at any
// length, plus a falling noise burst of at most 30 ms for the attack.
Sound click(double freq, double dur, double noiseAmt, uint64_t seed, bool stereo = false) {
  Sound s = blank(dur, stereo);
  tone(s, 0, freq, dur, 0.8, 0, 6.0 / dur * 1.2, 2);
  noise(s, 0, std::min(dur, 0.03), noiseAmt, 6000, 2000, seed, 0, false, false);
  edges(s, 1);
  normalise(s, 0.7);
  return s;
}

// Stereo whooshes start panned at -0.5, so the drift inside noise carries them from the left
// towards the centre.
Sound whoosh(double dur, double from, double to, uint64_t seed, bool stereo) {
  Sound s = blank(dur, stereo);
  noise(s, 0, dur, 1.0, from, to, seed, stereo ? -0.5 : 0);
  edges(s);
  normalise(s, 0.6);
  return s;
}

// Notes as (start beat, semitone from A4, length in beats).
struct Note {
  double beat;
  int semi;
  double len;
};

// The length is the latest note end plus tail, and each tone lasts its note length plus tail, so
// the notes ring on into the tail. In stereo, notes go left, centre, right in turn.
Sound melody(const std::vector<Note>& notes, double bpm, double tail, double decay, bool stereo, int harmonics = 3) {
  double beat = 60.0 / bpm, end = 0;
  // With bpm 400 a beat is 0.15 s; notes {0, -5, 0.5} and {0.6, -9, 0.6} end at 1.2 beats = 0.18
  // s, and tail 0.05 makes 0.23 s.
  for (const Note& n : notes) end = std::max(end, (n.beat + n.len) * beat);
  Sound s = blank(end + tail, stereo);
  int i = 0;
  for (const Note& n : notes) {
    double pan = stereo ? ((i++ % 3) - 1) * 0.3 : 0;
    tone(s, n.beat * beat, note(n.semi), n.len * beat + tail, 0.5, pan, decay, harmonics);
  }
  edges(s, 5);
  normalise(s, 0.75);
  return s;
}

// A seamless music loop: chords, bass, arpeggio and a light beat over a number of bars.
struct SongPlan {
  int root;                  // semitones from A4 of the key
  double bpm;
  std::vector<int> chords;   // chord roots in semitones from the key, one per bar
  bool minor;
  int repeats;               // how often the chord cycle is played
  // Fixes the arpeggio pattern and, multiplied by 131 and offset per bar and beat, each hi-hat's
  // noise.
  uint64_t seed;
  double brightness;         // arpeggio harmonics and level
};

// The loop is exactly bars * 4 beats long and every part is written with wrap, so tails past the
// end land in the start and the file repeats without a seam.
Sound song(const SongPlan& p) {
  const double beat = 60.0 / p.bpm;
  // Four chords repeated 4 times give 16 bars; at 112 bpm a bar is 240 / 112 ≈ 2.14 s, about 34.3
  // s in all.
  const int bars = static_cast<int>(p.chords.size()) * p.repeats;
  Sound s = blank(bars * 4 * beat, true);
  Rng rng(p.seed);
  // Minor or major third in semitones; each chord is root, third and fifth (7).
  const int third = p.minor ? 3 : 4;
  for (int bar = 0; bar < bars; ++bar) {
    int c = p.root + p.chords[bar % p.chords.size()];
    double t0 = bar * 4 * beat;
    // Pad chord, held over the bar.
    for (int k : {0, third, 7})
      tone(s, t0, note(c + k - 12), 4 * beat + 0.4, 0.16, (k - 4) / 8.0, 0.6, 2, true, 0.08);
    // Bass on beats 1 and 3.
    tone(s, t0, note(c - 24), 1.8 * beat, 0.45, 0, 2.2, 3, true);
    // The second bass note moves up to the fifth on odd bars.
    tone(s, t0 + 2 * beat, note(c - 24 + (bar % 2 ? 7 : 0)), 1.8 * beat, 0.38, 0, 2.2, 3, true);
    // Arpeggio in eighths, a seeded pattern over chord tones.
    const int tones[] = {0, third, 7, 12, 7 + 12 - 12, third + 12};
    // Each eighth is skipped with probability 0.2; the rest take one of six chord tones from the
    // seeded generator, so the pattern changes bar to bar but is the same on every run. Eighths
    // alternate left and right.
    for (int e = 0; e < 8; ++e) {
      if (rng.uniform() < 0.2) continue;
      int k = tones[rng.range(0, 5)];
      tone(s, t0 + e * beat / 2, note(c + k), beat * 0.9, 0.13 * p.brightness, e % 2 ? 0.5 : -0.5, 5.0,
           2 + static_cast<int>(p.brightness * 2), true);
    }
    // Kick on every beat, hi-hat on the offbeats.
    for (int b = 0; b < 4; ++b) {
      double tb = t0 + b * beat;
      // Kick: a sine whose pitch falls from 140 Hz towards 50 Hz as its level decays, 0.18 s long,
      // indexed modulo the length so a late kick wraps into the start.
      size_t start = static_cast<size_t>(tb * kRate);
      for (size_t i = 0; i < static_cast<size_t>(0.18 * kRate); ++i) {
        double x = static_cast<double>(i) / kRate;
        double f = 50 + 90 * std::exp(-x * 30);
        double v = std::sin(kTau * f * x) * std::exp(-x * 18) * 0.35;
        size_t j = (start + i) % s.left.size();
        s.left[j] += v;
        s.right[j] += v;
      }
      // Each hi-hat gets its own seed from song seed, bar and beat, so hits differ from each other
      // but not between runs.
      noise(s, tb + beat / 2, 0.06, 0.10, 9000, 7000, p.seed * 131 + bar * 4 + b, 0.3, true, false);
    }
  }
  normalise(s, 0.7);
  return s;
}

}  // namespace

// Every sound is built into outs first, then written in order; a failed write is counted through
// ctx.fail and the remaining files are still written.
void writeSounds(GenContext& ctx) {
  struct Out {
    std::string file;
    Sound snd;
  };
  std::vector<Out> outs;
  auto sfx = [&](const std::string& name, Sound s) { outs.push_back({"audio/sfx/" + name, std::move(s)}); };
  // A mono click already holds the same samples in both tracks, since mono tone and noise write
  // equal gains to each, so setting the flag yields a centred two-channel file.
  auto stereoOf = [](Sound s) {
    s.stereo = true;
    return s;
  };

  // Clicks.
  sfx("UI_Click_Subtle_mono.wav", click(1400, 0.06, 0.15, 1));
  sfx("UI_Click_Metallic_Bright_mono.wav", click(3200, 0.09, 0.35, 2));
  sfx("UI_Click_Cut_mono.wav", click(900, 0.12, 0.6, 3));
  sfx("UI_Click_Tap_Hybrid_Muffled_mono.wav", click(600, 0.08, 0.25, 4));
  sfx("UI_Click_Tap_Short_mono.wav", click(1800, 0.05, 0.3, 5));
  sfx("UI_Click_Tap_Knock_Subtle_Dark_mono.wav", click(220, 0.12, 0.5, 6));
  sfx("UI_Error_Double_Note_Down_Muffled_Short_stereo.wav", melody({{0, -5, 0.5}, {0.6, -9, 0.6}}, 400, 0.05, 18, true, 2));
  sfx("disabled.wav", stereoOf(click(180, 0.15, 0.2, 7)));
  sfx("tik.wav", stereoOf(click(2600, 0.05, 0.1, 8)));
  sfx("tik-short.wav", stereoOf(click(3000, 0.035, 0.1, 9)));
  sfx("pop31.wav", stereoOf(click(700, 0.08, 0.05, 10)));
  sfx("pop41.wav", stereoOf(click(950, 0.1, 0.05, 11)));
  sfx("select_name.wav", stereoOf(click(1200, 0.07, 0.1, 12)));
  sfx("ui_menu_button_beep_12.wav", melody({{0, 15, 0.5}}, 300, 0.05, 25, true, 2));
  sfx("ui_menu_button_beep_06.wav", melody({{0, 10, 0.4}, {0.5, 10, 0.4}}, 300, 0.05, 25, true, 2));
  // Effects.
  sfx("ui_menu_button_error_message_01.wav", melody({{0, 3, 0.5}, {0.5, -2, 0.5}, {1, -6, 1}}, 260, 0.2, 8, true));
  sfx("ui_menu_popup_01.wav", melody({{0, 12, 0.5}, {0.5, 19, 1}}, 280, 0.25, 7, true));
  {
    Sound b = blank(0.35, true);
    // Five quick tones 45 ms apart, each 1.25 times the last in pitch (500, 625, 781 Hz and on),
    // spread from left to right.
    for (int i = 0; i < 5; ++i) tone(b, i * 0.045, 500.0 * std::pow(1.25, i), 0.12, 0.5, (i - 2) * 0.2, 30, 1);
    edges(b);
    normalise(b, 0.6);
    sfx("bubble_effect_ultra.wav", b);
  }
  sfx("WHOOSH_Fast_01_mono.wav", whoosh(0.3, 600, 4000, 21, false));
  sfx("WHOOSH_Fast_03_stereo.wav", whoosh(0.35, 4000, 800, 22, true));
  sfx("WHOOSH_Short_02_mono.wav", whoosh(0.22, 1500, 5000, 23, false));
  sfx("release.wav", stereoOf(click(320, 0.25, 0.4, 24)));
  sfx("UI_Animate_Noise_Glide_Appear_stereo.wav", whoosh(0.45, 300, 6000, 25, true));
  sfx("UI_Animate_Noise_Glide_Disappear_stereo.wav", whoosh(0.45, 6000, 300, 26, true));
  {
    Sound c = blank(0.6, false);
    // Three close high tones with four harmonics, 70 ms apart, over a short falling noise burst.
    for (int i = 0; i < 3; ++i) tone(c, i * 0.07, 2100 + i * 370, 0.45, 0.5, 0, 9, 4);
    noise(c, 0, 0.1, 0.3, 8000, 4000, 27, 0, false, false);
    edges(c);
    normalise(c, 0.7);
    sfx("CHAIN_Hit_01_mono.wav", c);
  }
  {
    Sound c = blank(0.7, false);
    Rng rng(28);
    // Fourteen short tones at seeded times within the first half second, pitched between 2500 and
    // 5000 Hz.
    for (int i = 0; i < 14; ++i) tone(c, rng.uniform() * 0.5, 2500 + rng.uniform() * 2500, 0.12, 0.3, 0, 40, 3);
    edges(c);
    normalise(c, 0.7);
    sfx("COINS_Rattle_03_mono.wav", c);
  }
  sfx("xo_lose.wav", melody({{0, 0, 0.5}, {0.5, -1, 0.5}, {1, -2, 0.5}, {1.5, -3, 1.5}}, 200, 0.3, 3, true));
  // Jingles.
  sfx("ach1.wav", melody({{0, 0, 0.5}, {0.5, 4, 0.5}, {1, 7, 0.5}, {1.5, 12, 2}, {1.5, 16, 2}}, 180, 0.6, 2.5, true));
  sfx("qelt.wav", melody({{0, -5, 1}, {1, 2, 1}, {2, 7, 1}, {3, 14, 3}, {3, 10, 3}}, 150, 0.8, 1.6, true));
  sfx("MUSIC_EFFECT_Orchestral_Brass_Positive_11_stereo.wav",
      melody({{0, -2, 0.5}, {0.5, 2, 0.5}, {1, 5, 0.5}, {1.5, 10, 2.5}}, 170, 0.6, 1.8, true, 6));
  sfx("MUSIC_EFFECT_Orchestral_Brass_Positive_12_stereo.wav",
      melody({{0, 0, 0.75}, {0.75, 4, 0.25}, {1, 7, 0.5}, {1.5, 9, 0.5}, {2, 12, 3}, {2, 7, 3}}, 160, 0.8, 1.5, true, 6));
  sfx("MUSIC_EFFECT_Space_Synth_Negative_01b_stereo.wav",
      melody({{0, 3, 1}, {1, -1, 1}, {2, -4, 1}, {3, -9, 3}}, 120, 1.0, 1.2, true, 5));

  // The world playlist: short seamless loops of different moods.
  const SongPlan songs[] = {
      {-2, 112, {0, 5, 7, 5}, false, 4, 301, 1.0},    // open-road
      {0, 84, {0, 8, 3, 10}, true, 3, 302, 0.7},      // the-afterglow
      {-5, 96, {0, 7, 9, 5}, false, 4, 303, 0.9},     // alpine
      {-7, 100, {0, 10, 8, 7}, true, 4, 304, 0.8},    // before-the-fall
      {3, 120, {0, 3, 5, 3}, true, 5, 305, 1.1},      // exit
      {2, 126, {0, 5, 9, 7}, false, 5, 306, 1.2},     // bright-days-ahead
      {-3, 104, {0, 2, 7, 5}, false, 4, 307, 1.0},    // change-of-pace
  };
  const char* songNames[] = {"open-road", "the-afterglow", "alpine", "before-the-fall",
                             "exit",      "bright-days-ahead", "change-of-pace"};
  // songs and songNames are paired by index.
  for (int i = 0; i < 7; ++i) sfx(std::string("song_") + songNames[i] + ".wav", song(songs[i]));
  // Goes to audio/ rather than audio/sfx, so it is pushed directly instead of through sfx.
  outs.push_back({"audio/intro.wav", song({-3, 90, {0, 8, 5, 7}, true, 3, 399, 0.8})});

  for (const Out& o : outs)
    if (!writeWav(ctx.path(o.file), o.snd)) ctx.fail("cannot write " + o.file);
}
