// The play kit lives in tools/playkit (the library br_playkit), which the tools and
// benchmarks use too; the tests include it by its old name as well.
#pragma once

#include "playkit/RouteFollower.h"
