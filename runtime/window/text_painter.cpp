/*
 * Turns runs of styled text into textured quads. Drawing first breaks the runs into lines of
 * pieces, measuring with fonts opened on demand, then places each line by the anchor and fetches a
 * texture for each piece from a cache. The frame counter stamps every cache entry on use, and
 * ending the frame advances it and drops stale entries, so that call belongs once after each
 * frame's drawing. The OpenGL context must be current for drawing, cleaning up and destruction.
 */
#include "runtime/window/text_painter.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <filesystem>

#include "platform/engine/log.h"

namespace engine {
namespace {

// The position is the style's bits: 1 for bold, 2 for italic, 3 for both. Reordering the names
// would give runs the wrong face.
constexpr std::array<const char*, 4> kFaces{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
                                            "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"};
constexpr int kMinSize = 4;
constexpr int kMaxSize = 256;
// A piece last used in frame 10 survives while the counter is at most 100 and goes when it reaches
// 101.
constexpr std::uint64_t kKeepFrames = 90;

int clampSize(float size) {
    // Adding a half before cutting off the fraction rounds to the nearest size: 19.5 becomes 20.
    return std::clamp(static_cast<int>(size + 0.5f), kMinSize, kMaxSize);
}

// Splits at spaces, keeping each space with the word before it.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    // A line break becomes an entry of its own, so "a  b\nc" gives "a ", " ", "b", "\n", "c".
    // Going byte by byte is fine for UTF-8, whose multi-byte characters contain neither a space
    // nor a newline byte.
    for (char c : text) {
        if (c == '\n') {
            if (!word.empty()) out.push_back(word);
            out.emplace_back("\n");
            word.clear();
            continue;
        }
        word += c;
        if (c == ' ') {
            out.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) out.push_back(word);
    return out;
}

}  // namespace

TextPainter::TextPainter(std::string fontFolder) : folder_(std::move(fontFolder)) {
    const std::filesystem::path regular = std::filesystem::path(folder_) / kFaces[0];
    if (!std::filesystem::is_regular_file(regular)) {
        log::warning("no font at " + regular.string() + "; texts are not drawn");
        return;
    }
    if (TTF_Init() != 0) {
        log::warning(std::string("cannot start the font renderer (") + TTF_GetError() +
                     "); texts are not drawn");
        return;
    }
    available_ = true;
}

TextPainter::~TextPainter() {
    // Fonts must be closed before SDL_ttf shuts down, and the shutdown is made only if the
    // constructor's start succeeded.
    for (auto& [key, entry] : cache_) glDeleteTextures(1, &entry.texture);
    for (auto& [key, opened] : fonts_) {
        if (opened) TTF_CloseFont(opened);
    }
    if (available_) TTF_Quit();
}

TTF_Font* TextPainter::font(int style, int size) {
    const auto key = std::make_pair(style, size);
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    std::filesystem::path path = std::filesystem::path(folder_) / kFaces[style];
    // A missing bold or oblique face falls back to the regular one.
    if (!std::filesystem::is_regular_file(path)) path = std::filesystem::path(folder_) / kFaces[0];
    TTF_Font* opened = TTF_OpenFont(path.c_str(), size);
    // A failed open is stored as null too, so the file is not tried again for each word.
    fonts_[key] = opened;
    return opened;
}

float TextPainter::measure(int style, int size, const std::string& text) {
    TTF_Font* face = font(style, size);
    int w = 0;
    int h = 0;
    if (!face || TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w);
}

std::vector<TextPainter::Line> TextPainter::layout(const std::vector<TextRun>& runs, float maxWidth,
                                                   int size, float scale, Color color) {
    std::vector<Line> lines(1);
    auto place = [&](const std::string& word, int style, int px, Color c) {
        const float width = measure(style, px, word);
        Line* line = &lines.back();
        // With a limit of 100, a 40 wide word after 70 starts a new line, since 110 is too much.
        // The first word of a line stays even if it is wider than the limit, which avoids an empty
        // line before it. A lone space never wraps.
        if (line->width > 0 && line->width + width > maxWidth && word != " ") {
            lines.emplace_back();
            line = &lines.back();
        }
        TTF_Font* face = font(style, px);
        line->height =
            std::max(line->height, face ? static_cast<float>(TTF_FontLineSkip(face)) : 0.0f);
        // A word in the same style, size and colour joins the previous piece, making fewer
        // textures and quads. The joined text is measured again as a whole, because kerning can
        // make it differ from the sum of its words, and the line's width is then summed afresh.
        Piece* last = line->pieces.empty() ? nullptr : &line->pieces.back();
        if (last && last->style == style && last->size == px && last->color == c) {
            last->text += word;
            last->width = measure(style, px, last->text);
        } else {
            line->pieces.push_back({word, style, px, c, width});
        }
        line->width = 0;
        for (const Piece& piece : line->pieces) line->width += piece.width;
    };
    for (const TextRun& run : runs) {
        const int style = (run.bold ? 1 : 0) | (run.italic ? 2 : 0);
        // The scale applies before rounding and clamping: size 13 at scale 1.5 gives 19.5 and so
        // 20 pixels.
        const int px = clampSize(static_cast<float>(run.size.value_or(size)) * scale);
        Color c = run.color.value_or(color);
        c.a *= color.a;
        for (const std::string& word : words(run.text)) {
            if (word == "\n") {
                lines.emplace_back();
                continue;
            }
            place(word, style, px, c);
        }
    }
    return lines;
}

const TextPainter::Rendered* TextPainter::rendered(const Piece& piece) {
    // Colour is left out of the key. The returned pointer stays good while other pieces are added,
    // since map entries do not move, but endFrame() may erase it.
    const Key key{piece.style, piece.size, piece.text};
    if (auto found = cache_.find(key); found != cache_.end()) {
        found->second.lastUsed = frame_;
        return &found->second;
    }
    TTF_Font* face = font(piece.style, piece.size);
    if (!face) return nullptr;
    // Drawn white and tinted when drawn, so one texture serves every colour.
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(face, piece.text.c_str(), {255, 255, 255, 255});
    if (!drawn) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return nullptr;
    Rendered entry{0, rgba->w, rgba->h, frame_};
    glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    // SDL may pad its rows, so OpenGL is told the real row length, in pixels of 4 bytes. It goes
    // back to 0 afterwards, or later uploads would be read with this stride.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Only level 0 is uploaded, and the default minifying filter expects mipmaps, so this setting
    // is needed for the texture to be usable.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    return &cache_.emplace(key, entry).first->second;
}

void TextPainter::draw(QuadBatch& batch, const std::vector<TextRun>& runs, const PixelRect& rect,
                       int size, float scale, Color color, TextAnchor anchor) {
    if (!available_ || runs.empty() || color.a <= 0.0f) return;
    const std::vector<Line> lines = layout(runs, rect.width, size, scale, color);
    float total = 0;
    for (const Line& line : lines) total += line.height;
    // Relies on the anchors being numbered row by row from the upper left: 5 gives column 2 and
    // row 1, so right and middle.
    const int column = static_cast<int>(anchor) % 3;  // left, centre, right
    const int row = static_cast<int>(anchor) / 3;     // upper, middle, lower
    // A text 40 high centred in a rectangle 100 high starts 30 down. One taller than the rectangle
    // gets a negative offset and sticks out equally above and below.
    float y = rect.y + (row == 0   ? 0.0f
                        : row == 1 ? (rect.height - total) * 0.5f
                                   : rect.height - total);
    for (const Line& line : lines) {
        float x = rect.x + (column == 0   ? 0.0f
                            : column == 1 ? (rect.width - line.width) * 0.5f
                                          : rect.width - line.width);
        for (const Piece& piece : line.pieces) {
            if (const Rendered* texture = rendered(piece)) {
                // Pieces of different sizes line up at the bottom of the line: a texture 16 high
                // in a line of 20 starts 4 lower. Rounding to whole pixels keeps the glyphs from
                // being blurred by the linear filter.
                const float top = y + (line.height - static_cast<float>(texture->height));
                batch.image(texture->texture,
                            {std::round(x), std::round(top), static_cast<float>(texture->width),
                             static_cast<float>(texture->height)},
                            piece.color);
            }
            // Advances even if the piece had no texture, so the rest of the line keeps its place.
            x += piece.width;
        }
        y += line.height;
    }
}

void TextPainter::endFrame() {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // The counter has already moved on, so a piece drawn in the frame just ended has age 1.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            glDeleteTextures(1, &it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
