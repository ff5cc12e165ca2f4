/*
 * Draws each frame into an offscreen picture, then shows it in the window or reads it back as an
 * image. Cameras draw into the picture itself, a multisampled canvas or a smaller texture, as the
 * quality settings ask; the latter two are then brought onto the picture. The overlay is painted
 * last, straight onto the picture, so it keeps the full resolution. Call draw() before present(),
 * which only passes on what the picture holds.
 */
#include "engine/render/display.h"

#include "engine/base/log.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/curtain.h"
#include "engine/render/gl/camera_pass.h"
#include "engine/render/gl/draw_state.h"
#include "engine/render/gl/driver_memory.h"
#include "engine/render/gl/uploads.h"
#include "engine/render/gl/window.h"
#include "engine/render/lens_flare.h"
#include "engine/render/overlay.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"

namespace skyrend {

// The order of the members matters: `window` reads `visible`, and the passes take `programs` and
// each other. They are destroyed in reverse, so what uses OpenGL goes before the window.
struct Display::Parts {
  Parts(Mode mode, const std::string& title)
      : visible(mode == Mode::Window), window(visible, title, Screen::size()) {}

  void fitCanvases();
  void fitSmallScene(glm::ivec2 size);
  const gl::Canvas& sceneCanvas() const;
  void drawCameras();
  void stretchSmallScene();

  bool visible;
  gl::Window window;
  gl::Programs programs;
  gl::PaintPass paintPass{programs};
  gl::CameraPass cameraPass{programs, paintPass};
  std::optional<gl::Canvas> picture;
  std::optional<gl::Canvas> scene;  ///< where the cameras draw if theirs is multisampled
  /// Where they draw a smaller picture with no samples; it is smoothed as it is stretched.
  std::shared_ptr<Texture> smallScene;
  Material stretcher;
  Painter overlay{{}};
};

// Chooses where the cameras draw. For a 1920 x 1080 screen, no samples at resolution 1 means the
// picture itself, which then needs depth; no samples at 0.5 means a small scene of 960 x 540; 4
// samples at 0.5 means a multisampled scene of that size. Canvases are remade only when something
// about them changes, so this can run every frame.
void Display::Parts::fitCanvases() {
  // A visible window dictates the screen size; without one, the size set elsewhere stands.
  if (visible) Screen::setSize(window.pixels().x, window.pixels().y);
  const glm::ivec2 size = Screen::size();
  const int samples = RenderSettings::quality().samples;
  const glm::ivec2 sceneSize = glm::round(Vec2(size) * RenderSettings::quality().resolution);
  const bool direct = samples == 0 && sceneSize == size;
  if (!picture || picture->size() != size || picture->hasDepth() != direct) {
    picture.emplace(size, 0, direct ? gl::Canvas::Depth::With : gl::Canvas::Depth::Without);
  }
  if (direct || samples == 0) {
    scene.reset();
  } else if (!scene || scene->size() != sceneSize || scene->samples() != samples) {
    scene.emplace(sceneSize, samples);
  }
  if (direct || samples > 0) {
    smallScene.reset();
  } else {
    fitSmallScene(sceneSize);
  }
}

void Display::Parts::fitSmallScene(glm::ivec2 size) {
  if (smallScene && smallScene->size() == Vec2(size)) return;
  smallScene = Texture::renderTarget(size.x, size.y);
  stretcher.shader = "smooth";
  stretcher.depthTest = false;
  stretcher.doubleSided = true;
  stretcher.setTexture("_MainTex", smallScene);
  // One texel as a fraction of the texture, 1/960 across for a width of 960, so it has to be set
  // anew with every new size.
  stretcher.setVector("_Texel", Vec4(1.f / Vec2(size), 0, 0));
}

// fitCanvases() leaves at most one of `scene` and `smallScene`; with neither, the cameras draw
// directly into the picture.
const gl::Canvas& Display::Parts::sceneCanvas() const {
  if (scene) return *scene;
  return smallScene ? gl::canvasOf(*smallScene) : *picture;
}

void Display::Parts::stretchSmallScene() {
  picture->use();
  gl::Program& program = programs.get(stretcher);
  gl::DrawState({}, Mat4(1)).use(program, stretcher);
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Render targets come first, so that the screen shows them as they are now.
void Display::Parts::drawCameras() {
  const std::vector<Camera*> cameras = Camera::all();
  for (Camera* camera : cameras) {
    if (!camera->target) continue;
    camera->guarded([&] { cameraPass.draw(*camera, gl::canvasOf(*camera->target)); });
  }
  const gl::Canvas& screen = sceneCanvas();
  screen.use();
  // Cleared once for all cameras, so one that clears nothing itself draws over black or over those
  // before it.
  screen.clear(colors::kBlack);
  for (Camera* camera : cameras) {
    if (!camera->target) camera->guarded([&] { cameraPass.draw(*camera, screen); });
  }
  if (scene) scene->copyTo(picture->framebuffer(), picture->size());
  if (smallScene) stretchSmallScene();
}

Display::Display(Mode mode, const std::string& title)
    : parts_(std::make_unique<Parts>(mode, title)) {
  parts_->fitCanvases();
  Texture::drawn = true;
}

Display::~Display() { Texture::drawn = false; }

void Display::draw() {
  parts_->fitCanvases();
  // Behind a curtain the picture keeps its earlier contents, and the overlay is painted over them.
  if (!Curtain::isDown()) parts_->drawCameras();
  Painter& overlay = parts_->overlay;
  overlay.begin(Screen::size());
  Overlay::paint(overlay);
  parts_->paintPass.draw(overlay, *parts_->picture);
  overlay.begin(Screen::size());  // lets go of the textures that it drew
}

void Display::present() {
  if (parts_->visible) {
    parts_->picture->copyTo(0, parts_->picture->size());
    parts_->window.swap();
  } else {
    // With no swap to end the frame, this waits until the drawing is done.
    glFinish();
  }
  gl::afterPicture();
}

Image Display::capture() {
  if (!LensFlare::all().empty()) draw();  // flares go by what the picture before saw
  draw();
  Image image = parts_->picture->read();
  if (const GLenum error = glGetError()) logError("OpenGL error {:#x}", error);
  const std::span<std::uint8_t> bytes = image.bytes();
  // Pixels are four bytes with alpha last, at 3, 7, 11 and so on. Blending may have left it below
  // 255, which would make the saved image partly transparent.
  for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4) bytes[alpha] = 255;
  return image;
}

float Display::pixelDensity() const { return parts_->window.pixelDensity(); }

void Display::toggleFullscreen() { parts_->window.toggleFullscreen(); }

}  // namespace skyrend
