#pragma once

// The graphics library's copies of meshes and textures, each made at its first use.

#include <cstddef>

#include "engine/render/draw_list.h"
#include "engine/render/gl/canvas.h"
#include "engine/render/texture.h"

namespace skyrend::gl {

/// Describes `count` floats of each entry of the bound buffer.
void declareAttribute(GLuint location, int count, std::size_t stride, std::size_t offset);

void drawTriangles(const Draw& draw);

/// To the active unit.
void bindTexture(const Texture& texture);
bool isUploaded(const Texture& texture);
/// Binds it too.
void upload(const Texture& texture, const Image& image);
const Canvas& canvasOf(const Texture& renderTarget);

}  // namespace skyrend::gl
