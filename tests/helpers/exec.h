/* SPDX-License-Identifier: MIT */
// Starts a program of the project from a test, as the build runs its own:
// through the target's emulator in a cross build.
#ifndef TESTS_EXEC_H
#define TESTS_EXEC_H

#include <stddef.h>
#include <unistd.h>

#include <string>

// The emulator that runs the target's programs in a cross build (for
// instance qemu-user), as words of a command line ending with nullptr; empty
// when the programs run natively.  The build writes it from
// CMAKE_CROSSCOMPILING_EMULATOR.
#include "emulator.h"

// The environment entry that gives a program started with exec_program the
// variable of `entry` ("NAME=value") for itself alone: under qemu-user a
// variable such as LD_PRELOAD would act on the emulator too, so it goes
// through the emulator's own (QEMU_SET_ENV=NAME=value).
inline std::string for_program(const std::string &entry)
{
	return *emulator_env ? std::string(emulator_env) + "=" + entry : entry;
}

// Replaces the calling process by the program at `path` with no arguments,
// started through the target's emulator when there is one.  Returns only
// when that fails.  Nothing is allocated: it runs in a child after fork.
inline void exec_program(const char *path, char *const envp[] = environ)
{
	char *argv[sizeof emulator / sizeof *emulator + 1];
	size_t n = 0;
	for (const char *const *w = emulator; *w; ++w)
		argv[n++] = const_cast<char *>(*w);
	argv[n++] = const_cast<char *>(path);
	argv[n] = nullptr;
	execve(argv[0], argv, envp);
}

#endif
