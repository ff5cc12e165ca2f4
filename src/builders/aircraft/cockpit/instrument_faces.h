#pragma once

// The pictures and small meshes of the instruments. An instrument has the radius 1 and is seen from
// -z. The library has "meshes/needles/NAME", "meshes/horizonDisc", "meshes/horizonBall",
// "textures/horizon", "textures/mapGrid" and the render targets of the scopes.

#include "builders/aircraft/cockpit/instrument_sheet.h"
#include "engine/render/mesh.h"

namespace skyrend {

class Texture;

/// All the round faces of a panel in one picture.
std::shared_ptr<Texture> paintFaces(std::vector<FaceSheet> faces);
/// A disc that shows one of them.
Mesh faceMesh(std::size_t index);

std::shared_ptr<Texture> paintTape(FaceSheet face);
/// The window on a tape, with its zero in the middle.
Mesh tapeMesh();

}  // namespace skyrend
