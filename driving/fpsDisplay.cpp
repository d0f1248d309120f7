#include "driving/fpsDisplay.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/engine/time.h"
#include "platform/gui.h"
#include "platform/screen.h"

namespace {

// Halves round away from zero, as the readout's number format does.
std::string Fixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, std::round(value * scale) / scale);
    return text;
}

// The shortest text that reads back as the same float: 0.02 stays "0.02".
std::string Plain(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return {text, end};
}

}  // namespace

std::string fpsDisplay::Readout(float deltaTime, float physicsStep) {
    // No game time has passed yet (or the game has long been paused): rather than
    // divide by zero the rate reads 0.
    const double fps = deltaTime > 0.0f ? 1.0 / deltaTime : 0.0;
    return Fixed(deltaTime * 1000.0, 1) + " ms (" + Fixed(fps, 0) + " fps)  " + Plain(physicsStep);
}

void fpsDisplay::onUpdate() {
    deltaTime += (engine::Time::deltaTime() - deltaTime) * 0.1f;
}

void fpsDisplay::onGui() {
    const int w = engine::screen().width();
    const int h = engine::screen().height();
    engine::GuiStyle style;
    style.alignment = engine::TextAnchor::UpperLeft;
    style.fontSize = h * 2 / 50;
    style.textColor = engine::Color::white();
    const engine::GuiRect rect{0.0f, 250.0f, static_cast<float>(w),
                               static_cast<float>(h * 2 / 100)};
    engine::gui().label(rect, Readout(deltaTime, engine::Time::fixedDeltaTime()), style);
}
