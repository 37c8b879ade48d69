#!/usr/bin/env bash
# Rebuilds res/Toolbar/*.ico from res/Toolbar/src/*.svg. With an argument, also
# writes a review sheet of every icon at 16 and 32 px to that PNG file.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
build="${PLETHIC_ICONS_BUILD_DIR:-$repo/build-icons}"
cmake -S "$repo/tools/icons" -B "$build" -G Ninja >/dev/null
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
if [ $# -gt 0 ]; then
    "$build/make_icons" "$repo/res/Toolbar/src" "$repo/res/Toolbar" --sheet "$1"
else
    "$build/make_icons" "$repo/res/Toolbar/src" "$repo/res/Toolbar"
fi
