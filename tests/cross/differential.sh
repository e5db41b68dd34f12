#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the differential program of a target and compares its lines byte for
# byte with those of the reference platform:
#
#   differential.sh REFERENCE OUTPUT [COMMAND...]
#
# REFERENCE holds the reference's lines; COMMAND (the target's differential
# program, behind its emulator) writes the target's into OUTPUT.  Without a
# command OUTPUT is compared as it is.  Says how many lines differ and shows
# the first of them; exits with 1 when any line differs or a line is missing.
# The count of cases and the seed go to the program from DIFFERENTIAL_CASES
# and DIFFERENTIAL_SEED (400000 and 1 by default), which must be the same as
# for the reference.
set -u
reference=$1
output=$2
shift 2
if [ $# -gt 0 ]; then
	# A run that fails having written nothing is most likely the emulator
	# failing to start the program: it gets one more try, told.  A program
	# that fails by itself fails again.
	for try in 1 2; do
		"$@" "${DIFFERENTIAL_CASES:-400000}" "${DIFFERENTIAL_SEED:-1}" >"$output" && break
		if [ "$try" = 1 ] && [ ! -s "$output" ]; then
			echo "differential: no output and a failure; once more: $*" >&2
			continue
		fi
		echo "differential: the program failed: $*" >&2
		exit 1
	done
fi
if cmp -s "$reference" "$output"; then
	echo "$(wc -l <"$output") lines, none differs"
	exit 0
fi
# Line by line: the count of lines that differ, and the first ten, each as
# the reference has it (-) and as the target wrote it (+).
awk -v shown=10 '
	NR == FNR { want[FNR] = $0; lines = FNR; next }
	{
		got = FNR
		if (!(FNR in want) || want[FNR] != $0) {
			++differ
			if (differ <= shown) {
				print "- " (FNR in want ? want[FNR] : "(no line)")
				print "+ " $0
			}
		}
	}
	END {
		if (got < lines) {
			differ += lines - got
			print "  " lines - got " lines of the reference are missing"
		}
		print differ + 0 " of " lines " lines differ"
	}' "$reference" "$output"
exit 1
