/*
 * Fixed colours shared by the scene and interface builders, all compile-time constants, so nothing
 * here has state or an order of calls. Single colours are used by name, while buildings, player
 * cars and traffic are small arrays meant to be indexed through pick, which wraps the index. The
 * fourth component is alpha: zones, water, shadow and some interface backdrops stay below 1, and
 * the rest are opaque.
 */
#pragma once

#include <array>

#include "platform/math/color.h"

// The colours the scenes are drawn in.
namespace content::palette {

inline constexpr engine::Color kGrass{0.36f, 0.52f, 0.3f, 1.0f};
inline constexpr engine::Color kRoad{0.24f, 0.25f, 0.27f, 1.0f};
inline constexpr engine::Color kWater{0.16f, 0.42f, 0.72f, 0.78f};
inline constexpr engine::Color kDoor{0.5f, 0.33f, 0.2f, 1.0f};
inline constexpr engine::Color kProp{0.96f, 0.45f, 0.08f, 1.0f};
inline constexpr engine::Color kCoin{1.0f, 0.8f, 0.12f, 1.0f};
// The gate shares alpha 0.35 with the two zone colours below, so the three markers cover what lies
// behind them equally.
inline constexpr engine::Color kGate{0.2f, 0.95f, 0.35f, 0.35f};
inline constexpr engine::Color kReachZone{1.0f, 0.85f, 0.15f, 0.35f};
inline constexpr engine::Color kParkZone{0.25f, 0.6f, 1.0f, 0.35f};
// Same red, green and blue as kReachZone but with alpha 1; change both together to keep them
// matching.
inline constexpr engine::Color kMarker{1.0f, 0.85f, 0.15f, 1.0f};
inline constexpr engine::Color kShadow{0.0f, 0.0f, 0.0f, 0.45f};
inline constexpr engine::Color kBrakeLight{0.55f, 0.03f, 0.03f, 1.0f};
inline constexpr engine::Color kDaySky{0.55f, 0.72f, 0.92f, 1.0f};
inline constexpr engine::Color kNightSky{0.05f, 0.07f, 0.14f, 1.0f};
inline constexpr engine::Color kSun{1.0f, 0.96f, 0.86f, 1.0f};

// The second pair of braces belongs to the array inside std::array; without it the first colour
// would be taken as the whole list. The size is written out, so a new colour also needs a larger
// count: with too small a count the code does not compile, and with too large a one the tail is
// zero-filled.
inline constexpr std::array<engine::Color, 4> kBuildings{{{0.8f, 0.74f, 0.62f, 1.0f},
                                                          {0.62f, 0.66f, 0.74f, 1.0f},
                                                          {0.8f, 0.6f, 0.5f, 1.0f},
                                                          {0.7f, 0.75f, 0.66f, 1.0f}}};
// The player's cars: each garage slot its own paint.
inline constexpr std::array<engine::Color, 5> kPlayerCars{{{0.85f, 0.08f, 0.1f, 1.0f},
                                                           {0.1f, 0.35f, 0.85f, 1.0f},
                                                           {0.95f, 0.8f, 0.1f, 1.0f},
                                                           {0.1f, 0.7f, 0.3f, 1.0f},
                                                           {0.6f, 0.2f, 0.75f, 1.0f}}};
// Traffic in muted colours, so the player's car stands out.
inline constexpr std::array<engine::Color, 4> kTraffic{{{0.85f, 0.85f, 0.82f, 1.0f},
                                                        {0.3f, 0.3f, 0.33f, 1.0f},
                                                        {0.55f, 0.6f, 0.62f, 1.0f},
                                                        {0.42f, 0.32f, 0.25f, 1.0f}}};

// The interface: backdrops, button faces and texts of the HUD and the menu.
inline constexpr engine::Color kUiDim{0.0f, 0.0f, 0.0f, 0.62f};
inline constexpr engine::Color kUiCard{0.08f, 0.1f, 0.15f, 0.9f};
inline constexpr engine::Color kUiFace{0.12f, 0.14f, 0.18f, 0.7f};
inline constexpr engine::Color kUiAction{0.96f, 0.55f, 0.12f, 1.0f};
inline constexpr engine::Color kUiGo{0.2f, 0.7f, 0.3f, 1.0f};
inline constexpr engine::Color kUiText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kUiGold{1.0f, 0.85f, 0.2f, 1.0f};

template <std::size_t N>
constexpr engine::Color pick(const std::array<engine::Color, N>& colors, std::size_t index) {
    // The remainder keeps an index past the end in range: with five car paints, index 5 gives
    // paint 0 and index 7 gives paint 2. The index is unsigned, so a negative int converts to a
    // huge value first and -1 does not reliably mean the last colour. N must be above zero.
    return colors[index % N];
}

}  // namespace content::palette
