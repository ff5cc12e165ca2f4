#include "engine/render/gl/driver_memory.h"

#include <GLES3/gl3.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <string_view>
#include <vector>

#include "engine/base/memory.h"
#include "engine/base/text.h"
#include "engine/render/gl/handle.h"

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

/// The software rasteriser, and where its code generator lies. A new context may load the driver
/// anew, elsewhere, so they are found again for each.
struct SoftwareDriver {
  bool inUse = false;
  std::vector<CodeRange> codeGenerator;
};

const SoftwareDriver& softwareDriver() {
  static int generation = -1;
  static SoftwareDriver driver;
  if (generation != contextGeneration) {
    generation = contextGeneration;
    driver.inUse = drawsInSoftware();
    driver.codeGenerator.clear();
    if (driver.inUse) dl_iterate_phdr(addCodeRanges, &driver.codeGenerator);
  }
  return driver;
}

/// The pages are the library file's own and unchanged, so the system reads them back from its
/// cache when the code runs again.
void dropCodeGeneratorPages() {
  for (const CodeRange& range : softwareDriver().codeGenerator) {
    madvise(reinterpret_cast<void*>(range.start), range.size, MADV_DONTNEED);
  }
}

/// Of the programs and textures built, so that a picture can tell whether it built any.
int buildsMade = 0;
int buildsBeforePicture = 0;

/// A build's and an upload's scratch memory is short-lived and sparse: on large pages each touch of
/// it holds two megabytes. Small pages serve them until the picture ends; what the battle keeps
/// was placed before.
bool largePagesPaused = false;

void pauseLargePages() {
  if (largePagesPaused) return;
  largePagesPaused = prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0) == 0;
}

void resumeLargePages() {
  if (!largePagesPaused) return;
  prctl(PR_SET_THP_DISABLE, 0, 0, 0, 0);
  largePagesPaused = false;
}

}  // namespace

void beforeBuilding() {
  pauseLargePages();
  // The first of a picture's builds has only the last release behind it.
  if (buildsMade++ > buildsBeforePicture) {
    // In software, the compiler's own tables kept from one program to the next raise a picture's
    // peak by megabytes, and building them again takes little beside the code generator's work.
    if (softwareDriver().inUse) glReleaseShaderCompiler();
    dropCodeGeneratorPages();
    returnFreeMemory();
  }
}

void releaseBuildingMemory() {
  glReleaseShaderCompiler();
  dropCodeGeneratorPages();
  returnFreeMemory();
}

void afterPicture() {
  using Clock = std::chrono::steady_clock;
  constexpr auto kMostOften = std::chrono::seconds(1);
  static bool pending = false;
  static Clock::time_point lastRelease;

  const bool built = buildsMade != buildsBeforePicture;
  buildsBeforePicture = buildsMade;
  resumeLargePages();
  pending = pending || built;
  if (!pending || (built && Clock::now() - lastRelease < kMostOften)) {
    // The driver also compiles when a program meets a new state, unseen by the display.
    if (!built) dropCodeGeneratorPages();
    return;
  }
  releaseBuildingMemory();
  pending = false;
  lastRelease = Clock::now();
}

}  // namespace skyrend::gl
