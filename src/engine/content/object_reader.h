#pragma once

// An object in YAML. Keys that begin with a capital are components, in the order written.
//
//     name: Beacon
//     include: panels/Lamp       # starts as a copy of that template; the rest changes the copy
//     tag: Player
//     layer: 10
//     active: false
//     position: [0, 1, 0]        # local, as are rotation (Euler angles) and scale
//     Light: {range: 30, enabled: false}
//     Light#2:                   # a second one, with its defaults
//     Beacon: {lamp: Bulb, period: 2}
//     overrides:                 # objects that came with the include, by name or path
//       Shade/Bulb: {Light: {range: 5}}
//     children:
//       - name: Mast
//
// A scene is such an object whose children become the roots.
//
// A reference is "PATH" or "PATH:Class" ("PATH:Class#2" for the second). The first word of a path
// is "." (this object), "..", "" (the top of the file, as in "/Mast"), "#Tag" or a name. Names and
// tags are sought below this object, then below its parent, and so on outwards. A field that wants
// a component takes the first that fits at or below the object.

#include <string_view>
#include <vector>

#include "engine/content/node.h"
#include "engine/scene/component.h"

namespace skyrend {

/// Makes `object`, which must not be active, what the node describes. Builders use it to mix
/// content into what they generate. Throws ContentError.
void readObject(const Node& node, Object& object);

/// Sets the fields that the map names. Throws ContentError.
void readFields(const Node& fields, Component& component);

/// All that a reference may mean, the best first. Fails at `where` if that is nothing.
std::vector<Entity*> resolveReference(const Node& where, std::string_view reference, Object& owner);

}  // namespace skyrend
