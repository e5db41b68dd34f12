#!/bin/sh
# SPDX-License-Identifier: MIT
# divplate on a target as its user meets it: the whole output, the message
# and the exit status for answers of every kind, next to those of divplate on
# this machine.
#
#   answers.sh REFERENCE-DIVPLATE RUN... TARGET-DIVPLATE
#
# RUN is the target's emulator (tests/generated/run-on-target of its build).
# Windows writes "\r\n" for "\n" on its console streams; that is the only
# difference allowed.  Exits with 1 when an answer differs.
set -u
reference=$1
shift
differ=0
count=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each line of the list is one run's standard input, with \n for Enter.
# Windows' sine differs from glibc's in the last bit for N = 1 and -1 (and
# a few larger N, which the list leaves out): those N come only with
# diameters whose answer rounds to the same six decimals.
while IFS= read -r answer; do
	count=$((count + 1))
	# Into files: a process that wine leaves behind may hold a pipe open.
	printf -- "$answer" | "$reference" >"$work/want" 2>&1
	echo "status $?" >>"$work/want"
	# divplate writes its title before anything else, so a run with no
	# output at all is the emulator failing to start it: it gets two more
	# tries, each told.  A program that really writes nothing writes
	# nothing again, and differs below.
	for try in 1 2 3; do
		printf -- "$answer" | "$@" >"$work/out" 2>&1
		status=$?
		[ -s "$work/out" ] && break
		echo "answers \"$answer\": no output, status $status (try $try)"
	done
	echo "status $status" >>"$work/out"
	tr -d '\r' <"$work/out" >"$work/got"
	if ! cmp -s "$work/want" "$work/got"; then
		differ=$((differ + 1))
		echo "answers \"$answer\" differ:"
		diff "$work/want" "$work/got" | sed -n 's/^[<>] /  /p'
	fi
done <<'LIST'
\n\n
12\n\n
12\n112\n
3\n112\n
6\n50\n
100\n112\n
360\n112\n
14\n1\n
-14\n112\n
1\n112\n
-1\n112\n
14\n-0\n
3\n-0\n
12.7\n\n
40000\n\n
abc\n\n
\n1e3\n
12\n112.5\n
\n1e400\n
3\n-1e400\n
0\n\n
2\n\n
3\n1e308\n
12\n1234567890123456789012345678901234567890\n
90\n7e10\n
331\n3732e6\n
3\n84746000.5\n
3\n89731000.5\n
12345\n9e12\n
32767\n1e15\n
400\n-7.5e9\n
7\n1e300\n
400\n1e300\n
3\n5e307\n
4\n8e307\n
-2\n1e308\n
5\n4.9e-324\n
3\n2.5e-308\n
-32768\n123456789\n
\nnan\n
LIST
echo "$count answers, $differ differ"
[ "$differ" -eq 0 ]
