#include "engine/render/gl/driver_memory.h"

#include <GLES3/gl3.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <string_view>
#include <vector>

#include "engine/base/memory.h"
#include "engine/base/text.h"

namespace skyrend::gl {
namespace {

struct CodeRange {
  std::uintptr_t start;
  std::size_t size;
};

/// Mesa's software rasteriser compiles each shader to machine code with LLVM, a library of some
/// hundred megabytes of code. Its start touches pages all over it, and each compilation a good
/// part of them; between compilations none of them runs.
bool isCodeGenerator(std::string_view library) { return contains(library, "libLLVM"); }

int addCodeRanges(dl_phdr_info* info, std::size_t /*size*/, void* found) {
  if (!info->dlpi_name || !isCodeGenerator(info->dlpi_name)) return 0;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X) || (segment.p_flags & PF_W)) {
      continue;
    }
    const std::uintptr_t start = (info->dlpi_addr + segment.p_vaddr) / page * page;
    const std::uintptr_t end =
        (info->dlpi_addr + segment.p_vaddr + segment.p_memsz + page - 1) / page * page;
    static_cast<std::vector<CodeRange>*>(found)->push_back({start, end - start});
  }
  return 0;
}

bool drawsInSoftware() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return renderer && contains(renderer, "llvmpipe");
}

/// The pages are the library file's own and unchanged, so the system reads them back from its
/// cache when the code runs again.
void dropCodeGeneratorPages() {
  static const bool software = drawsInSoftware();
  if (!software) return;
  std::vector<CodeRange> ranges;
  dl_iterate_phdr(addCodeRanges, &ranges);
  for (const CodeRange& range : ranges) {
    madvise(reinterpret_cast<void*>(range.start), range.size, MADV_DONTNEED);
  }
}

}  // namespace

void releaseBuildingMemory() {
  glReleaseShaderCompiler();
  dropCodeGeneratorPages();
  returnFreeMemory();
}

void afterPicture() {
  using Clock = std::chrono::steady_clock;
  constexpr auto kMostOften = std::chrono::seconds(1);
  static int buildsSeen = 0;
  static bool pending = false;
  static Clock::time_point lastRelease;

  const bool built = buildsMade != buildsSeen;
  buildsSeen = buildsMade;
  pending = pending || built;
  if (!pending || (built && Clock::now() - lastRelease < kMostOften)) return;
  releaseBuildingMemory();
  pending = false;
  lastRelease = Clock::now();
}

}  // namespace skyrend::gl
