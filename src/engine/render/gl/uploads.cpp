/*
 * Makes buffers and textures for the graphics library from meshes, instance lists and images when
 * they are first needed, and binds them for drawing. Each source object keeps its copy in a `gpu`
 * slot: current() returns the copy while its handle is alive, and renew() puts a new one in its
 * place. drawTriangles() calls bindMesh() and, for instanced draws, then bindInstances(), which
 * writes into the vertex array that bindMesh() has left bound. bindTexture() fills a missing copy
 * before it binds it, and canvasOf() relies on that.
 */
#include "engine/render/gl/uploads.h"

#include <bit>

#include "engine/base/text.h"
#include "engine/render/gl/driver_memory.h"
#include "engine/render/render_settings.h"

namespace skyrend::gl {
namespace {

constexpr GLenum kMaxAnisotropy = 0x84FE;  // of EXT_texture_filter_anisotropic
// Locations 0 to 3 hold a vertex's position, normal, uv and colour, so an instance's three
// attributes take 4, 5 and 6.
constexpr GLuint kFirstInstanceAttribute = 4;

struct MeshCopy final : GpuCopy::Data {
  VertexArrayHandle handle;
  BufferHandle vertices;
  BufferHandle indices;
};

struct InstancesCopy final : GpuCopy::Data {
  BufferHandle handle;
};

struct TextureCopy final : GpuCopy::Data {
  TextureHandle handle;
  std::optional<Canvas> canvas;
  int qualityLevel = -1;  ///< for which its filters are set
};

/// Null if there is none in this context.
template <class Copy>
Copy* current(const GpuCopy& slot) {
  // The cast is unchecked, so a slot must be asked for with the same type that renew() put there.
  // Only `handle` is tested; a mesh's two buffers are taken to live as long as its vertex array.
  auto* copy = static_cast<Copy*>(slot.data.get());
  return copy && copy->handle.alive() ? copy : nullptr;
}

template <class Copy>
Copy& renew(GpuCopy& slot) {
  slot.data = std::make_unique<Copy>();
  return static_cast<Copy&>(*slot.data);
}

template <class T>
void fill(GLenum target, const BufferHandle& buffer, const std::vector<T>& values) {
  glBindBuffer(target, buffer);
  glBufferData(target, std::ssize(values) * GLsizeiptr{sizeof(T)}, values.data(), GL_STATIC_DRAW);
}

std::string_view describeContext(GLenum what) {
  return reinterpret_cast<const char*>(glGetString(what));
}

void bindMesh(const Mesh& mesh) {
  if (const auto* copy = current<MeshCopy>(mesh.gpu)) return glBindVertexArray(copy->handle);
  const auto& copy = renew<MeshCopy>(mesh.gpu);
  // Bound before the buffers are filled, because the vertex array records the index buffer and the
  // attribute pointers. Later draws then need only this one bind.
  glBindVertexArray(copy.handle);
  fill(GL_ARRAY_BUFFER, copy.vertices, mesh.vertices);
  fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.indices);
  declareAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
  declareAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
  declareAttribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
  declareAttribute(3, 4, sizeof(Vertex), offsetof(Vertex, color));
  // Advances these attributes once per instance instead of once per vertex. The divisor stays with
  // the vertex array, while the pointers are set for each instanced draw.
  for (GLuint i = 0; i < 3; ++i) glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
}

void bindInstances(const Instances& instances) {
  if (const auto* copy = current<InstancesCopy>(instances.gpu)) {
    glBindBuffer(GL_ARRAY_BUFFER, copy->handle);
  } else {
    fill(GL_ARRAY_BUFFER, renew<InstancesCopy>(instances.gpu).handle, instances.list);
  }
  // Set again at each draw, since one mesh may be drawn with several instance lists. The pointers
  // refer to whatever buffer is bound now, which both branches above see to.
  declareAttribute(kFirstInstanceAttribute, 4, sizeof(Instance), offsetof(Instance, position));
  declareAttribute(kFirstInstanceAttribute + 1, 3, sizeof(Instance), offsetof(Instance, scale));
  declareAttribute(kFirstInstanceAttribute + 2, 4, sizeof(Instance), offsetof(Instance, tint));
}

void filterMipmaps(const RenderSettings::Quality& quality) {
  // In a software rasteriser, anisotropic filtering costs more than all else together.
  static const bool anisotropic = !contains(describeContext(GL_RENDERER), "llvmpipe") &&
                                  contains(describeContext(GL_EXTENSIONS), "filter_anisotropic");
  if (anisotropic) glTexParameteri(GL_TEXTURE_2D, kMaxAnisotropy, quality.anisotropy);
  // Works on the texture that is bound. The plain filter reads only the nearest mipmap level; the
  // other blends two levels, which hides the seams between them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  quality.plain ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
}

void beginUpload(const Texture& texture) {
  const GLint wrap = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glBindTexture(GL_TEXTURE_2D, renew<TextureCopy>(texture.gpu).handle);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // GL's default filter expects mipmaps, and a texture without them would be incomplete. This one
  // needs level 0 alone; bindTexture() replaces it where there are mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void uploadMask(const Texture& texture) {
  ++buildsMade;
  beginUpload(texture);
  // Rows of single bytes follow one another without gaps. With GL's default alignment of 4, a mask
  // 5 texels wide would be read as if each row took 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width, texture.height, 0, GL_RED, GL_UNSIGNED_BYTE,
               texture.mask);
  // Shaders read the mask as white with its value for alpha: a byte of 51 gives (1, 1, 1, 0.2).
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

}  // namespace

void declareAttribute(GLuint location, int count, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                        std::bit_cast<const void*>(offset));
}

void drawTriangles(const Draw& draw) {
  const auto count = static_cast<GLsizei>(draw.indexCount);
  // GL wants an offset in bytes, passed as a pointer: index 6 begins at byte 24.
  const auto* first = std::bit_cast<const void*>(draw.firstIndex * sizeof(std::uint32_t));
  bindMesh(*draw.mesh);
  if (!draw.instances) return glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, first);
  bindInstances(*draw.instances);
  glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, first,
                          static_cast<GLsizei>(draw.instances->list.size()));
  // Plain draws of this mesh share its vertex array, and would otherwise still fetch the instance
  // attributes.
  for (GLuint i = 0; i < 3; ++i) glDisableVertexAttribArray(kFirstInstanceAttribute + i);
}

bool isUploaded(const Texture& texture) { return current<TextureCopy>(texture.gpu) != nullptr; }

void upload(const Texture& texture, const Image& image) {
  ++buildsMade;
  beginUpload(texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, image.bytes().data());
  if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void bindTexture(const Texture& texture) {
  if (!isUploaded(texture) && texture.mask) {
    uploadMask(texture);
  } else if (!isUploaded(texture)) {
    upload(texture, texture.makeImage ? texture.makeImage()
                                      : Image(texture.width, texture.height, colors::kBlack));
  }
  TextureCopy& copy = *current<TextureCopy>(texture.gpu);
  glBindTexture(GL_TEXTURE_2D, copy.handle);
  // A changed quality level reaches each texture at its next bind, with no need to visit them all.
  if (texture.mipmaps && copy.qualityLevel != RenderSettings::qualityLevel) {
    copy.qualityLevel = RenderSettings::qualityLevel;
    filterMipmaps(RenderSettings::quality());
  }
}

const Canvas& canvasOf(const Texture& renderTarget) {
  // Gives the target its storage, black if it has neither a mask nor a maker, and so ensures that
  // the copy read next exists.
  bindTexture(renderTarget);
  TextureCopy& copy = *current<TextureCopy>(renderTarget.gpu);
  if (!copy.canvas) copy.canvas.emplace(renderTarget.size(), copy.handle);
  return *copy.canvas;
}

}  // namespace skyrend::gl
