#include "platform/graphics/renderer.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace marrowick {
namespace {

constexpr int opaque = 255;

bool isSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// Where the driver cannot wait, SDL sleeps in its stead. That is better left to the frame loop.
bool waitsForDisplay(SDL_Renderer& renderer) {
  if (isSoftware(renderer)) return false;
  return !SDL_GL_GetCurrentContext() || SDL_GL_GetSwapInterval() != 0;
}

SdlHandle<SDL_Renderer> createRenderer(SDL_Window& window) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  constexpr int bestDriver = -1;
  SdlHandle<SDL_Renderer> renderer(
      SDL_CreateRenderer(&window, bestDriver, SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) throw std::runtime_error(std::string("Cannot draw: ") + SDL_GetError());
  if (!waitsForDisplay(*renderer)) SDL_RenderSetVSync(renderer.get(), 0);
  return renderer;
}

bool isInView(const Sprite& sprite, Size window) {
  const Rectangle area = sprite.transform.bounds(sprite.source);
  return area.w > 0 && area.h > 0 && std::isfinite(area.w + area.h) && area.x < window.w &&
         area.y < window.h && area.x + area.w > 0 && area.y + area.h > 0;
}

bool covers(const Sprite& sprite, Size window) {
  const Rectangle area = sprite.transform.bounds(sprite.source);
  return sprite.transform.isUpright() && area.x <= 0 && area.y <= 0 &&
         area.x + area.w >= window.w && area.y + area.h >= window.h;
}

/// A sprite that is within a pixel of its texture's size is laid exactly on the window's pixels,
/// which keeps it sharp. Not so a part of a picture, which would come away from its neighbours.
std::optional<Transform> snapped(const Sprite& sprite, PixelSize texture) {
  const Transform& transform = sprite.transform;
  const Size size = sprite.graphic->size();
  if (sprite.source.size() != size || !transform.isUpright() ||
      std::abs(transform.xAxis.x * size.w - texture.w) > 1 ||
      std::abs(transform.yAxis.y * size.h - texture.h) > 1) {
    return std::nullopt;
  }
  return Transform{{texture.w / size.w, 0},
                   {0, texture.h / size.h},
                   {std::round(transform.origin.x), std::round(transform.origin.y)}};
}

SDL_Color vertexColor(Color tint, bool premultiplied) {
  const int alpha = premultiplied ? tint.a : opaque;
  const auto channel = [alpha](int value) { return static_cast<Uint8>(value * alpha / opaque); };
  return {channel(tint.r), channel(tint.g), channel(tint.b), static_cast<Uint8>(tint.a)};
}

SDL_FPoint toSdl(Point point) {
  return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

}  // namespace

Renderer::Renderer(SDL_Window& window) : renderer_(createRenderer(window)), textures_(*renderer_) {}

PixelSize Renderer::size() const {
  PixelSize size;
  SDL_GetRendererOutputSize(renderer_.get(), &size.w, &size.h);
  return size;
}

void Renderer::draw(const Frame& frame) {
  const PixelSize window = size();
  textures_.startFrame(window);
  auto sprite = findBackdrop(frame.sprites, window);
  if (sprite == frame.sprites.end()) {
    const Color color = frame.background;
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, opaque);
    SDL_RenderClear(renderer_.get());
    sprite = frame.sprites.begin();
  } else {
    drawBackdrop(*sprite++);
  }
  for (; sprite != frame.sprites.end(); ++sprite) {
    drawInParts(*sprite, window);
  }
}

Bitmap Renderer::readPixels() {
  Bitmap bitmap(size());
  SDL_RenderReadPixels(renderer_.get(), nullptr, bitmapFormat, bitmap.pixels.data(),
                       bitmap.pitch());
  return bitmap;
}

void Renderer::present() {
  SDL_RenderPresent(renderer_.get());
}

Sprites::const_iterator Renderer::findBackdrop(const Sprites& sprites, Size window) {
  for (auto sprite = sprites.end(); sprite != sprites.begin();) {
    --sprite;
    if (sprite->tint.a == opaque && covers(*sprite, window) && isInView(*sprite, window) &&
        textures_.textureFor(*sprite).opaque) {
      return sprite;
    }
  }
  return sprites.end();
}

void Renderer::drawBackdrop(const Sprite& sprite) {
  // Without a graphics card, filtering a whole window's worth of pixels for nothing is felt.
  const Texture& texture = textures_.textureFor(sprite);
  if (snapped(sprite, texture.size)) {
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeNearest);
  }
  draw(sprite);
  SDL_RenderFlush(renderer_.get());
  SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
}

void Renderer::drawInParts(const Sprite& sprite, Size window) {
  if (!isInView(sprite, window)) return;
  // SDL's own renderer overflows on a large slanted triangle, and then reads beside the texture.
  constexpr double largestSlanted = 256;
  constexpr double smallestPart = 0.01;
  const Rectangle area = sprite.transform.bounds(sprite.source);
  if (sprite.transform.isUpright() || std::max(area.w, area.h) <= largestSlanted ||
      !isSoftware(*renderer_)) {
    return draw(sprite);
  }
  const auto [x, y, w, h] = sprite.source;
  if (std::max(w, h) < smallestPart) return;
  Sprite quarter = sprite;
  for (const Point corner : {Point{x, y}, {x + w / 2, y}, {x, y + h / 2}, {x + w / 2, y + h / 2}}) {
    quarter.source = {corner.x, corner.y, w / 2, h / 2};
    drawInParts(quarter, window);
  }
}

void Renderer::draw(const Sprite& sprite) {
  const Texture& texture = textures_.textureFor(sprite);
  const Transform transform = snapped(sprite, texture.size).value_or(sprite.transform);
  const Size size = sprite.graphic->size();
  const SDL_Color color = vertexColor(sprite.tint, texture.premultiplied);
  // SDL's own renderer cuts a rectangle's place and size down separately, which would leave gaps
  // between the parts of a nine-patch.
  const bool onWholePixels = transform.isUpright() && isSoftware(*renderer_);
  const auto vertex = [&](double across, double down) {
    const Point point = sprite.source.position() + Point{across, down};
    Point pixel = transform(point);
    if (onWholePixels) pixel = {std::round(pixel.x), std::round(pixel.y)};
    return SDL_Vertex{toSdl(pixel), color, toSdl({point.x / size.w, point.y / size.h})};
  };
  const auto [w, h] = sprite.source.size();
  const std::array corners{vertex(0, 0), vertex(w, 0), vertex(w, h), vertex(0, h)};
  // SDL's own renderer multiplies the last corner's place in the texture by the triangle's area,
  // which for a large turned picture overflows at any corner but the origin.
  static constexpr std::array triangles{1, 2, 0, 2, 3, 0};

  const bool solid = texture.opaque && sprite.tint.a == opaque;
  SDL_SetTextureBlendMode(texture.handle.get(), solid ? SDL_BLENDMODE_NONE : texture.blending);
  SDL_RenderGeometry(renderer_.get(), texture.handle.get(), corners.data(), corners.size(),
                     triangles.data(), triangles.size());
}

}  // namespace marrowick
