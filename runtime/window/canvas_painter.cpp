/*
 * Turns placed widgets into quads and text, going through the list in order so that later widgets
 * cover earlier ones. The kind of widget decides which painter runs; each one works from the
 * window rectangle and multiplies its colours by the placed alpha. Nothing is kept between calls:
 * held buttons, focus and caret come in with the pointer's look, and values come from the widgets
 * themselves.
 */
#include "runtime/window/canvas_painter.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/vehicle/driving_controls.h"

namespace engine {
namespace {

constexpr Color kFace{0.16f, 0.19f, 0.24f, 0.88f};
constexpr Color kHeldShade{0.0f, 0.0f, 0.0f, 0.35f};
constexpr Color kLockedShade{0.5f, 0.5f, 0.5f, 0.45f};
constexpr Color kTrack{0.1f, 0.1f, 0.12f, 0.8f};
constexpr Color kFill{0.25f, 0.65f, 1.0f, 1.0f};
constexpr Color kKnob{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color kFieldBox{0.96f, 0.96f, 0.96f, 0.95f};
constexpr Color kPlaceholder{0.45f, 0.45f, 0.45f, 1.0f};
constexpr Color kFieldText{0.08f, 0.08f, 0.08f, 1.0f};
// In canvas pixels; the placed scale goes to the text painter along with it.
constexpr int kFieldFontSize = 32;

Color faded(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

bool isHeld(const PointerLook& pointer, const ui::Widget* widget) {
    // Compares addresses only, so the held pointers are not followed here.
    return std::find(pointer.held.begin(), pointer.held.end(), widget) != pointer.held.end();
}

PixelRect inset(const PixelRect& r, float by) {
    // A margin wider than half the rectangle gives a size of zero rather than a negative one.
    return {r.x + by, r.y + by, std::max(r.width - 2 * by, 0.0f),
            std::max(r.height - 2 * by, 0.0f)};
}

void paintImage(const ui::Image& image, const PlacedWidget& at, QuadBatch& batch) {
    PixelRect rect = at.rect;
    // Only the width shrinks, so the left edge stays put: a 200 wide image with fill amount 0.25
    // is drawn 50 wide.
    if (image.type() == ui::ImageType::Filled) rect.width *= image.fillAmount();
    batch.fill(rect, faded(image.color(), at.alpha));
}

void paintText(const ui::Text& text, const PlacedWidget& at, QuadBatch& batch,
               TextPainter& painter) {
    const std::vector<TextRun> runs =
        text.supportRichText() ? parseRichText(text.text()) : plainText(text.text());
    painter.draw(batch, runs, at.rect, text.fontSize(), at.scale, faded(text.color(), at.alpha),
                 TextAnchor::MiddleCenter);
}

// A pressable face: the image on the object is the face when there is one.
void paintPressable(const ui::Widget& widget, const PlacedWidget& at, bool held, bool usable,
                    QuadBatch& batch) {
    // The image is a widget with its own entry in the list, so a face drawn here as well would
    // double it. The shades below are translucent and go over whichever face there is.
    if (!widget.getComponent<ui::Image>()) batch.fill(at.rect, faded(kFace, at.alpha));
    if (held) batch.fill(at.rect, faded(kHeldShade, at.alpha));
    if (!usable) batch.fill(at.rect, faded(kLockedShade, at.alpha));
}

void paintWheel(const SteeringWheel& wheel, const PlacedWidget& at, QuadBatch& batch) {
    const float side = std::min(at.rect.width, at.rect.height);
    // The largest centred square keeps the wheel round: a 200 by 100 rectangle gives a side of
    // 100, moved 50 to the right.
    const PixelRect square{at.rect.x + (at.rect.width - side) * 0.5f,
                           at.rect.y + (at.rect.height - side) * 0.5f, side, side};
    batch.image(batch.disc(), square, faded(kFace, at.alpha));
    // The inset of 16% on both sides leaves an inner disc 68% as wide, and the outer disc shows
    // around it as the rim.
    batch.image(batch.disc(), inset(square, side * 0.16f),
                faded({0.3f, 0.33f, 0.38f, 0.9f}, at.alpha));
    // The spoke turns a quarter turn each way at full lock.
    const PixelRect spoke{square.x + side * 0.46f, square.y, side * 0.08f, side};
    // The spoke starts at 46% and is 8% wide, so its middle lies on the wheel's centre. An input
    // of 0.5 turns it by 45 degrees.
    batch.rotatedImage(batch.white(), spoke, wheel.input() * 90.0f, faded(kKnob, at.alpha));
}

void paintSlider(const ui::Slider& slider, const PlacedWidget& at, QuadBatch& batch) {
    const PixelRect& r = at.rect;
    // 35% above, 30% track and 35% below centre the track in the slider's height.
    const PixelRect track{r.x, r.y + r.height * 0.35f, r.width, r.height * 0.3f};
    batch.fill(track, faded(kTrack, at.alpha));
    const float t = slider.normalizedValue();
    batch.fill({track.x, track.y, track.width * t, track.height},
               faded(slider.interactable() ? kFill : kLockedShade, at.alpha));
    const float knob = r.height;
    // The knob's centre marks the value, so at either end half of it reaches past the track. With
    // width 200, height 40 and t 0.5 it starts at 100 - 20 = 80.
    batch.image(batch.disc(), {r.x + r.width * t - knob * 0.5f, r.y, knob, knob},
                faded(kKnob, at.alpha));
}

void paintField(const ui::InputField& field, const PlacedWidget& at, const PointerLook& pointer,
                QuadBatch& batch, TextPainter& painter) {
    batch.fill(at.rect, faded(kFieldBox, at.alpha));
    const bool empty = field.text().empty();
    const PixelRect inner = inset(at.rect, at.rect.height * 0.15f);
    const std::string shown = empty ? field.placeholder() : field.text();
    painter.draw(batch, plainText(shown), inner, kFieldFontSize, at.scale,
                 faded(empty ? kPlaceholder : kFieldText, at.alpha), TextAnchor::MiddleLeft);
    if (pointer.focused == &field && pointer.caretShown) {
        batch.fill({inner.x + inner.width - 2.0f, inner.y, 2.0f, inner.height},
                   faded(kFieldText, at.alpha));
    }
    // Drawn last so that it greys the text along with the box.
    if (!field.interactable()) batch.fill(at.rect, faded(kLockedShade, at.alpha));
}

}  // namespace

void paintWidgets(const std::vector<PlacedWidget>& widgets, const PointerLook& pointer,
                  QuadBatch& batch, TextPainter& text) {
    for (const PlacedWidget& at : widgets) {
        const ui::Widget* widget = at.widget.get();
        // The reference can be null if the widget is gone since the layout; a fully faded widget
        // has nothing to show.
        if (!widget || at.alpha <= 0.0f) continue;
        // The first matching type wins, and a widget of no listed type draws nothing.
        if (const auto* image = dynamic_cast<const ui::Image*>(widget)) {
            paintImage(*image, at, batch);
        } else if (const auto* label = dynamic_cast<const ui::Text*>(widget)) {
            paintText(*label, at, batch, text);
        } else if (const auto* button = dynamic_cast<const ui::Button*>(widget)) {
            paintPressable(*button, at, isHeld(pointer, button), button->interactable(), batch);
        } else if (const auto* pedal = dynamic_cast<const DrivingButton*>(widget)) {
            // A driving button reports its own pressing state instead of being looked up among the
            // held widgets, and it has no locked look.
            paintPressable(*pedal, at, pedal->pressing(), true, batch);
        } else if (const auto* wheel = dynamic_cast<const SteeringWheel*>(widget)) {
            paintWheel(*wheel, at, batch);
        } else if (const auto* slider = dynamic_cast<const ui::Slider*>(widget)) {
            paintSlider(*slider, at, batch);
        } else if (const auto* field = dynamic_cast<const ui::InputField*>(widget)) {
            paintField(*field, at, pointer, batch, text);
        }
    }
}

}  // namespace engine
