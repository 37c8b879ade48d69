#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install.sh
./scripts/build.sh
exe=${PLETHIC_BUILD_DIR:-build}/Source/plethic-algebra2
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # No screen attached: run on a virtual one.
    exec xvfb-run -a "$exe" "$@"
fi
exec "$exe" "$@"
