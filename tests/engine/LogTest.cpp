/*
 * Checks that an Error thrown inside Guarded does not reach the caller.
 */
#include "engine/Log.h"
#include <gtest/gtest.h>
TEST(Log, GuardedStopsExceptions) { EXPECT_NO_THROW(tricklet::Guarded([] { throw tricklet::Error("x"); })); }
