#pragma once

namespace skyrend {

/// Hands the heap's free pages back to the system, and has large blocks go back as they are freed.
void returnFreeMemory();

/// Starts the program again, once, with its heap on the system's large pages where the system
/// offers them only on request. A battle's objects spread over many megabytes, and on small pages
/// the walk through them each frame costs more in address translation than in the work itself.
/// Nothing happens where the heap is not the C library's, or where the choice was made already:
/// naming `glibc.malloc.hugetlb` in `GLIBC_TUNABLES` (as under a profiler, which would not follow
/// the program into its second start) keeps it as it is.
void useLargePages(char** argv);
/// At that second start, puts `GLIBC_TUNABLES` back as it was before the first, so that the
/// programs this one starts do not inherit the setting; says whether this is that start.
bool restoreTunables();

}  // namespace skyrend
