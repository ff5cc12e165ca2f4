#pragma once

// What nearly every source file needs: numbers, text, the scene and content. Precompiled.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/parallel.h"
#include "engine/base/text.h"
#include "engine/content/binding.h"
#include "engine/content/files.h"
#include "engine/content/registration.h"
#include "engine/content/template.h"
#include "engine/math/math.h"
#include "engine/math/random.h"
#include "engine/math/units.h"
#include "engine/scene/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/system.h"
