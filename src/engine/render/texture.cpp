/*
 * Builds textures that carry a size and a source for their pixels but no pixels yet. fromImage and
 * generated both go through deferred(), which stores a recipe; painted and fromMask store other
 * sources, and renderTarget none. makeAhead wraps a stored recipe so that its first result comes
 * from another thread.
 */
#include "engine/render/texture.h"

#include <future>

#include "engine/content/codec.h"

namespace skyrend {
namespace {

std::shared_ptr<Texture> blank(int width, int height, Texture::Wrap wrap) {
  return std::make_shared<Texture>(Texture{.width = width, .height = height, .wrap = wrap});
}

}  // namespace

std::shared_ptr<Texture> Texture::fromImage(Image image, Wrap wrap) {
  // Read before the call below, whose lambda moves the image away; the order in which arguments
  // are evaluated is not fixed.
  const int width = image.width();
  const int height = image.height();
  // Each run returns a copy and keeps the original, so the recipe can run again after changed().
  return deferred(
      width, height, [image = std::move(image)] { return image; }, wrap);
}

std::shared_ptr<Texture> Texture::generated(int width, int height,
                                            std::function<Color(Vec2)> colorAt, Wrap wrap) {
  return deferred(
      width, height,
      [=, colorAt = std::move(colorAt)] { return Image::generate(width, height, colorAt); }, wrap);
}

void Texture::makeAhead() {
  // Painted textures, masks and render targets have no recipe for an image, so nothing is started
  // for them.
  if (!drawn || !makeImage) return;
  // The first upload takes the image and frees it; a later one, after a change, runs the recipe.
  auto made = std::make_shared<std::future<Image>>(std::async(std::launch::async, makeImage));
  makeImage = [made, recipe = std::move(makeImage)] {
    // get() waits if the image is not ready, passes on what the recipe threw, and leaves the
    // future invalid, so this branch is taken once. If the image is never asked for, destroying
    // the future waits for the thread.
    return made->valid() ? made->get() : recipe();
  };
}

std::shared_ptr<Texture> Texture::deferred(int width, int height, std::function<Image()> make,
                                           Wrap wrap) {
  auto texture = blank(width, height, wrap);
  texture->makeImage = std::move(make);
  return texture;
}

std::shared_ptr<Texture> Texture::painted(int width, int height,
                                          std::function<void(Painter&)> paint, Wrap wrap) {
  auto texture = blank(width, height, wrap);
  texture->paint = std::move(paint);
  return texture;
}

std::shared_ptr<Texture> Texture::fromMask(int width, int height, const std::uint8_t* alpha) {
  auto texture = blank(width, height, Wrap::Clamp);
  texture->mipmaps = false;
  texture->mask = alpha;
  return texture;
}

std::shared_ptr<Texture> Texture::renderTarget(int width, int height) {
  auto texture = blank(width, height, Wrap::Clamp);
  texture->mipmaps = false;
  return texture;
}

std::shared_ptr<Texture> Texture::fromContent(const Node& node) {
  const auto size = node.require("renderTarget").as<std::array<int, 2>>();
  // Sizes are checked here because renderTarget takes them as they come.
  if (size[0] < 1 || size[1] < 1) node.fail("a render target needs a width and a height");
  return renderTarget(size[0], size[1]);
}

}  // namespace skyrend
