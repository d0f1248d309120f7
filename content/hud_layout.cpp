#include "content/hud_layout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/palette.h"
#include "frontend/SlectionManger.h"
#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"

namespace content {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::ScreenRect;

enum class Look {
    Panel,   // a backdrop, with the title as a text over its upper part
    Dialog,  // a panel over the whole HUD: a canvas of its own, drawn and tapped above it
    Cover,   // a dialog over the dialogs too (loading, ad break, fade)
    Button,  // a face in the colour, with the title as its label
    Text,    // a text of the game: its size and colour
    Stat,    // a text of the game with the title as its caption above it
    Bar,     // a filled image: its colour
    Place,   // its place only
};

struct Part {
    // The object's name, or a path of names ("Pause/HomeButton") where the
    // name alone is not enough: each name is looked for below the one before.
    const char* name;
    Look look;
    ScreenRect rect;
    Color color;
    const char* title = "";
    int fontSize = 40;
};

// Anchor and pivot at the same corner or edge: `offset` from that point.
constexpr ScreenRect corner(Vector2 anchor, Vector2 offset, Vector2 size) {
    return {anchor, offset, size, anchor};
}
constexpr ScreenRect fullScreen() {
    return {{0.5f, 0.5f}, {}, {1920, 1080}, {0.5f, 0.5f}};
}

constexpr Color kDim = palette::kUiDim;
constexpr Color kCard = palette::kUiCard;
constexpr Color kPedal = palette::kUiFace;
constexpr Color kGas{0.15f, 0.55f, 0.2f, 0.8f};
constexpr Color kBrake{0.65f, 0.15f, 0.12f, 0.8f};
constexpr Color kAction = palette::kUiAction;
constexpr Color kGo = palette::kUiGo;
constexpr Color kWhite = palette::kUiText;
constexpr Color kPaper{0.95f, 0.95f, 0.93f, 0.9f};
constexpr Color kInk{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kGold = palette::kUiGold;
constexpr Color kNitrous{0.3f, 0.85f, 1.0f, 1.0f};
constexpr Color kNitrousFace{0.1f, 0.45f, 0.75f, 0.85f};
constexpr Color kFuel{0.95f, 0.6f, 0.15f, 1.0f};

// Canvas sorting orders above the HUD's own (0).
constexpr int kDialogLayer = 1;
constexpr int kCoverLayer = 2;

// Below the parent's rectangle, `gap` under its bottom edge.
constexpr ScreenRect under(float gap, Vector2 size) {
    return {{0.5f, 0}, {0, -gap}, size, {0.5f, 1}};
}
// In a full-screen panel, the n-th button of the column under its title.
constexpr ScreenRect row(int n) {
    return corner({0.5f, 0.5f}, {0, 80.0f - 140.0f * static_cast<float>(n)}, {420, 120});
}
// A result panel's count, `height` above the middle; and its buttons, in a row
// at the foot, to the right (side 1) or the left (side -1) of the middle.
constexpr ScreenRect counted(float height) {
    return corner({0.5f, 0.5f}, {0, height}, {420, 90});
}
constexpr ScreenRect resultButton(int side) {
    return corner({0.5f, 0.5f}, {230.0f * static_cast<float>(side), -260}, {420, 120});
}

// Parents before their children: a child is placed inside its parent's rectangle.
const std::vector<Part> kHudParts{
    // On foot and driving.
    {"GetInButton", Look::Button, corner({0.5f, 0}, {0, 90}, {360, 130}), kGo, "GET IN", 52},
    {"TpsControle/PauseButton", Look::Button, corner({1, 1}, {-40, -40}, {130, 110}), kPedal, "II",
     52},
    // The timer's digits are black, and red in the last seconds, as the timer sets them.
    {"TimeBar", Look::Panel, corner({0.5f, 1}, {0, -24}, {360, 110}), kPaper},
    {"TimeCounter", Look::Text, corner({0.5f, 0.5f}, {}, {340, 100}), kInk, "", 64},
    {"TimeUpText", Look::Text, under(10, {700, 60}), kGold, "", 40},
    {"GetTimeButton", Look::Panel, under(90, {720, 130}), kCard},
    {"TwoMinutesButton", Look::Button, corner({0, 0.5f}, {15, 0}, {335, 100}), kGo, "+2:00 (ad)",
     40},
    {"OneMinuteButton", Look::Button, corner({1, 0.5f}, {-15, 0}, {335, 100}), kGo, "+1:00 (ad)",
     40},
    {"fuelBar", Look::Bar, corner({0, 1}, {40, -40}, {320, 28}), kFuel},
    {"Driftbutton", Look::Button, corner({0, 1}, {40, -90}, {160, 70}), kPedal, "DRIFT", 30},
    {"MobileOnBtn", Look::Button, corner({0, 1}, {40, -180}, {160, 70}), kPedal, "PHONE", 30},
    {"Mobile", Look::Panel, corner({1, 0.5f}, {-40, 0}, {460, 760}), kCard, "ORDER A CAR", 44},
    // The driving set.
    {"LeftButton", Look::Button, corner({0, 0}, {50, 50}, {210, 210}), kPedal, "\u25C0", 90},
    {"RightButton", Look::Button, corner({0, 0}, {290, 50}, {210, 210}), kPedal, "\u25B6", 90},
    {"HornButton", Look::Button, corner({0, 0}, {530, 50}, {170, 170}), kPedal, "HORN", 36},
    {"SteeringWheel", Look::Place, corner({0, 0}, {120, 300}, {300, 300}), kWhite},
    {"RaceButton", Look::Button, corner({1, 0}, {-50, 50}, {230, 280}), kGas, "GAS", 52},
    {"BrakeButton", Look::Button, corner({1, 0}, {-310, 50}, {210, 210}), kBrake, "BRAKE", 44},
    {"HandbrakeButton", Look::Button, corner({1, 0}, {-50, 360}, {230, 130}), kPedal, "HANDBRAKE",
     32},
    {"NitroButton", Look::Button, corner({1, 0}, {-310, 360}, {210, 130}), kNitrousFace, "NITRO",
     40},
    {"GetOutButton", Look::Button, corner({1, 1}, {-40, -40}, {260, 110}), kAction, "GET OUT", 40},
    {"CarControle/PauseButton", Look::Button, corner({1, 1}, {-320, -40}, {130, 110}), kPedal, "II",
     52},
    {"NosFiller", Look::Bar, corner({1, 0}, {-310, 290}, {210, 34}), kNitrous},
    {"NosCountText", Look::Text, corner({1, 0}, {-530, 280}, {100, 60}), kNitrous, "", 44},
    // Up once the charges are used: more for a rewarded ad.
    {"NosButton", Look::Button, corner({1, 0}, {-530, 360}, {210, 130}), kNitrousFace, "NITRO (ad)",
     34},
    // Panels.
    {"ObjectivePannel", Look::Dialog, corner({0.5f, 0.5f}, {0, -70}, {1200, 480}), kCard,
     "OBJECTIVE", 44},
    {"ObjectiveText", Look::Text, corner({0.5f, 0.5f}, {0, 20}, {1100, 160}), kWhite, "", 50},
    {"LevelRewardText", Look::Text, corner({0.5f, 0}, {0, 120}, {800, 70}), kGold, "", 44},
    {"ObjectivePannel/DismissButton", Look::Button, corner({0.5f, 0}, {0, 20}, {300, 90}), kGo,
     "OK", 44},
    {"Pause", Look::Dialog, fullScreen(), kDim, "PAUSED", 96},
    {"Pause/ResumeButton", Look::Button, row(0), kGo, "RESUME", 52},
    {"Pause/RestartButton", Look::Button, row(1), kAction, "RESTART", 52},
    {"Pause/HomeButton", Look::Button, row(2), kAction, "HOME", 52},
    {"Pause/RateUsButton", Look::Button, row(3), kPedal, "RATE US", 44},
    // The result panels: the counter's reward and balance, the rewarded offer,
    // and the buttons the count shows at its end.
    {"Complete", Look::Dialog, fullScreen(), kDim, "LEVEL COMPLETE", 110},
    {"Complete/Stars", Look::Panel, corner({0.5f, 1}, {0, -165}, {360, 40}), kGold},
    {"Complete/RewardText", Look::Stat, counted(200), kGold, "REWARD", 64},
    {"Complete/BalanceText", Look::Stat, counted(40), kWhite, "COINS", 56},
    {"Complete/DoubleRewardButton", Look::Button, corner({0.5f, 0.5f}, {0, -110}, {520, 110}), kGo,
     "2X REWARD (ad)", 44},
    {"Complete/NextButton", Look::Button, resultButton(1), kGo, "NEXT", 56},
    {"Complete/HomeButton", Look::Button, resultButton(-1), kAction, "HOME", 52},
    {"Fail", Look::Dialog, fullScreen(), kDim, "LEVEL FAILED", 110},
    {"Fail/RewardText", Look::Stat, counted(200), kGold, "REWARD", 64},
    {"Fail/BalanceText", Look::Stat, counted(40), kWhite, "COINS", 56},
    {"Fail/CoinsOfferButton", Look::Button, corner({0.5f, 0.5f}, {0, -110}, {520, 110}), kGo,
     "+1000 COINS (ad)", 44},
    {"Fail/RestartButton", Look::Button, resultButton(1), kAction, "RESTART", 56},
    {"Fail/HomeButton", Look::Button, resultButton(-1), kAction, "HOME", 52},
    {"Loading", Look::Cover, fullScreen(), {0.05f, 0.06f, 0.1f, 1.0f}, "Loading...", 64},
    {"OutOfFuel", Look::Dialog, corner({0.5f, 0.5f}, {}, {900, 440}), kCard, "OUT OF FUEL", 60},
    {"OutOfFuel/CoinBar", Look::Stat, corner({0.5f, 0}, {0, 150}, {300, 56}), kGold, "COINS", 44},
    {"RefuelButton", Look::Button, corner({0.5f, 0}, {-220, 30}, {400, 100}), kAction,
     "REFUEL (1000)", 40},
    {"FuelVideoButton", Look::Button, corner({0.5f, 0}, {220, 30}, {400, 100}), kGo,
     "FULL TANK (ad)", 40},
    {"error", Look::Dialog, corner({0.5f, 0.5f}, {}, {900, 300}), kCard, "Something went wrong",
     44},
    {"AdPanel", Look::Dialog, corner({0.5f, 0.5f}, {}, {900, 300}), kCard, "An ad in", 48},
    {"CountdownText", Look::Text, corner({0.5f, 0}, {0, 40}, {300, 110}), kGold, "", 90},
    {"AdBrakepanel", Look::Cover, fullScreen(), {0.05f, 0.06f, 0.1f, 1.0f}, "Ad break", 64},
    {"fadeimage", Look::Cover, fullScreen(), {0, 0, 0, 1}},
    {"RateUsPanel", Look::Dialog, corner({0.5f, 0.5f}, {}, {900, 340}), kCard, "Enjoying the ride?",
     48},
    {"LaterButton", Look::Button, corner({0.5f, 0}, {0, 30}, {300, 90}), kPedal, "LATER", 40},
    // The character switch, opened from the walking controls; its character
    // buttons are laid out by layOutCharacters.
    {"TpsControle/CharactersButton", Look::Button, corner({1, 1}, {-190, -40}, {280, 110}), kPedal,
     "CHARACTERS", 34},
    {"CharacterPanel", Look::Dialog, corner({0.5f, 0.5f}, {}, {1400, 820}), kCard,
     "CHOOSE YOUR CHARACTER", 52},
    {"CharacterPanel/NameText", Look::Text, corner({0.5f, 1}, {0, -320}, {800, 90}), kGold, "", 64},
    {"CharacterPanel/HpText", Look::Stat, corner({0.5f, 0}, {-480, 250}, {200, 70}), kWhite, "HP"},
    {"CharacterPanel/DefText", Look::Stat, corner({0.5f, 0}, {-240, 250}, {200, 70}), kWhite,
     "DEFENCE"},
    {"CharacterPanel/MaxText", Look::Stat, corner({0.5f, 0}, {0, 250}, {200, 70}), kWhite, "MAX"},
    {"CharacterPanel/AtcText", Look::Stat, corner({0.5f, 0}, {240, 250}, {200, 70}), kWhite,
     "ATTACK"},
    {"CharacterPanel/ElmastText", Look::Stat, corner({0.5f, 0}, {480, 250}, {200, 70}), kWhite,
     "MASTERY"},
    {"CharacterPanel/VideoSwitchButton", Look::Button, corner({0.5f, 0}, {0, 50}, {420, 110}), kGo,
     "SWITCH (ad)", 40},
    {"CharacterPanel/MoreGamesButton", Look::Button, corner({0, 1}, {20, -20}, {260, 100}), kPedal,
     "MORE GAMES", 34},
    {"CharacterPanel/CloseButton", Look::Button, corner({1, 1}, {-20, -20}, {100, 100}), kPedal,
     "X", 52},
};

const std::vector<Part> kDriftParts{
    {"WheelAll", Look::Panel, corner({0.5f, 1}, {0, -150}, {420, 36}), {0, 0, 0, 0.5f}},
    {"Wheel", Look::Bar, corner({0, 0.5f}, {}, {420, 36}), kGold},
    {"Factor", Look::Text, corner({0.5f, 1}, {0, -190}, {400, 70}), kGold, "", 56},
    {"Point", Look::Text, corner({0.5f, 1}, {0, -250}, {600, 70}), kWhite, "", 52},
    {"PointEnd", Look::Text, corner({0.5f, 0.5f}, {0, 200}, {900, 100}), kGold, "", 72},
    {"TotalCoins", Look::Text, corner({1, 1}, {-40, -170}, {360, 60}), kGold, "", 44},
};

engine::GameObject* findBelow(engine::GameObject& root, const std::string& name) {
    for (engine::Transform* child : root.transform().children()) {
        engine::GameObject& object = child->gameObject();
        if (object.name() == name) return &object;
        if (engine::GameObject* found = findBelow(object, name)) return found;
    }
    return nullptr;
}

engine::ui::Text& title(engine::GameObject& parent, const Part& part) {
    engine::GameObject& object = engine::createObject("Title", &parent.transform());
    auto& text = object.addComponent<engine::ui::Text>();
    text.setText(part.title);
    text.setFontSize(part.fontSize);
    text.setColor(kWhite);
    return text;
}

// The object's own widget, or a new image as its face or backdrop.
engine::ui::Image& face(engine::GameObject& object) {
    if (auto* image = object.getComponent<engine::ui::Image>()) return *image;
    return object.addComponent<engine::ui::Image>();
}

void place(engine::GameObject& object, const Part& part) {
    for (engine::ui::Widget* widget : object.getComponents<engine::ui::Widget>()) {
        widget->setRect(part.rect);
    }
    switch (part.look) {
        case Look::Dialog:
        case Look::Cover:
            object.addComponent<engine::ui::Canvas>().setSortingOrder(
                part.look == Look::Dialog ? kDialogLayer : kCoverLayer);
            [[fallthrough]];
        case Look::Panel: {
            engine::ui::Image& backdrop = face(object);
            backdrop.setRect(part.rect);
            backdrop.setColor(part.color);
            // A tap on the panel stays on it, off the controls beneath.
            backdrop.setBlocksPointer(true);
            if (*part.title) {
                title(object, part).setRect(corner({0.5f, 1}, {0, -30}, {part.rect.size.x, 130}));
            }
            break;
        }
        case Look::Button: {
            engine::ui::Image& button = face(object);
            button.setRect(part.rect);
            button.setColor(part.color);
            title(object, part).setRect({{0.5f, 0.5f}, {}, part.rect.size, {0.5f, 0.5f}});
            break;
        }
        case Look::Text:
        case Look::Stat:
            if (auto* text = object.getComponent<engine::ui::Text>()) {
                text->setFontSize(part.fontSize);
                text->setColor(part.color);
            }
            if (part.look == Look::Stat) {
                title(object, part)
                    .setRect({{0.5f, 1}, {0, 10}, {part.rect.size.x + 40, 50}, {0.5f, 0}});
            }
            break;
        case Look::Bar: {
            engine::ui::Image& bar = face(object);
            bar.setType(engine::ui::ImageType::Filled);
            bar.setColor(part.color);
            bar.setRect(part.rect);
            break;
        }
        case Look::Place:
            break;
    }
}

engine::GameObject* findPath(engine::GameObject& root, const std::string& path) {
    engine::GameObject* at = &root;
    std::size_t from = 0;
    while (at && from <= path.size()) {
        const std::size_t slash = std::min(path.find('/', from), path.size());
        at = findBelow(*at, path.substr(from, slash - from));
        from = slash + 1;
    }
    return at;
}

void layOut(engine::GameObject& root, const std::vector<Part>& parts) {
    root.addComponent<engine::ui::Canvas>();
    for (const Part& part : parts) {
        if (engine::GameObject* object = findPath(root, part.name)) place(*object, part);
    }
}

// The phone's order buttons, one a vehicle, in a column under its title.
void layOutPhone(engine::GameObject& hud) {
    engine::GameObject* phone = findPath(hud, "Mobile");
    if (!phone) return;
    int n = 0;
    for (engine::Transform* child : phone->transform().children()) {
        engine::GameObject& order = child->gameObject();
        if (!order.name().starts_with("Order")) continue;
        const std::string label = "Vehicle " + std::to_string(n + 1);
        place(order, {"", Look::Button,
                      corner({0.5f, 1}, {0, -170.0f - 110.0f * static_cast<float>(n)}, {380, 90}),
                      kPedal, label.c_str(), 40});
        ++n;
    }
}

// One button a character in a row under the panel's title, each with its
// name and, as its first child, a bar under it that marks the pick.
void layOutCharacters(engine::GameObject& hud) {
    engine::GameObject* panelObject = findPath(hud, "CharacterPanel");
    const auto* panel = panelObject ? panelObject->getComponent<SlectionManger>() : nullptr;
    if (!panel) return;
    constexpr float kSpacing = 420.0f;
    const float first = -kSpacing * static_cast<float>(panel->Buttons.size() - 1) / 2.0f;
    for (std::size_t i = 0; i < panel->Buttons.size(); ++i) {
        engine::GameObject* pick = panel->Buttons[i].get();
        if (!pick) continue;
        const std::string name = i < panel->name.size() ? panel->name[i] : "";
        place(*pick,
              {"", Look::Button,
               corner({0.5f, 1}, {first + kSpacing * static_cast<float>(i), -160}, {380, 110}),
               kPedal, name.c_str(), 48});
        if (engine::Transform* highlight = pick->transform().child(0)) {
            place(highlight->gameObject(),
                  {"", Look::Bar, corner({0.5f, 0}, {0, -18}, {340, 10}), kGold});
        }
    }
}

}  // namespace

void layOutHud(engine::GameObject& hud) {
    layOut(hud, kHudParts);
    layOutPhone(hud);
    layOutCharacters(hud);
}

void layOutDriftDisplay(engine::GameObject& display) {
    layOut(display, kDriftParts);
}

}  // namespace content
