#pragma once

#include <memory>

namespace skyrend {

/// Where a mesh or a texture keeps what the display has made of it. Copies start empty.
class GpuCopy {
 public:
  struct Data {
    virtual ~Data() = default;
  };

  GpuCopy() = default;
  GpuCopy(const GpuCopy&) {}
  GpuCopy& operator=(const GpuCopy&) {
    data.reset();
    return *this;
  }

  std::unique_ptr<Data> data;
};

}  // namespace skyrend
