#!/usr/bin/env bash
# Start-up of the program under a virtual X server. With
# PLETHIC_QUIT_AFTER_START the program says on standard output when its window
# was first painted ("window painted") and when its start-up finished ("start-up
# finished": the worksheet named on its command line painted), then closes;
# each line is timed from the process start as it arrives. Measured: the
# first painted window, the median of 5 runs warm and of 5 runs cold, with the
# program's binary and the libraries it loads dropped from the page cache
# before each (only those files, not the whole cache of a shared machine);
# and, when a saved worksheet is given, 5 warm runs opening it from the
# command line: its first painted window and the worksheet shown; and over
# all those runs, the time from the closed window ("window closed") to the end
# of the process. Prints JSON. Run inside xvfb-run by bench/run.sh.
#
#   startup.sh PROGRAM [SHEET QUESTIONS]
set -euo pipefail
app="$1"
sheet="${2:-}"
questions="${3:-0}"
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

# One run: "PAINTED_MS FINISHED_MS QUIT_MS", the first two from the process
# start, the last from the closed window to the process's end (-1 when a line
# never came). Each run's QUIT_MS is also appended to $home/quits.
run_marks() {
    /usr/bin/python3 - "$app" "$@" <<'PY'
import subprocess, sys, time
start = time.perf_counter()
process = subprocess.Popen(sys.argv[1:], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
marks = {}
for line in process.stdout:
    marks.setdefault(line.strip(), (time.perf_counter() - start) * 1000)
process.wait()
ended = (time.perf_counter() - start) * 1000
closed = marks.get("window closed")
quit_ms = round(ended - closed) if closed is not None else -1
print(round(marks.get("window painted", -1)), round(marks.get("start-up finished", -1)), quit_ms)
PY
}

# run_marks, keeping each run's quit time.
run() {
    local line
    line=$(run_marks "$@")
    echo "${line##* }" >>"$home/quits"
    echo "$line"
}

median() { printf '%s\n' "$@" | sort -n | sed -n 3p; }

run_marks >/dev/null || true
warm=() cold=()
for _ in 1 2 3 4 5; do warm+=("$(run | cut -d' ' -f1)"); done
for _ in 1 2 3 4 5; do
    drop_cache
    cold+=("$(run | cut -d' ' -f1)")
done
json="\"warm_ms\": $(median "${warm[@]}"), \"cold_ms\": $(median "${cold[@]}")"
if [ -n "$sheet" ]; then
    run_marks "$sheet" >/dev/null
    painted=() shown=()
    for _ in 1 2 3 4 5; do
        read -r p s _ < <(run "$sheet")
        painted+=("$p")
        shown+=("$s")
    done
    json="$json, \"sheet_questions\": $questions, \"sheet_painted_ms\": $(median "${painted[@]}")"
    json="$json, \"sheet_shown_ms\": $(median "${shown[@]}")"
fi
json="$json, \"quit_ms\": [$(sort -n "$home/quits" | paste -sd, -)]"
echo "{$json}"
