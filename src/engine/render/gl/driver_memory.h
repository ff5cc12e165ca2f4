#pragma once

namespace skyrend::gl {

/// Counts the programs and textures that the display has built, so that a picture can tell
/// whether it built any.
inline int buildsMade = 0;

/// What the graphics driver took to build programs and to take in pixels, and no longer needs
/// once they are built: the shader compiler's own tables, the pages of the software rasteriser's
/// code generator that its start and its last programs ran through, and the heap that they and
/// the pixels on their way left free. The next program to be built takes again what it needs.
void releaseBuildingMemory();

/// Call after each picture: releases that memory once a run of pictures that built things ends,
/// or a second after the last release while they go on.
void afterPicture();

}  // namespace skyrend::gl
