/*
 * Turns textures, rectangles and polygons in design units (y up) into SDL draw calls in window
 * pixels (y down). A draw first tries a direct SDL copy or fill; what that path declines becomes
 * triangles, cut by the current clip on the CPU and batched until the texture changes, a direct
 * draw comes or the frame ends. Each direct draw flushes the batch first, so both paths share one
 * back-to-front order. Drawing belongs between beginFrame, which resets the clips, and endFrame,
 * which sends the last batch.
 */
#include "engine/gfx/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/log.h"
#include "engine/gfx/texture.h"

namespace engine {
namespace {

// Starts at 1 and goes up with each Renderer built, so a later renderer never shares the number of
// an earlier one.
std::uint64_t g_nextGeneration = 1;

// Positive when p lies left of the line from a to b, zero on it: a (0, 0), b (1, 0), p (0, 1)
// gives 1.
float cross(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Shoelace sum, positive for anticlockwise corners with y up: (0, 0), (1, 0), (1, 1), (0, 1) gives
// 2 / 2 = 1, and the reverse order gives -1.
float signedArea(const std::vector<Vec2>& polygon) {
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2& a = polygon[i];
        const Vec2& b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

// Sutherland-Hodgman against a convex, anticlockwise clip polygon; T has a .world point and is
// interpolated with lerp(a, b, t).
template <class T, class Lerp>
std::vector<T> clipAgainst(std::vector<T> subject, const std::vector<Vec2>& clip, Lerp lerp) {
    // Each pass keeps what lies left of one clip edge and hands it to the next. The subject may
    // wind either way, but a clockwise clip would keep the wrong side.
    for (std::size_t e = 0; e < clip.size() && !subject.empty(); ++e) {
        const Vec2 a = clip[e];
        const Vec2 b = clip[(e + 1) % clip.size()];
        std::vector<T> output;
        output.reserve(subject.size() + 2);
        for (std::size_t i = 0; i < subject.size(); ++i) {
            const T& current = subject[i];
            const T& next = subject[(i + 1) % subject.size()];
            const float dc = cross(a, b, current.world);
            const float dn = cross(a, b, next.world);
            if (dc >= 0) output.push_back(current);
            // The signs differ here, so dc - dn cannot be zero. With dc = 3 and dn = -1 the
            // crossing is at t = 0.75. A corner exactly on the edge (dc = 0) before one outside is
            // output twice, which only adds a triangle of no area.
            if ((dc >= 0) != (dn >= 0)) output.push_back(lerp(current, next, dc / (dc - dn)));
        }
        subject = std::move(output);
    }
    return subject;
}

struct Point {
    Vec2 world;
};

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, Size designSize)
    : renderer_(renderer), designSize_(designSize), generation_(g_nextGeneration++) {
    // Gives a usable viewport even if SDL cannot report the output size below.
    viewport_ =
        Viewport::fit(designSize_, static_cast<int>(designSize_.width), static_cast<int>(designSize_.height));
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) setOutputSize(w, h);
    SDL_RendererInfo info{};
    // SDL reports 0 where it knows no limit; the member then keeps its initial value. Otherwise
    // the smaller side counts, as 16384 x 8192 gives 8192.
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 &&
        info.max_texture_height > 0) {
        maxTextureSide_ = std::min(info.max_texture_width, info.max_texture_height);
    }
}

void Renderer::setOutputSize(int width, int height) {
    // A size of zero or less is ignored and the last good viewport stays in force.
    if (width <= 0 || height <= 0 || designSize_.width <= 0 || designSize_.height <= 0) return;
    outputWidth_ = width;
    outputHeight_ = height;
    viewport_ = Viewport::fit(designSize_, width, height);
}

void Renderer::beginFrame(Color4B clearColor) {
    drawCalls_ = 0;
    // Drops clips left on the stack by the last frame, which would otherwise cut everything in
    // this one.
    clips_.clear();
    SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(renderer_);
}

void Renderer::endFrame() {
    // Without this the last batch would not reach the screen in this frame. Presenting is left to
    // the caller.
    flush();
    drawCallsLastFrame_ = drawCalls_;
}

void Renderer::drawTexture(const Texture& texture, const Rect& texels, const AffineTransform& nodeToWorld,
                           const Rect& localRect, Color4B color, bool texelsRotated) {
    // In design units, as the texels are.
    const float tw = texture.getContentSize().width;
    const float th = texture.getContentSize().height;
    // A texture without a size would divide by zero below, and a fully transparent one would cost
    // a draw call for nothing.
    if (tw <= 0 || th <= 0 || color.a == 0) return;
    // A false return means nothing has been drawn yet, so the triangles below take over: for a
    // skewed or mirrored node, a slanted clip or a frame stored rotated.
    if (!texelsRotated && copyDirect(texture, texels, nodeToWorld, localRect, color)) return;
    const float u0 = texels.minX() / tw, u1 = texels.maxX() / tw;
    const float v0 = texels.minY() / th, v1 = texels.maxY() / th;
    // Corners of the local rectangle: lower left, lower right, upper right, upper left (y up).
    const Vec2 corners[4] = {{localRect.minX(), localRect.minY()},
                             {localRect.maxX(), localRect.minY()},
                             {localRect.maxX(), localRect.maxY()},
                             {localRect.minX(), localRect.maxY()}};
    // Texture rows run downwards. An atlas frame stored rotated lies turned a quarter anticlockwise.
    const float uv[4][2] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    // The picture's bottom edge runs down the left side of the stored frame, so the lower left
    // corner takes (u0, v0) and the lower right (u0, v1).
    const float uvRotated[4][2] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    std::vector<Vertex> quad(4);
    for (int i = 0; i < 4; ++i) {
        const auto& t = texelsRotated ? uvRotated[i] : uv[i];
        quad[static_cast<std::size_t>(i)] = Vertex{nodeToWorld.apply(corners[i]), t[0], t[1], color};
    }
    emitPolygon(&texture, std::move(quad));
}

void Renderer::fillRect(const AffineTransform& nodeToWorld, const Rect& localRect, Color4B color) {
    if (color.a == 0) return;
    if (fillDirect(nodeToWorld, localRect, color)) return;
    const Vec2 corners[4] = {{localRect.minX(), localRect.minY()},
                             {localRect.maxX(), localRect.minY()},
                             {localRect.maxX(), localRect.maxY()},
                             {localRect.minX(), localRect.maxY()}};
    std::vector<Vertex> quad;
    for (const Vec2& corner : corners) quad.push_back(Vertex{nodeToWorld.apply(corner), 0, 0, color});
    emitPolygon(nullptr, std::move(quad));
}

namespace {

// The quad's frame on the window: the local axes in window pixels (y down) and its centre.
struct WindowFrame {
    Vec2 xAxis, yAxis, centre;
};

// Each axis is the window vector of one local unit, negated in y because window rows run down. At
// view scale 2 an unturned node has axes (2, 0) and (0, -2), so a rectangle 100 wide covers 200
// pixels.
WindowFrame windowFrame(const AffineTransform& t, const Rect& local, const Viewport& view) {
    const Vec2 c = t.apply({local.midX(), local.midY()});
    const float s = view.scale;
    return {{t.a * s, -t.b * s}, {t.c * s, -t.d * s}, view.designToPixel(c)};
}

constexpr float kSquareTolerance = 1e-3f;

// True when the axes are perpendicular and not mirrored: a turn and a scale, which SDL draws itself.
bool isTurnAndScale(const WindowFrame& f) {
    const float lx = f.xAxis.length(), ly = f.yAxis.length();
    if (lx <= 0 || ly <= 0) return false;
    // The cosine of the angle between the axes; the lengths were checked above, so a node scaled
    // to zero does not divide by zero.
    const float dot = (f.xAxis.x * f.yAxis.x + f.xAxis.y * f.yAxis.y) / (lx * ly);
    // Local y up must point to the window's "up" of the quad: xAxis turned a quarter anticlockwise.
    const float up = (f.xAxis.y * f.yAxis.x - f.xAxis.x * f.yAxis.y);
    // Axes (2, 0) and (0, -2) give up = 4. Mirrored in x, (-2, 0) and (0, -2) give -4 and are
    // refused; mirrored both ways is a half turn and passes.
    return std::fabs(dot) < kSquareTolerance && up > 0;
}

}  // namespace

// Gives the current clip as a window rectangle, or nullopt when it is slanted or has other than
// four corners. The caller must make sure that a clip is pushed, since back() is read unchecked.
std::optional<SDL_Rect> Renderer::uprightClip() const {
    const std::vector<Vec2>& clip = clips_.back();
    if (clip.size() != 4) return std::nullopt;
    float minX = clip[0].x, maxX = clip[0].x, minY = clip[0].y, maxY = clip[0].y;
    for (const Vec2& p : clip) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Every corner on the bounding box's corners: an upright rectangle.
    for (const Vec2& p : clip) {
        constexpr float kNear = 0.01f;  // design units: what float transforms leave of a straight edge
        const bool onX = std::fabs(p.x - minX) < kNear || std::fabs(p.x - maxX) < kNear;
        const bool onY = std::fabs(p.y - minY) < kNear || std::fabs(p.y - maxY) < kNear;
        if (!onX || !onY) return std::nullopt;
    }
    const Vec2 topLeft = viewport_.designToPixel({minX, maxY});
    const Vec2 bottomRight = viewport_.designToPixel({maxX, minY});
    const int left = static_cast<int>(std::lround(topLeft.x));
    const int top = static_cast<int>(std::lround(topLeft.y));
    // Both edges are rounded and then subtracted, so clips that share an edge meet on the same
    // pixel. Edges at 10.4 and 20.6 become 10 and 21, a width of 11, where rounding the width
    // alone would give 10.
    return SDL_Rect{left, top, static_cast<int>(std::lround(bottomRight.x)) - left,
                    static_cast<int>(std::lround(bottomRight.y)) - top};
}

// True means the draw is dealt with, even if a clip hides it all or SDL reports an error; false
// means the caller must draw it another way. Every false return comes before the flush and before
// any SDL state is touched.
bool Renderer::copyDirect(const Texture& texture, const Rect& texels, const AffineTransform& nodeToWorld,
                          const Rect& localRect, Color4B color) {
    std::optional<SDL_Rect> scissor;
    if (!clips_.empty()) {
        if (clips_.back().size() < 3) return true;  // an empty clip shows nothing
        scissor = uprightClip();
        if (!scissor) return false;
    }
    const WindowFrame f = windowFrame(nodeToWorld, localRect, viewport_);
    if (!isTurnAndScale(f)) return false;
    flush();  // keeps the drawing order of batched triangles
    const float w = f.xAxis.length() * localRect.size.width;
    const float h = f.yAxis.length() * localRect.size.height;
    const SDL_FRect dst{f.centre.x - w / 2, f.centre.y - h / 2, w, h};
    // Texels are in design units; a large picture has pixelScale() pixels to each.
    const float s = texture.pixelScale();
    const SDL_Rect src{static_cast<int>(std::lround(texels.minX() * s)),
                       static_cast<int>(std::lround(texels.minY() * s)),
                       static_cast<int>(std::lround(texels.size.width * s)),
                       static_cast<int>(std::lround(texels.size.height * s))};
    SDL_Texture* sdl = texture.sdlTexture();
    // The tint stays on the SDL texture after the copy, so it is set every time, white included.
    SDL_SetTextureColorMod(sdl, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(sdl, color.a);
    // Window y runs down, so this angle grows clockwise, as SDL expects: an x axis of (0, 2) gives
    // 90. SDL turns about the middle of dst, which is why dst is laid round the quad's centre with
    // its unturned size.
    const double degrees = std::atan2(f.xAxis.y, f.xAxis.x) * 180.0 / 3.14159265358979323846;
    if (scissor) SDL_RenderSetClipRect(renderer_, &*scissor);
    const int result = std::fabs(degrees) < 1e-3
                           ? SDL_RenderCopyF(renderer_, sdl, &src, &dst)
                           : SDL_RenderCopyExF(renderer_, sdl, &src, &dst, degrees, nullptr, SDL_FLIP_NONE);
    // Batched triangles are already cut by their own clip, so a scissor left on would cut later
    // ones wrongly.
    if (scissor) SDL_RenderSetClipRect(renderer_, nullptr);
    if (result != 0)
        ENGINE_LOG_ERROR("Renderer: drawing %s failed: %s", texture.getName().c_str(), SDL_GetError());
    ++drawCalls_;
    return true;
}

bool Renderer::fillDirect(const AffineTransform& nodeToWorld, const Rect& localRect, Color4B color) {
    // There is no scissor on this path, so a clipped fill goes to the triangles.
    if (!clips_.empty()) return false;
    const WindowFrame f = windowFrame(nodeToWorld, localRect, viewport_);
    // Only upright rectangles: SDL fills axis-aligned ones.
    if (!isTurnAndScale(f) || std::fabs(f.xAxis.y) > kSquareTolerance) return false;
    flush();
    const float w = f.xAxis.length() * localRect.size.width;
    const float h = f.yAxis.length() * localRect.size.height;
    const SDL_FRect rect{f.centre.x - w / 2, f.centre.y - h / 2, w, h};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &rect);
    ++drawCalls_;
    return true;
}

// The points are already in world design units and should form a convex polygon, because
// emitPolygon fans out from the mean of the corners and a notch could be filled over.
void Renderer::fillPolygon(const std::vector<Vec2>& worldPolygon, Color4B color) {
    if (color.a == 0 || worldPolygon.size() < 3) return;
    std::vector<Vertex> polygon;
    for (const Vec2& p : worldPolygon) polygon.push_back(Vertex{p, 0, 0, color});
    emitPolygon(nullptr, std::move(polygon));
}

void Renderer::pushClip(std::vector<Vec2> worldPolygon) {
    // clipAgainst keeps the left side of each edge, so a clockwise polygon, such as the corners of
    // a mirrored node, is turned round first. It must also be convex; nothing here checks that.
    if (worldPolygon.size() >= 3 && signedArea(worldPolygon) < 0) {
        std::reverse(worldPolygon.begin(), worldPolygon.end());
    }
    if (!clips_.empty()) {
        std::vector<Point> points;
        for (const Vec2& p : worldPolygon) points.push_back(Point{p});
        // The new polygon is cut by the one on top before it is pushed, so drawing looks at the
        // last entry alone and popClip brings the outer clip back unchanged.
        points = clipAgainst(std::move(points), clips_.back(), [](const Point& a, const Point& b, float t) {
            return Point{a.world + (b.world - a.world) * t};
        });
        worldPolygon.clear();
        for (const Point& p : points) worldPolygon.push_back(p.world);
    }
    clips_.push_back(std::move(worldPolygon));
}

// Needs no flush: waiting triangles were cut when they were queued and no longer depend on the
// stack.
void Renderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void Renderer::emitPolygon(const Texture* texture, std::vector<Vertex> polygon) {
    if (!clips_.empty()) {
        const auto& clip = clips_.back();
        if (clip.size() < 3) return;  // an empty clip shows nothing
        polygon = clipAgainst(std::move(polygon), clip, [](const Vertex& a, const Vertex& b, float t) {
            auto mix = [t](std::uint8_t x, std::uint8_t y) {
                // The added half rounds to nearest, as the cast cuts off the fraction: halfway
                // from 10 to 13 is 11.5 and becomes 12.
                return static_cast<std::uint8_t>(static_cast<float>(x) +
                                                 (static_cast<float>(y) - static_cast<float>(x)) * t + 0.5f);
            };
            return Vertex{a.world + (b.world - a.world) * t, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t,
                          Color4B(mix(a.color.r, b.color.r), mix(a.color.g, b.color.g),
                                  mix(a.color.b, b.color.b), mix(a.color.a, b.color.a))};
        });
        if (polygon.size() < 3) return;
    }
    // A batch holds one texture, and a null texture, meaning plain colour, counts as one of its
    // own. Alternating pictures and plain fills on this path therefore costs a draw call at each
    // change.
    if (texture != batchTexture_) {
        flush();
        batchTexture_ = texture;
    }
    // Triangles fan out from the centre. SDL's software renderer turns a pair of triangles that
    // forms an upright rectangle into a plain copy, which loses a picture turned by a quarter or a
    // half inside it; a fan from the centre never forms such a pair.
    Vertex centre{{0, 0}, 0, 0, polygon.front().color};
    float r = 0, g = 0, b = 0, a = 0;
    for (const Vertex& vertex : polygon) {
        centre.world += vertex.world;
        centre.u += vertex.u;
        centre.v += vertex.v;
        r += static_cast<float>(vertex.color.r);
        g += static_cast<float>(vertex.color.g);
        b += static_cast<float>(vertex.color.b);
        a += static_cast<float>(vertex.color.a);
    }
    const auto n = static_cast<float>(polygon.size());
    // Texture coordinates change evenly across the polygon, so the mean of the corners' u and v
    // belongs exactly at the mean of their positions and the added centre does not distort the
    // picture.
    centre.world = centre.world / n;
    centre.u /= n;
    centre.v /= n;
    centre.color = Color4B(static_cast<std::uint8_t>(r / n + 0.5f), static_cast<std::uint8_t>(g / n + 0.5f),
                           static_cast<std::uint8_t>(b / n + 0.5f), static_cast<std::uint8_t>(a / n + 0.5f));
    // Taken before the pushes, as it is the index the centre will get; the corners follow at base
    // + 1 onwards.
    const int base = static_cast<int>(batchColors_.size());
    auto push = [this](const Vertex& vertex) {
        const Vec2 pixel = viewport_.designToPixel(vertex.world);
        batchXY_.push_back(pixel.x);
        batchXY_.push_back(pixel.y);
        batchUV_.push_back(vertex.u);
        batchUV_.push_back(vertex.v);
        batchColors_.push_back(vertex.color);
    };
    push(centre);
    for (const Vertex& vertex : polygon) push(vertex);
    const int count = static_cast<int>(polygon.size());
    // A quad at base 0 gives 0 1 2, 0 2 3, 0 3 4, 0 4 1; the modulo closes the fan on the first
    // corner.
    for (int i = 0; i < count; ++i) {
        batchIndices_.push_back(base);
        batchIndices_.push_back(base + 1 + i);
        batchIndices_.push_back(base + 1 + (i + 1) % count);
    }
}

void Renderer::flush() {
    if (batchIndices_.empty()) return;
    // The colours are handed over by a cast, so Color4B must match SDL_Color in its layout as well
    // as its size.
    static_assert(sizeof(Color4B) == sizeof(SDL_Color));
    SDL_Texture* texture = batchTexture_ ? batchTexture_->sdlTexture() : nullptr;
    if (SDL_RenderGeometryRaw(renderer_, texture, batchXY_.data(), 2 * sizeof(float),
                              reinterpret_cast<const SDL_Color*>(batchColors_.data()), sizeof(Color4B),
                              batchUV_.data(), 2 * sizeof(float), static_cast<int>(batchColors_.size()),
                              batchIndices_.data(), static_cast<int>(batchIndices_.size()),
                              sizeof(int)) != 0) {
        ENGINE_LOG_ERROR("Renderer: drawing failed: %s", SDL_GetError());
    }
    // A failed batch is counted and cleared too, so it is not sent again with the next one.
    ++drawCalls_;
    batchXY_.clear();
    batchUV_.clear();
    batchColors_.clear();
    batchIndices_.clear();
}

}  // namespace engine
