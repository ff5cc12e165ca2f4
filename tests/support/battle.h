#pragma once

// What a test of a whole battle needs.

#include "drive/battle.h"
#include "support/test.h"
