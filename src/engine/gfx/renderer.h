#pragma once
// Draws the node tree with SDL's renderer: textured and solid quads placed by a node's world
// transform, tinted, batched by texture, mapped from design units (origin lower left) onto the
// window's pixels evenly scaled and centred (see Viewport), and clipped by convex polygons (the circle of a
// clipping node, the frame of a scroll view). Quads that are only turned and scaled go through
// SDL's copy, the rest (clipped, skewed, atlas frames stored turned) through triangles.
//
//   renderer.drawTexture(texture, texelRect, nodeToWorld, Rect(0, 0, w, h), Color4B(255, 255, 255, 255));

#include <SDL_rect.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/gfx/color.h"
#include "engine/gfx/geometry.h"
#include "engine/gfx/viewport.h"

struct SDL_Renderer;

namespace engine {

class Texture;

class Renderer {
  public:
    Renderer(SDL_Renderer* renderer, Size designSize);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    [[nodiscard]] SDL_Renderer* sdlRenderer() const { return renderer_; }
    [[nodiscard]] std::uint64_t generation() const { return generation_; }
    // The output's size in pixels; the design area is fitted into it, evenly scaled and centred.
    void setOutputSize(int width, int height);
    [[nodiscard]] const Viewport& viewport() const { return viewport_; }
    [[nodiscard]] float scale() const { return viewport_.scale; }
    [[nodiscard]] int outputWidth() const { return outputWidth_; }
    [[nodiscard]] int outputHeight() const { return outputHeight_; }
    // The widest and tallest texture the renderer takes; a renderer that names no limit (the
    // software one) is held to kDefaultMaxTextureSide, what graphics chips commonly take.
    [[nodiscard]] int maxTextureSide() const { return maxTextureSide_; }
    static constexpr int kDefaultMaxTextureSide = 16384;

    void beginFrame(Color4B clearColor);
    void endFrame();  // flushes; the director presents

    // Draws texels (in pixels of the texture, origin top left) over localRect of a node.
    void drawTexture(const Texture& texture, const Rect& texels, const AffineTransform& nodeToWorld,
                     const Rect& localRect, Color4B color, bool texelsRotated = false);
    void fillRect(const AffineTransform& nodeToWorld, const Rect& localRect, Color4B color);
    // Fills a convex polygon given in world coordinates.
    void fillPolygon(const std::vector<Vec2>& worldPolygon, Color4B color);

    // Everything drawn until the matching pop is cut to the polygon (world coordinates, convex),
    // intersected with any outer clip.
    void pushClip(std::vector<Vec2> worldPolygon);
    void popClip();

    [[nodiscard]] std::size_t drawCallsLastFrame() const { return drawCallsLastFrame_; }

  private:
    struct Vertex {
        Vec2 world;
        float u, v;
        Color4B color;
    };
    void emitPolygon(const Texture* texture, std::vector<Vertex> polygon);
    // Draws a quad that is only turned and scaled with SDL's own copy, which the software renderer
    // does far faster than general triangles (and, for the tall text of a scroll view, without the
    // fault its triangles have on very large pictures); clipped, if at all, by an upright
    // rectangle. False when the quad needs triangles.
    bool copyDirect(const Texture& texture, const Rect& texels, const AffineTransform& nodeToWorld,
                    const Rect& localRect, Color4B color);
    // The innermost clip as a rectangle of window pixels, when it is an upright rectangle.
    [[nodiscard]] std::optional<SDL_Rect> uprightClip() const;
    bool fillDirect(const AffineTransform& nodeToWorld, const Rect& localRect, Color4B color);
    void flush();

    SDL_Renderer* renderer_;
    Size designSize_;
    Viewport viewport_;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    int maxTextureSide_ = kDefaultMaxTextureSide;
    std::uint64_t generation_;
    std::vector<std::vector<Vec2>> clips_;  // each already intersected with the one below

    const Texture* batchTexture_ = nullptr;
    std::vector<float> batchXY_;
    std::vector<Color4B> batchColors_;
    std::vector<float> batchUV_;
    std::vector<int> batchIndices_;
    std::size_t drawCalls_ = 0;
    std::size_t drawCallsLastFrame_ = 0;
};

}  // namespace engine
