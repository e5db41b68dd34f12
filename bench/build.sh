# SPDX-License-Identifier: MIT
# The release build of the kit that a cost check measures, sourced by the
# cost scripts: bench_build SOURCE SCRATCH TARGET... prints the build's
# folder.  BENCH_BUILD names a release build of SOURCE that is already made
# (the default preset's build/default, as CI makes it once for every check
# that needs it); its TARGETs are brought up to date.  Without it the
# build is made in SCRATCH.
bench_build() {
	local src=$1 dir=$2
	shift 2
	if [ -n "${BENCH_BUILD:-}" ]; then
		dir=$(realpath "$BENCH_BUILD")
		local home type
		home=$(sed -n 's/^CMAKE_HOME_DIRECTORY:[A-Z]*=//p' "$dir/CMakeCache.txt" 2>/dev/null)
		type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$dir/CMakeCache.txt" 2>/dev/null)
		if [ "$(realpath "${home:-/nonexistent}" 2>/dev/null)" != "$src" ] || [ "$type" != Release ]; then
			echo "BENCH_BUILD=$BENCH_BUILD is no release build of $src" >&2
			return 2
		fi
	else
		cmake -S "$src" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
	fi
	cmake --build "$dir" --target "$@" -j 4 >/dev/null
	echo "$dir"
}
