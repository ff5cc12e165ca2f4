#pragma once

// The whole UI toolkit. A panel is a tree of objects below a Canvas, each with one widget. All
// widgets are Boxes, so all take Box's fields (box.h); the look comes from content/theme.yaml and
// the icons from content/icons.yaml.
//
//     name: Options
//     Canvas: {order: 10, style: scrim}
//     children:
//       - Column: {style: panel, anchor: Center, width: 520}      # as high as its content
//         children:
//           - Text: {text: Options, style: title}
//           - Row:
//             children:
//               - Text: {text: Music, grow: 1}
//               - Slider: {width: 260, value: 0.5, onChange: Options.SetMusic}
//           - Toggle: {text: Shadows, on: true, onChange: Options.SetShadows}
//           - Dropdown: {options: [Low, High], onChange: Options.SetQuality}
//           - Row: {justify: End}
//             children:
//               - Button: {text: Back, icon: back, onClick: {hide: Options}}
//               - Button: {text: Save, style: primary, onClick: Options.Save}
//
// Sizes are canvas units: the screen is at least 1280 by 720 of them, and wider or higher as its
// shape demands. Later siblings lie on top. An inactive object takes no room, and one without a
// widget only groups its children. Make list rows by cloning an inactive row.

#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/layouts.h"
#include "engine/ui/picture.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
