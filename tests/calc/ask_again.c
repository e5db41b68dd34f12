/* SPDX-License-Identifier: MIT */
/* The loop of the README: asks again on a line that holds no number, keeps
 * the default on Enter and at the end of input.  The questions go to
 * standard error, the answer to standard output. */
#include <stdint.h>

#include "valio/valio.h"

int main(void)
{
	int16_t n = 12;
	while (vfin(stdin, stderr, "Count", &n, "d", 14, "") == VALIO_INVALID)
		; /* again on junk; Enter and the end of input keep 14 */
	vpr("Count", &n, "d\n");
	return 0;
}
