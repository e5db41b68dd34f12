#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Instructions per call of vfmt next to its peers writing the same value:
# snprintf and {fmt} writing the same text, {fmt} without separators, and
# std::to_chars at the kit's precision, all counted by callgrind in one run
# after warm-up calls (driver: bench/peer_cost.cpp).  Prints the table with
# the ratios, then checks these limits and fails above any of them:
#   vfmt / {fmt} of the same text, every row but the huge ones     1.0
#   integers, separators and all, / {fmt} without separators       1.0
#   reals and engineering notation / to_chars at the kit's
#     precision (every real row but the huge ones)                 1.5
#   fixed notation of 1e100 and 1e300 / snprintf of the same text  0.25
#   the whole divplate run / the bare C dialogue (bench/dialogue.sh):
#     instructions 1.00, peak memory 1.01
# A peer whose text is not vfmt's byte for byte (digit for digit for the
# two without separators) makes the comparison of its row void: the row is
# marked and the script fails.
#
# Usage: bench/peer_cost.sh [source tree]
#   The kit and divplate are built from the given tree (default: this one),
#   so that two trees can be compared with the same driver.
#   PEER_COST_REPORT=1 reports the tables without failing.
# Needs valgrind, libfmt-dev and localedef (Debian package locales), which
# compiles the locale en_US.UTF-8 that gives snprintf its separators.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
src=$(realpath "${1:-$root}")
report=${PEER_COST_REPORT:-0}
valgrind=$(command -v valgrind) || { echo "valgrind is needed (Debian package valgrind)" >&2; exit 2; }
localedef=$(command -v localedef) || { echo "localedef is needed (Debian package locales)" >&2; exit 2; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake -S "$src" -B "$tmp/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$tmp/build" --target valio divplate -j 4 >/dev/null
lib=$(find "$tmp/build" -name 'libvalio.a' | head -1)
cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$tmp/build/CMakeCache.txt")
"${cxx:-c++}" -O2 -std=c++20 -I"$src" -o "$tmp/peer_cost" "$root/bench/peer_cost.cpp" "$lib" \
	-lfmt -lm

mkdir -p "$tmp/locales"
# localedef exits with 1 when it has only warned.
"$localedef" -i en_US -f UTF-8 "$tmp/locales/en_US.UTF-8" >/dev/null 2>&1 || [ $? -eq 1 ]
[ -f "$tmp/locales/en_US.UTF-8/LC_NUMERIC" ] || {
	echo "localedef could not compile en_US.UTF-8" >&2
	exit 2
}

(cd "$tmp" && env -i LOCPATH="$tmp/locales" "$valgrind" --tool=callgrind --collect-atstart=no \
	--callgrind-out-file="$tmp/cg" ./peer_cost 2>"$tmp/log") || {
	cat "$tmp/log" >&2
	exit 2
}

# One dump per measurement: its name and its instruction total.
for f in $(cd "$tmp" && ls cg.* | sort -t. -k2 -n); do
	f=$tmp/$f
	d=$(sed -n 's/^desc: Trigger: Client Request: //p' "$f")
	n=$(sed -n 's/^\(summary\|totals\): *\([0-9]*\).*/\2/p' "$f" | head -1)
	printf 'count|%s|%s\n' "$d" "$n"
done >"$tmp/counts"

status=0
awk -F'|' -v report="$report" '
	$1 == "runs" { runs = $2 }
	$1 == "row" {
		order[++rows] = $4; cls[$4] = $2; kind[$4] = $3; text[$4] = $5; notes[$4] = $6
	}
	$1 == "count" { n[$2, $3] = $4 }
	function per(p, r) { return n[p, r] / runs }
	function ratio(p, r) { return per(p, r) > 0 ? per("vfmt", r) / per(p, r) : 0 }
	# A ratio and its mark: "!" above its limit, where the limit applies.
	function check(p, r, limit,    q) {
		q = ratio(p, r)
		if (limit > 0 && q > limit + 1e-9) {
			++bad
			over[r] = over[r] sprintf(" %s %.2f > %.2f;", p == "bare" ? "fmt bare" : p, q, limit)
			return sprintf("%6.2f!", q)
		}
		return sprintf("%6.2f%s", q, limit > 0 ? " " : "~")
	}
	function shown(t) { return length(t) > 40 ? substr(t, 1, 24) "... (" length(t) " characters)" : t }
	END {
		printf "%-11s %-20s %8s %8s %8s %8s %8s  %7s %7s %7s %7s  %s\n", "class", "value",
			"vfmt", "snprintf", "fmt", "fmt bare", "to_chars", "/snprtf", "/fmt", "/bare",
			"/to_chr", "text"
		for (i = 1; i <= rows; ++i) {
			r = order[i]; c = cls[r]; huge = c == "huge"
			s = check("snprintf", r, huge ? 0.25 : 0)
			f = check("fmt", r, huge ? 0 : 1.0)
			b = check("bare", r, kind[r] == "integer" ? 1.0 : 0)
			t = check("to_chars", r, kind[r] == "real" && !huge ? 1.5 : 0)
			printf "%-11s %-20s %8.0f %8.0f %8.0f %8.0f %8.0f  %s %s %s %s  %s\n", c, r,
				per("vfmt", r), per("snprintf", r), per("fmt", r), per("bare", r),
				per("to_chars", r), s, f, b, t, shown(text[r])
		}
		printf "Each figure includes %.0f instructions of the loop and an empty call.\n", per("call", order[1])
		printf "Ratios are vfmt / the peer; \"!\" is above its limit, \"~\" has no limit.\n"
		void = 0
		for (i = 1; i <= rows; ++i) {
			r = order[i]
			if (notes[r] != "") {
				printf "texts differ for %s (vfmt \"%s\"): %s\n", r, text[r], notes[r]
				++void
			}
		}
		for (i = 1; i <= rows; ++i)
			if (over[order[i]] != "")
				printf "above the limit: %s:%s\n", order[i], over[order[i]]
		if (bad || void)
			printf "%d ratio(s) above their limit, %d row(s) with a text of its own%s\n", bad, void,
				report == "1" ? " (reported only)" : ""
		exit (bad || void) && report != "1" ? 1 : 0
	}' "$tmp/log" "$tmp/counts" || status=1

echo
DIALOGUE_REPORT=$report DIALOGUE_INSTRUCTIONS_LIMIT=1.00 DIALOGUE_MEMORY_LIMIT=1.01 \
	"$root/bench/dialogue.sh" "$tmp/build/divplate" || status=1
exit $status
