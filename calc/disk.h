/* SPDX-License-Identifier: MIT */
// The diameter of the disks of a division plate.
#ifndef DIVPLATE_DISK_H
#define DIVPLATE_DISK_H

#include <stdint.h>

// n equal disks round a mounting circle of diameter d, each touching the
// circle and its two neighbours.  Returns 0 and the diameter in *out, or a
// nonzero reason when there is no finite result:
//   1  n is 0 (no angle between neighbours),
//   2  the sine of the half angle is 1 (n is 2: the disks are unbounded),
//   3  a finite d whose result exceeds the range of a double.
int disk(int16_t n, double d, double *out);

#endif
