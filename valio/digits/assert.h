/* SPDX-License-Identifier: MIT */
// Debug assertions of the kit's preconditions, as {fmt}'s FMT_ASSERT: on in
// the sanitizer and fuzz builds (VALIO_ASSERTIONS, set by CMake with
// VALIO_SANITIZE or VALIO_FUZZ), where a broken precondition stops the run
// at once; compiled out otherwise, so that they cost nothing.  The static
// analyzer of clang-tidy takes each as given, so that it follows only the
// paths that the preconditions allow.
#ifndef VALIO_DIGITS_ASSERT_H
#define VALIO_DIGITS_ASSERT_H

#ifdef VALIO_ASSERTIONS
#define VALIO_ASSERT(condition) ((condition) ? (void)0 : __builtin_trap())
#elif defined(__clang_analyzer__)
#define VALIO_ASSERT(condition) ((condition) ? (void)0 : __builtin_unreachable())
#else
#define VALIO_ASSERT(condition) ((void)0)
#endif

#endif
