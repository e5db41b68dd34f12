#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Wall-clock time per call of the kit next to std::to_chars, {fmt},
# getline+strtod and getline+fast_float, all in one run of Google Benchmark
# (driver: bench/wall.cpp) pinned to one core, the repetitions interleaved
# at random, and a table of the medians with their ratios.  Times are noisy
# on a shared machine, so this reports and never fails on them.
#
# Usage: bench/wall.sh [source tree]
#   WALL_REPETITIONS (15) and WALL_MIN_TIME (seconds per repetition, 0.02);
#   WALL_FILTER, a regular expression of the benchmarks' names, runs only those.
# Needs libbenchmark-dev, libfmt-dev and libfast-float-dev.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
src=$(realpath "${1:-$root}")
reps=${WALL_REPETITIONS:-15}
min_time=${WALL_MIN_TIME:-0.02}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake -S "$src" -B "$tmp/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$tmp/build" --target valio -j 4 >/dev/null
lib=$(find "$tmp/build" -name 'libvalio.a' | head -1)
cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$tmp/build/CMakeCache.txt")
"${cxx:-c++}" -O2 -std=c++20 -I"$src" -o "$tmp/wall" "$root/bench/wall.cpp" "$lib" \
	-lbenchmark -lfmt -lpthread -lm

# One core of those this process may run on: the last one.
cpu=$(taskset -pc $$ | sed 's/.*: //; s/.*[,-]//')
taskset -c "$cpu" "$tmp/wall" --benchmark_enable_random_interleaving=true \
	--benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
	--benchmark_min_time="$min_time" --benchmark_filter="${WALL_FILTER:-.}" >"$tmp/out" 2>"$tmp/log" || {
	cat "$tmp/log" >&2
	exit 2
}
[ -n "${WALL_RAW:-}" ] && cp "$tmp/out" "$WALL_RAW"

echo "median ns per call on cpu $cpu, $reps repetitions interleaved"
awk '
	$1 ~ /_median$/ && $3 == "ns" {
		n = $1; sub(/_median$/, "", n)
		k = split(n, p, "/")
		t[p[1] "/" p[2], p[3]] = $2
		seen[p[1] "/" p[2]] = 1
	}
	function cell(r, q) { return (r, q) in t ? sprintf("%8.1f", t[r, q]) : sprintf("%8s", "") }
	function ratio(r, a, b) {
		return (r, a) in t && (r, b) in t && t[r, b] > 0 ? sprintf("%7.2f", t[r, a] / t[r, b]) : sprintf("%7s", "")
	}
	END {
		# The rows in the order of the tables of the driver.
		list = "write/d_-56 write/d_12345 write/lu_4294967295 write/lf_0.0625"
		list = list " write/lf_0.1234567 write/lf_0.00000015 write/lf_1e-300"
		list = list " write/le_602.214E21 write/mixed read/memory read/file read/file_thread"
		list = list " read/memory_to_memory read/file_to_memory read/file_thread_to_memory"
		rows = split(list, order, " ")
		printf "%-26s %8s %8s %8s %8s %8s %8s  %7s %7s %7s\n", "writing", "vfmt", "front",
			"to_chars", "shortest", "fmt cmp", "fmt L", "vfmt/tc", "front/tc", "vfmt/sh"
		for (i = 1; i <= rows; ++i) {
			r = order[i]
			if (r !~ /^write/) continue
			printf "%-26s %s %s %s %s %s %s  %s %s %s\n", substr(r, 7), cell(r, "vfmt"),
				cell(r, "front"), cell(r, "to_chars"), cell(r, "shortest"),
				cell(r, "fmt_compiled"), cell(r, "fmt_L"), ratio(r, "vfmt", "to_chars"),
				ratio(r, "front", "to_chars"), ratio(r, "vfmt", "shortest")
		}
		printf "\n%-26s %8s %8s %8s  %7s %7s\n", "reading (per line)", "vfin", "strtod",
			"fast", "/strtod", "/fast"
		for (i = 1; i <= rows; ++i) {
			r = order[i]
			if (r !~ /^read/) continue
			printf "%-26s %s %s %s  %s %s\n", substr(r, 6), cell(r, "vfin"), cell(r, "strtod"),
				cell(r, "fast"), ratio(r, "vfin", "strtod"), ratio(r, "vfin", "fast")
		}
		print "strtod: the prompt, fflush, getline and strtod; fast: getline and fast_float;"
		print "questions to /dev/null (a write(2) for each), or to a memory stream (to_memory)"
	}' "$tmp/out"
