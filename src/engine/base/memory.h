#pragma once

namespace skyrend {

/// Hands the heap's free pages back to the system, and has large blocks go back as they are freed.
void returnFreeMemory();

}  // namespace skyrend
