#pragma once

#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/gui.h"
#include "runtime/window/quad_batch.h"
#include "runtime/window/rich_text.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Lays out and draws text with the DejaVu fonts through SDL_ttf: runs of
// markup, wrapped at spaces to a rectangle's width, aligned in it. Each
// distinct piece of text is rendered once and kept as a texture while it is
// drawn; pieces unused for a while are let go. Without the font files it
// says so once and draws nothing.
class TextPainter {
  public:
    // The folder of DejaVuSans.ttf and its bold and oblique faces.
    explicit TextPainter(std::string fontFolder);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    bool available() const { return available_; }

    // Pixel size `size` for runs without their own; `scale` applies to every size.
    void draw(QuadBatch& batch, const std::vector<TextRun>& runs, const PixelRect& rect, int size,
              float scale, Color color, TextAnchor anchor);
    // Lets go of pieces not drawn in the last few frames.
    void endFrame();

  private:
    struct Piece {
        std::string text;
        int style = 0;  // bit 0 bold, bit 1 italic
        int size = 0;
        Color color;
        float width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;
        float height = 0;
    };
    struct Rendered {
        unsigned texture = 0;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    using Key = std::tuple<int, int, std::string>;

    TTF_Font* font(int style, int size);
    float measure(int style, int size, const std::string& text);
    std::vector<Line> layout(const std::vector<TextRun>& runs, float maxWidth, int size,
                             float scale, Color color);
    const Rendered* rendered(const Piece& piece);

    std::string folder_;
    bool available_ = false;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::map<Key, Rendered> cache_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
