/*
 * Turns glyphs into distance fields on first request and packs them into one atlas shared by all
 * faces. FreeType renders a glyph at three times the atlas's resolution, signedField() measures
 * it, and place() averages it down, stores it and tells the texture that it changed. Font's
 * functions here all go through a single Typecase, which is made on first use and keeps what it
 * has measured and placed.
 */
#include "engine/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <stdexcept>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/content/library.h"
#include "engine/render/texture.h"

namespace skyrend {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/opentype/b612/";
constexpr std::array kFontFiles{"B612-Regular",    "B612-Bold",        "B612-Italic",
                                "B612-BoldItalic", "B612Mono-Regular", "B612Mono-Bold"};
constexpr int kAtlasSide = 2048;
constexpr int kEm = 60;           // texels
constexpr int kOversampling = 3;  // of the bitmap in which distances are measured
// Comes to 9 texels: 0.15 * 60 = 9, and the added half makes the cast round to the nearest.
constexpr int kMargin = static_cast<int>(Font::kFieldRange * kEm + 0.5f);

/// For each cell, the distance to the edge of what is covered. Two sweeps hand on the nearest cell
/// found so far, in which the share of cover tells how deep the edge lies.
std::vector<float> distancesTo(const std::vector<float>& cover, int width, int height) {
  // A negative cell means that none has been found yet.
  std::vector<glm::ivec2> nearest(cover.size(), glm::ivec2(-1));
  std::vector<float> distances(cover.size(), kInfinity);
  for (const int way : {1, -1}) {
    // The four neighbours this sweep has already passed: the one beside and three in the row
    // before. The second sweep mirrors them.
    const std::array behind{-way, -way * width - 1, -way * width, -way * width + 1};
    // Starting here keeps the offsets inside the array, and the opposite sweep reaches the cells
    // left out. In an edge column an offset may land in another row, which does no harm: the
    // distance is measured to the cell handed on, not to the neighbour.
    for (int n = width + 1; n < width * height; ++n) {
      const int i = way > 0 ? n : width * height - 1 - n;
      const glm::ivec2 here(i % width, i / width);
      float& least = distances[i];
      glm::ivec2& nearestHere = nearest[i];
      // Between cells the square of the distance is a whole number, and is summed as one.
      const auto consider = [&](glm::ivec2 cell) {
        const glm::ivec2 apart = cell - here;
        // A fully covered cell two steps away gives 2 + 0.5 - 1 = 1.5, as its edge lies half a
        // cell before its centre. A half covered cell measures 0 to itself.
        const float away = std::sqrt(static_cast<float>(apart.x * apart.x + apart.y * apart.y)) +
                           0.5f - cover[cell.y * width + cell.x];
        if (away >= least) return;
        least = away;
        nearestHere = cell;
      };
      if (cover[i] > 0) consider(here);
      for (const int step : behind) {
        const glm::ivec2 cell = nearest[i + step];
        // The cell found so far would measure the same again.
        if (cell.x >= 0 && cell != nearestHere) consider(cell);
      }
    }
  }
  return distances;
}

/// Ems inwards from the edge, for each cell of the bitmap laid into a field with margins.
std::vector<float> signedField(const FT_Bitmap& bitmap, int width, int height) {
  constexpr int kInset = kMargin * kOversampling;
  std::vector<float> cover(static_cast<std::size_t>(width) * height);
  for (unsigned y = 0; y < bitmap.rows; ++y) {
    for (unsigned x = 0; x < bitmap.width; ++x) {
      cover[(y + kInset) * width + x + kInset] = bitmap.buffer[y * bitmap.pitch + x] / 255.f;
    }
  }
  std::vector<float> field = distancesTo(cover, width, height);
  // With the cover inverted, the same function measures how far it is to the outside.
  for (float& share : cover) share = 1 - share;
  const std::vector<float> toOutside = distancesTo(cover, width, height);
  for (std::size_t i = 0; i < field.size(); ++i) {
    // Cover is still inverted here, so more than a half means outside the glyph, where the
    // distance counts as negative. Dividing by 180 cells turns it into ems.
    field[i] = (cover[i] > 0.5f ? -field[i] : toOutside[i]) / (kEm * kOversampling);
  }
  return field;
}

class Typecase {
 public:
  static Typecase& instance() {
    static Typecase typecase;
    return typecase;
  }

  Typecase() {
    if (FT_Init_FreeType(&library_)) throw std::runtime_error("FreeType does not start");
  }
  Typecase(const Typecase&) = delete;
  Typecase& operator=(const Typecase&) = delete;
  // Closing the library also closes the faces that were opened through it.
  ~Typecase() { FT_Done_FreeType(library_); }

  float advance(Typeface typeface, char32_t code) {
    const auto [entry, added] = advances_.try_emplace(keyOf(typeface, code), 0.f);
    if (added) {
      // Unscaled advances are in the font's own units: 600 in a face of 1000 units makes 0.6 em.
      // Nothing is rendered, so measuring text takes no room in the atlas.
      const FT_GlyphSlot slot = load(typeface, code, FT_LOAD_NO_SCALE);
      entry->second =
          static_cast<float>(slot->advance.x) / static_cast<float>(slot->face->units_per_EM);
    }
    return entry->second;
  }

  // The reference stays good while more glyphs are added, since an unordered_map does not move its
  // elements.
  const Font::Glyph& glyph(Typeface typeface, char32_t code) {
    const auto [entry, added] = glyphs_.try_emplace(keyOf(typeface, code));
    if (added) entry->second = place(*load(typeface, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING));
    return entry->second;
  }

  std::shared_ptr<Texture> texture = Texture::fromMask(kAtlasSide, kAtlasSide, sheet_.data());

 private:
  static std::uint32_t keyOf(Typeface typeface, char32_t code) {
    // Three bits hold the six faces, so no two pairs share a key: code 65 in Bold gives 65 * 8 + 1
    // = 521.
    return code << 3 | static_cast<std::uint32_t>(typeface);
  }

  // Opens a face when it is first needed and keeps it. The slot belongs to the face and is
  // overwritten by its next load, so callers must take what they need at once.
  FT_GlyphSlot load(Typeface typeface, char32_t code, int flags) {
    FT_Face& face = faces_[static_cast<std::size_t>(typeface)];
    if (!face) {
      const std::string path =
          fmt::format("{}{}.otf", kFontFolder, kFontFiles[static_cast<std::size_t>(typeface)]);
      if (FT_New_Face(library_, path.c_str(), 0, &face)) {
        throw std::runtime_error("cannot open " + path + "; the package is fonts-b612");
      }
      FT_Set_Pixel_Sizes(face, 0, kEm * kOversampling);
    }
    FT_Load_Char(face, code, flags);
    return face->glyph;
  }

  /// Shelf by shelf. Once the atlas is full, further glyphs are blank.
  Font::Glyph place(const FT_GlyphSlotRec& slot) {
    // The division rounds down and the 1 makes up for it. A bitmap 100 cells wide gets 33 + 1 + 18
    // = 52 texels, which is 156 cells, enough for 27 + 100 + 27 = 154.
    const glm::ivec2 size =
        glm::ivec2(slot.bitmap.width, slot.bitmap.rows) / kOversampling + 1 + 2 * kMargin;
    if (cursor_.x + size.x > kAtlasSide) cursor_ = {0, shelfBottom_};
    // A space has no bitmap and ends here with an empty box; its width comes from advance().
    if (slot.bitmap.width == 0 || cursor_.y + size.y > kAtlasSide) return {};

    const int width = size.x * kOversampling;
    const std::vector<float> field = signedField(slot.bitmap, width, size.y * kOversampling);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        float sum = 0;
        for (int k = 0; k < kOversampling * kOversampling; ++k) {
          sum += field[(y * kOversampling + k / kOversampling) * width + x * kOversampling +
                       k % kOversampling];
        }
        const float inwards = sum / (kOversampling * kOversampling);
        // The edge is stored as 127, 0.075 em inside it as 191, and 0.15 em or more outside as 0.
        // The factor stays just below 256 so that a full 1 still fits a byte.
        sheet_[(cursor_.y + y) * kAtlasSide + cursor_.x + x] =
            static_cast<std::uint8_t>(clamp01(0.5f + inwards / (2 * Font::kFieldRange)) * 255.99f);
      }
    }
    texture->changed();

    // FreeType counts bitmap_top upwards from the baseline, while y runs downwards here. With a
    // left of 18 and a top of 120 the corner is (6 - 9) / 60 = -0.05 and (-40 - 9) / 60, about
    // -0.82.
    const Vec2 corner =
        (Vec2(slot.bitmap_left, -slot.bitmap_top) / float{kOversampling} - float{kMargin}) /
        float{kEm};
    const Vec2 extent = Vec2(size) / float{kEm};
    const Vec4 uv = Vec4(cursor_, size) / float{kAtlasSide};
    cursor_.x += size.x;
    // The next shelf starts below the tallest glyph so far, so shelves never overlap.
    shelfBottom_ = std::max(shelfBottom_, cursor_.y + size.y);
    return {{corner.x, corner.y, extent.x, extent.y}, {uv.x, uv.y, uv.z, uv.w}};
  }

  FT_Library library_ = nullptr;
  std::array<FT_Face, kFontFiles.size()> faces_{};
  std::unordered_map<std::uint32_t, float> advances_;
  std::unordered_map<std::uint32_t, Font::Glyph> glyphs_;
  // Being static, it exists before the texture member, whose initializer takes its address.
  static inline std::array<std::uint8_t, std::size_t{kAtlasSide} * kAtlasSide> sheet_{};
  glm::ivec2 cursor_;
  int shelfBottom_ = 0;
};

}  // namespace

float Font::advance(Typeface face, char32_t code) {
  return Typecase::instance().advance(face, code);
}

const Font::Glyph& Font::glyph(Typeface face, char32_t code) {
  return Typecase::instance().glyph(face, code);
}

const std::shared_ptr<Texture>& Font::atlas() { return Typecase::instance().texture; }

RESOURCES(glyphs) { Library<Texture>::add("textures/glyphs", Font::atlas); }

}  // namespace skyrend
