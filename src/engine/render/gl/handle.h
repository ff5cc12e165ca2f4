#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace skyrend::gl {

/// Counts up whenever a context ends, and takes its objects with it.
inline int contextGeneration = 0;

/// Owns one object of the graphics library. It may outlive the context.
template <auto kCreate, auto kDelete>
class Handle {
 public:
  Handle() { kCreate(1, &name_); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (alive()) kDelete(1, &name_);
  }

  bool alive() const { return generation_ == contextGeneration; }
  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
  int generation_ = contextGeneration;
};

using BufferHandle = Handle<glGenBuffers, glDeleteBuffers>;
using FramebufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using QueryHandle = Handle<glGenQueries, glDeleteQueries>;
using RenderbufferHandle = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using VertexArrayHandle = Handle<glGenVertexArrays, glDeleteVertexArrays>;

inline void setEnabled(GLenum capability, bool enabled) {
  (enabled ? glEnable : glDisable)(capability);
}

}  // namespace skyrend::gl
