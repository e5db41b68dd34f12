#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What one divplate run costs next to a bare C program doing the same
# dialogue (bare_dialogue.c: fputs, fgets, sscanf, sin, printf), both
# answering 12 and then Enter:
#   instructions  total Ir counted by valgrind --tool=callgrind
#   peak memory   valgrind --tool=massif --pages-as-heap=yes: the largest
#                 total of mapped pages (stack, libraries and heap), which is
#                 the same from run to run, unlike the maximum resident size
# Both run in an empty environment, since the environment's size moves the
# counts of the dynamic loader.  (The maximum resident size that
# /usr/bin/time reports moves by some 4% from one run of the same program to
# the next, too much for a limit of 1%.)  Fails when a ratio exceeds its
# limit, 1.05 unless told otherwise:
#   DIALOGUE_INSTRUCTIONS_LIMIT, DIALOGUE_MEMORY_LIMIT  the two limits
#   DIALOGUE_REPORT=1                                   report, never fail
#
# Usage: bench/dialogue.sh [path/to/divplate]   (default build/default/divplate,
# built with the default preset when it is missing)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
limit_ir=${DIALOGUE_INSTRUCTIONS_LIMIT:-1.05}
limit_mem=${DIALOGUE_MEMORY_LIMIT:-1.05}
report=${DIALOGUE_REPORT:-0}

if [ $# -gt 0 ]; then
	prog=$(realpath "$1")
else
	prog=$root/build/default/divplate
	if [ ! -x "$prog" ]; then
		(cd "$root" && cmake --workflow --preset default >/dev/null)
	fi
fi
[ -x "$prog" ] || { echo "no divplate executable at $prog" >&2; exit 2; }
valgrind=$(command -v valgrind) || { echo "valgrind is needed (Debian package valgrind)" >&2; exit 2; }

# The compiler that built divplate's build tree, for the C side.
cc=${CC:-cc}
cache=$(dirname "$prog")/CMakeCache.txt
if [ -f "$cache" ]; then
	c=$(sed -n 's/^CMAKE_C_COMPILER:[A-Z]*=//p' "$cache")
	[ -n "$c" ] && cc=$c
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
bare=$tmp/bare_dialogue
"$cc" -O2 -o "$bare" "$root/bench/bare_dialogue.c" -lm
printf '12\n\n' >"$tmp/in"

# The yardstick must show what divplate shows, or the comparison is void.
"$prog" <"$tmp/in" >"$tmp/out.divplate"
"$bare" <"$tmp/in" >"$tmp/out.bare"
if ! cmp -s "$tmp/out.divplate" "$tmp/out.bare"; then
	echo "the two programs print different dialogues:" >&2
	diff "$tmp/out.bare" "$tmp/out.divplate" >&2 || true
	exit 2
fi

instructions() {
	env -i "$valgrind" --tool=callgrind --callgrind-out-file="$tmp/cg" "$1" \
		<"$tmp/in" >/dev/null 2>"$tmp/log"
	sed -n 's/^\(summary\|totals\): *\([0-9]*\).*/\2/p' "$tmp/cg" | head -1
}

peak() {
	env -i "$valgrind" --tool=massif --pages-as-heap=yes --massif-out-file="$tmp/ms" "$1" \
		<"$tmp/in" >/dev/null 2>"$tmp/log"
	sed -n 's/^mem_heap_B=//p' "$tmp/ms" | sort -n | tail -1
}

ir_prog=$(instructions "$prog")
ir_bare=$(instructions "$bare")
mem_prog=$(peak "$prog")
mem_bare=$(peak "$bare")

awk -v ip="$ir_prog" -v ib="$ir_bare" -v mp="$mem_prog" -v mb="$mem_bare" -v li="$limit_ir" \
	-v lm="$limit_mem" -v report="$report" '
BEGIN {
	ri = ip / ib
	rm = mp / mb
	printf "instructions (callgrind Ir): divplate %d, bare C %d, ratio %.4f (limit %.2f)\n", ip, ib, ri, li
	printf "peak memory (massif, pages-as-heap): divplate %d B, bare C %d B, ratio %.4f (limit %.2f)\n", mp, mb, rm, lm
	bad = 0
	if (ri > li) { printf "instructions exceed %.2f times the bare C program\n", li; bad = 1 }
	if (rm > lm) { printf "peak memory exceeds %.2f times the bare C program\n", lm; bad = 1 }
	if (bad && report == "1")
		print "(reported only)"
	exit bad && report != "1"
}'
