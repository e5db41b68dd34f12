/* SPDX-License-Identifier: MIT */
// The tests that need more of the platform than Windows has.  Those whose
// reference is glibc itself: its printf and strtod, whose
// texts and values the kit keeps byte for byte.  Windows' C library writes
// and reads some of them otherwise, so there such a test is skipped with
// the reason; the kit's own texts are compared with those of x86-64 Linux
// by the differential program of the cross check instead.
#ifndef TESTS_PLATFORM_H
#define TESTS_PLATFORM_H

#include <gtest/gtest.h>

// What Windows' printf writes otherwise than glibc's.
inline constexpr const char windows_printf[] =
        "glibc's printf as the reference: Windows' printf writes a NaN without its sign, "
        "and under %#g a value that rounds up to the next power of ten with its zeros "
        "(1.00000e+06 where glibc writes 1.e+06)";
// What Windows' strtod reads otherwise than glibc's.
inline constexpr const char windows_strtod[] =
        "glibc's strtod as the reference: Windows' strtod rounds some long texts in the "
        "subnormal range wrongly (one just above 1.5 times the least subnormal to "
        "2.2250738585072014e-308)";

// Skips the calling test on Windows, giving the reason.
#ifdef _WIN32
#define SKIP_ON_WINDOWS(why) GTEST_SKIP() << (why)
#else
#define SKIP_ON_WINDOWS(why) static_cast<void>(why)
#endif

// On Windows, in place of a test that needs POSIX to compile: the test of
// the same name, skipped with what it needs.
#define POSIX_ONLY_TEST(suite, name, needs)                                                        \
	TEST(suite, name)                                                                          \
	{                                                                                          \
		GTEST_SKIP() << "needs " needs ", which Windows lacks";                            \
	}

#endif
