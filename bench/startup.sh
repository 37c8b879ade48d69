#!/usr/bin/env bash
# Start-up of the program under a virtual X server, from the process start to
# the end of its start-up with the main window shown (PLETHIC_QUIT_AFTER_START
# closes it then): the median of 5 runs warm, and of 5 runs cold, with the
# program's binary and the libraries it loads dropped from the page cache
# before each (only those files, not the whole cache of a shared machine).
# Prints JSON. Run inside xvfb-run by bench/run.sh.
#
#   startup.sh PROGRAM
set -euo pipefail
app="$1"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
export PLETHIC_QUIT_AFTER_START=1
unset QT_QPA_PLATFORM

files=("$app")
while read -r lib; do files+=("$lib"); done < <(ldd "$app" | awk '/=> \// {print $3}')

drop_cache() {
    /usr/bin/python3 - "${files[@]}" <<'PY'
import os, sys
for path in sys.argv[1:]:
    fd = os.open(path, os.O_RDONLY)
    os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
    os.close(fd)
PY
}

run_ms() {
    local s
    s=$(date +%s%N)
    "$app" >/dev/null 2>&1
    echo $(( ($(date +%s%N) - s) / 1000000 ))
}

"$app" >/dev/null 2>&1 || true
warm=() cold=()
for _ in 1 2 3 4 5; do warm+=("$(run_ms)"); done
for _ in 1 2 3 4 5; do drop_cache; cold+=("$(run_ms)"); done
median() { printf '%s\n' "$@" | sort -n | sed -n 3p; }
echo "{\"warm_ms\": $(median "${warm[@]}"), \"cold_ms\": $(median "${cold[@]}")}"
