#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

# The program answers every option on the console and ends: --help and
# --version, and an option it does not know with its error. Only a run that
# opens the window needs a display (or a platform chosen in QT_QPA_PLATFORM).
console=false
for argument in "$@"; do
    case "$argument" in
    --) break ;;
    -?*) console=true ;;
    esac
done
if ! $console && [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<'TEXT'
There is no display to show the program's window on.
Start it from a desktop session, or give it a virtual screen:
    xvfb-run -a ./scripts/run.sh            (a window nobody sees, for scripted runs)
    QT_QPA_PLATFORM=offscreen ./scripts/run.sh
TEXT
    exit 2
fi

./scripts/install.sh
./scripts/build.sh plethic-algebra2
exec "${PLETHIC_BUILD_DIR:-build}/Source/plethic-algebra2" "$@"
