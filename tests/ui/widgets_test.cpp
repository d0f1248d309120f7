/*
 * Calls UI widgets directly through their own methods, with no window or pointer, and checks what
 * they refuse, clamp and report. A test creates game objects through the fixture, adds a widget,
 * hooks listeners that count or record calls, and compares that record with the widget's state. A
 * player's action asks the interactable state first, while invoking an event directly skips that
 * check.
 */
#include "engine/engine_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace engine::testing {
namespace {

class Widgets : public EngineTest {};

TEST_F(Widgets, APlayersTapIsRefusedWhereCodeMayStillInvoke) {
    GameObject& hud = createObject("hud");
    ui::CanvasGroup& group = hud.addComponent<ui::CanvasGroup>();
    GameObject& object = createObject("Driftbutton", &hud.transform());
    ui::Button& button = object.addComponent<ui::Button>();
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });

    EXPECT_TRUE(button.click());
    button.setInteractable(false);
    EXPECT_FALSE(button.click());
    button.setInteractable(true);
    // The button itself is interactable again here, so the refusal has to come from the group on
    // its parent.
    group.setInteractable(false);
    EXPECT_FALSE(button.click());
    group.setInteractable(true);
    object.setActive(false);
    EXPECT_FALSE(button.click());
    EXPECT_EQ(clicks, 1);

    button.onClick.invoke();  // a relayed press ignores the button's state
    EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, AHandlerMayRemoveItselfWhileTheClickRuns) {
    ui::Button& button = createObject("b").addComponent<ui::Button>();
    int once = 0;
    int always = 0;
    // Declared before the lambda, which captures it by reference: the handler reads it when it
    // runs, after addListener has returned the real token.
    Event<>::Token token = 0;
    token = button.onClick.addListener([&] {
        ++once;
        // This changes the listener list in the middle of an invoke. The second listener must
        // still run in that same invoke, which is why `always` reaches 2.
        button.onClick.removeListener(token);
    });
    button.onClick.addListener([&] { ++always; });
    button.onClick.invoke();
    button.onClick.invoke();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 2);
}

TEST_F(Widgets, RectanglesResolveInsideTheirParentsAndCanvas) {
    GameObject& root = createObject("canvas");
    root.addComponent<ui::Canvas>().setReferenceResolution({1280, 720});
    GameObject& panel = createObject("panel", &root.transform());
    panel.addComponent<ui::Image>().setRect(
        {.anchor = {1, 1}, .position = {-20, -20}, .size = {400, 200}, .pivot = {1, 1}});
    ui::Text& label = createObject("label", &panel.transform()).addComponent<ui::Text>();
    label.setRect({.anchor = {0, 0}, .position = {10, 10}, .size = {100, 50}, .pivot = {0, 0}});

    // The panel's anchor is the canvas corner (1280, 720); position moves it to (1260, 700) and
    // the pivot takes off the whole size, giving (860, 500). The label starts from that corner,
    // plus (10, 10).
    const ui::Rect panelRect = panel.getComponent<ui::Image>()->canvasRect();
    EXPECT_EQ(panelRect, (ui::Rect{{860, 500}, {400, 200}}));
    EXPECT_EQ(label.canvasRect(), (ui::Rect{{870, 510}, {100, 50}}));
}

TEST_F(Widgets, ValuesAreKeptInRangeAndChangesNotifiedOnce) {
    ui::Image& fuel = createObject("fuelBar").addComponent<ui::Image>();
    fuel.setFillAmount(-0.5f);
    EXPECT_EQ(fuel.fillAmount(), 0.0f);
    fuel.setFillAmount(3.0f);
    EXPECT_EQ(fuel.fillAmount(), 1.0f);

    ui::Slider& volume = createObject("volume").addComponent<ui::Slider>();
    std::vector<float> heard;
    volume.onValueChanged.addListener([&](float v) { heard.push_back(v); });
    volume.setValue(0.25f);
    volume.setValue(0.25f);
    volume.setValue(7.0f);
    volume.setValueWithoutNotify(0.5f);
    volume.setRange(0.0f, 10.0f);
    volume.setWholeNumbers(true);
    // 0.25 is heard once, its repeat is silent, and 7 is clamped to 1. The silent 0.5 still fits
    // the range 0 to 10, then whole numbers round it to 1, the third report.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(volume.normalizedValue(), 0.1f);

    ui::CanvasGroup& group = createObject("g").addComponent<ui::CanvasGroup>();
    group.setAlpha(1.5f);
    EXPECT_EQ(group.alpha(), 1.0f);
}

TEST_F(Widgets, TextKeepsMarkupAndInputFieldsCutAtACharacter) {
    ui::Text& text = createObject("ObjectiveText").addComponent<ui::Text>();
    text.setText("<color=red>Reach</color> the bridge");
    EXPECT_EQ(text.text(), "<color=red>Reach</color> the bridge");

    ui::InputField& name = createObject("name").addComponent<ui::InputField>();
    std::vector<std::string> ended;
    name.onEndEdit.addListener([&](const std::string& t) { ended.push_back(t); });
    name.setCharacterLimit(5);
    name.setText("Zo\xC3\xAB\xC3\xAB");  // "Zoëë": six bytes, the limit falls inside the last ë
    // Z, o and the first ë fill four bytes; the second ë would need bytes five and six, so it is
    // dropped whole.
    EXPECT_EQ(name.text(), "Zo\xC3\xAB");
    name.setInteractable(false);
    name.endEdit();
    name.setInteractable(true);
    name.endEdit();
    EXPECT_EQ(ended, std::vector<std::string>{"Zo\xC3\xAB"});
}

}  // namespace
}  // namespace engine::testing
