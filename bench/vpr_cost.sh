#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Instructions per call of vpr next to one snprintf of the same shown text,
# for each class of value, counted by callgrind after warm-up calls (driver:
# bench/vpr_cost.cpp).  Prints a table with the ratios and fails when a
# ratio is above the limit of its class:
#   integer 1.0   real (f F g G, any decimals) 1.0   engineering 1.0
#   caller's % specification 1.35   fixed notation of 1e100 and more 1.25
#   infinity and NaN 1.35 (the fixed cost of a call, about 600
#   instructions as the integer rows show, is what snprintf spends on
#   three letters)
#
# Usage: bench/vpr_cost.sh [source tree]
#   The kit is built from the given tree (default: this one), so that two
#   trees can be compared with the same driver.
#   VPR_COST_REPORT=1 reports the table without failing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
src=$(realpath "${1:-$root}")
report=${VPR_COST_REPORT:-0}
valgrind=$(command -v valgrind) || { echo "valgrind is needed (Debian package valgrind)" >&2; exit 2; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake -S "$src" -B "$tmp/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$tmp/build" --target valio -j 4 >/dev/null
lib=$(find "$tmp/build" -name 'libvalio.a' | head -1)
cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$tmp/build/CMakeCache.txt")
"${cxx:-c++}" -O2 -std=c++20 -I"$src" -I"$src/valio" -o "$tmp/vpr_cost" \
	"$root/bench/vpr_cost.cpp" "$lib" -lm

(cd "$tmp" && env -i "$valgrind" --tool=callgrind --collect-atstart=no \
	--callgrind-out-file="$tmp/cg" ./vpr_cost >/dev/null 2>"$tmp/log") || {
	cat "$tmp/log" >&2
	exit 2
}

# One dump per measurement: its name and its instruction total.
for f in $(cd "$tmp" && ls cg.* | sort -t. -k2 -n); do
	f=$tmp/$f
	d=$(sed -n 's/^desc: Trigger: Client Request: //p' "$f")
	n=$(sed -n 's/^\(summary\|totals\): *\([0-9]*\).*/\2/p' "$f" | head -1)
	printf '%s|%s\n' "$d" "$n"
done >"$tmp/counts"
runs=$(sed -n 's/^constexpr int RUNS = \([0-9]*\);/\1/p' "$root/bench/vpr_cost.cpp")

awk -F'|' -v runs="$runs" -v report="$report" '
	FNR == NR { if ($1 == "text") text[$3] = $4; next }
	$1 == "vpr" { vpr[$3] = $4 / runs; cls[$3] = $2; order[++rows] = $3 }
	$1 == "snprintf" { plain[$3] = $4 / runs }
	END {
		limit["integer"] = 1.0; limit["real"] = 1.0; limit["engineering"] = 1.0
		limit["caller"] = 1.35; limit["huge"] = 1.25; limit["not finite"] = 1.35
		printf "%-12s %-22s %9s %9s %6s %5s  %s\n", "class", "value", "vpr", "snprintf",
			"ratio", "limit", "snprintf text"
		bad = 0
		for (i = 1; i <= rows; ++i) {
			r = order[i]; c = cls[r]
			ratio = plain[r] > 0 ? vpr[r] / plain[r] : 0
			over = ratio > limit[c] + 1e-9
			bad += over
			printf "%-12s %-22s %9.0f %9.0f %6.2f %5.2f%s %s\n", c, r, vpr[r], plain[r], ratio,
				limit[c], over ? "!" : " ", text[r]
		}
		if (bad)
			printf "%d row(s) above their limit%s\n", bad, report == "1" ? " (reported only)" : ""
		exit bad && report != "1" ? 1 : 0
	}' "$tmp/log" "$tmp/counts"
