/*
 * Pins one exact result of cf(), reached through valio.h alone.
 */
#include <gtest/gtest.h>

#include "valio/valio.h"

TEST(Cf, Smoke)
{
	EXPECT_EQ(cf("lf"), 9);
}
