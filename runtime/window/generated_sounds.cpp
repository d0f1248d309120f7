/*
 * Computes short sounds as sample buffers from a clip's name, plus single samples of an engine
 * tone. generatedSound() tests the name against groups of words in a fixed order and hands the
 * first match to melody(), hiss(), horn() or music(), which itself strings melody() notes
 * together. Nothing is kept between calls, so the same name and rate give the same samples again.
 */
#include "runtime/window/generated_sounds.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace engine {
namespace {

constexpr double kTau = 6.283185307179586;

struct Note {
    double hertz;
    double seconds;
};

bool mentions(std::string_view name, std::initializer_list<std::string_view> words) {
    std::string lower(name);
    // The cast matters because tolower is undefined for negative values other than EOF. Only the
    // name is lowered, so the words passed in must already be lower case.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view word : words) {
        if (lower.find(word) != std::string::npos) return true;
    }
    return false;
}

// Notes one after another, each a sine with a soft attack and a decay.
std::vector<float> melody(std::initializer_list<Note> notes, int rate, float gain, double decay) {
    std::vector<float> out;
    for (const Note& note : notes) {
        const auto count = static_cast<std::size_t>(note.seconds * rate);
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / rate;
            const double attack = std::min(1.0, t / 0.005);
            const double envelope = attack * std::exp(-t * decay);
            const double tone =
                std::sin(kTau * note.hertz * t) + 0.3 * std::sin(kTau * note.hertz * 2.0 * t);
            // The two sines can add up to no more than 1.3, so dividing by it keeps the sample
            // within `gain`.
            out.push_back(static_cast<float>(gain * envelope * tone / 1.3));
        }
    }
    return out;
}

std::vector<float> hiss(double seconds, int rate, float gain) {
    std::vector<float> out(static_cast<std::size_t>(seconds * rate));
    std::uint32_t noise = 0x12345678u;
    float smooth = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        noise = noise * 1664525u + 1013904223u;
        // The top 24 bits over 2^24 give 0 to just under 1, stretched here to -1..1. The next line
        // moves 35% of the way to each new value, which dulls the highest pitches.
        const float white =
            static_cast<float>(noise >> 8) / static_cast<float>(1 << 24) * 2.0f - 1.0f;
        smooth += (white - smooth) * 0.35f;
        const double t = static_cast<double>(i) / rate;
        out[i] = static_cast<float>(gain * smooth * std::exp(-t * 6.0));
    }
    return out;
}

std::vector<float> horn(int rate) {
    std::vector<float> out(static_cast<std::size_t>(0.5 * rate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // Two square waves sum to -2, 0 or 2, so the samples are -0.24, 0 or 0.24.
        const double a = std::sin(kTau * 392.0 * t) > 0 ? 1.0 : -1.0;
        const double b = std::sin(kTau * 494.0 * t) > 0 ? 1.0 : -1.0;
        out[i] = static_cast<float>(0.12 * (a + b));
    }
    return out;
}

// Four bars of broken chords, quiet enough to talk over; it loops seamlessly
// because every note dies out within its bar.
std::vector<float> music(int rate) {
    const std::initializer_list<std::initializer_list<double>> chords{{261.6, 329.6, 392.0, 523.3},
                                                                      {220.0, 261.6, 329.6, 440.0},
                                                                      {174.6, 220.0, 261.6, 349.2},
                                                                      {196.0, 246.9, 293.7, 392.0}};
    std::vector<float> out;
    for (const auto& chord : chords) {
        for (int repeat = 0; repeat < 2; ++repeat) {
            for (double hertz : chord) {
                // Four chords, played twice each, with four notes of 0.25 s: about 8 s in all.
                const std::vector<float> note = melody({{hertz, 0.25}}, rate, 0.07f, 9.0);
                out.insert(out.end(), note.begin(), note.end());
            }
        }
    }
    return out;
}

}  // namespace

// The order of the tests decides names that fit several groups: "TimerComplete" gets the rising
// jingle, as "complete" is tested before "timer". Words match anywhere in the name.
std::optional<std::vector<float>> generatedSound(std::string_view name, int rate) {
    if (mentions(name, {"click"})) return melody({{1800.0, 0.04}}, rate, 0.35f, 90.0);
    if (mentions(name, {"coin", "collect", "checkpoint"})) {
        return melody({{987.8, 0.08}, {1318.5, 0.3}}, rate, 0.3f, 10.0);
    }
    if (mentions(name, {"complete", "win", "multiplier", "good"})) {
        return melody({{523.3, 0.12}, {659.3, 0.12}, {784.0, 0.12}, {1046.5, 0.6}}, rate, 0.3f,
                      4.0);
    }
    if (mentions(name, {"fail"})) {
        return melody({{392.0, 0.2}, {329.6, 0.2}, {261.6, 0.7}}, rate, 0.3f, 3.0);
    }
    if (mentions(name, {"tick", "timer"})) return melody({{1000.0, 0.02}}, rate, 0.3f, 150.0);
    if (mentions(name, {"horn"})) return horn(rate);
    if (mentions(name, {"blowoff", "nitro"})) return hiss(0.4, rate, 0.35f);
    if (mentions(name, {"theme", "music"})) return music(rate);
    return std::nullopt;
}

float engineTone(double phase) {
    const double cycle = phase - std::floor(phase);
    const double saw = 2.0 * cycle - 1.0;
    // The sine runs at half the phase, so the tone repeats every two cycles: phase 0.25 gives
    // about -0.02, but 1.25 about -0.58. A caller that wraps the phase must take off an even
    // number of cycles to keep the tone unbroken.
    return static_cast<float>(0.6 * saw + 0.4 * std::sin(kTau * phase * 0.5));
}

}  // namespace engine
