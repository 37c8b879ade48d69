#!/usr/bin/env bash
# Builds and runs the benchmarks with their peers (GiNaC, Giac, SymPy, KaTeX,
# pdflatex with the exam class and pgfplots) and prints the figures. Not part
# of CI.
#
#   bench/run.sh [--profile] [--jobs N] [--parts LIST]
#
# --profile also records callgrind profiles of both programs into the output
# folder. --jobs N builds with at most N compile jobs (default: ninja's own
# choice), for a machine shared with other builds. --parts runs only the
# parts named (comma-separated, of algebra, typeset, generate, worksheet,
# versions, memory, startup, teacher, sheets; default all). Output:
# build-bench/bench-out/ (JSON of each run, report.txt). GENERATE_CHECK_QUESTIONS
# (default 10000) and GENERATE_REPETITIONS (default 9) set the generation
# check pass's questions a topic and its timed repetitions, for a shorter run.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build="${BENCH_BUILD:-$repo/build-bench}"
out="$build/bench-out"
profile=0
jobs=()
parts=all
while [ $# -gt 0 ]; do
    case "$1" in
    --profile) profile=1 ;;
    --jobs)
        jobs=(-j "$2")
        shift
        ;;
    --jobs=*) jobs=(-j "${1#--jobs=}") ;;
    --parts)
        parts="$2"
        shift
        ;;
    --parts=*) parts="${1#--parts=}" ;;
    *)
        echo "usage: $0 [--profile] [--jobs N] [--parts LIST]" >&2
        exit 2
        ;;
    esac
    shift
done
# Whether a part is to run.
want() { [ "$parts" = all ] || [[ ",$parts," == *",$1,"* ]]; }
started=$(date +%s)
load_at_start=$(cut -d' ' -f1-3 /proc/loadavg)

# Peers and tools, from Debian's packages, installed only when missing.
packages=(libbenchmark-dev libginac-dev libgiac-dev pkg-config python3-sympy valgrind linux-perf
    texlive-latex-base texlive-latex-extra texlive-pictures poppler-utils auto-multiple-choice xvfb xauth chromium)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
katex="$repo/tools/katex/node_modules/katex"
if [ ! -d "$katex" ]; then
    npm ci --no-audit --no-fund --prefix "$repo/tools/katex"
fi

cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLETHIC_BENCH=ON \
    -DPLETHIC_BUILD_TESTS=OFF >/dev/null
ninja -C "$build" ${jobs[@]+"${jobs[@]}"} bench_algebra bench_typeset bench_generate bench_worksheet bench_print_sheet \
    bench_program_memory bench_teacher plethic-algebra2
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen

# The median of five timed runs of a command, in milliseconds.
median_ms() {
    local runs=()
    for _ in 1 2 3 4 5; do
        local s
        s=$(date +%s%N)
        "$@" >/dev/null 2>&1
        runs+=($(( ($(date +%s%N) - s) / 1000000 )))
    done
    printf '%s\n' "${runs[@]}" | sort -n | sed -n 3p
}

reps=(--benchmark_repetitions=9 --benchmark_report_aggregates_only=true --benchmark_min_time=0.1)
if want algebra; then
"$build/bench/bench_algebra" --check-out="$out/checks.tsv" --sympy-cases="$out/cases.tsv" \
    "${reps[@]}" --benchmark_out="$out/algebra.json" --benchmark_out_format=json 2>"$out/algebra-check.txt"
/usr/bin/python3 "$repo/bench/sympy_peer.py" "$out/cases.tsv" 0.5 >"$out/sympy.json"
fi

# Typesetting: our side and KaTeX's each timed from text to finished output
# and as layout alone; each cold round in a fresh process.
if want typeset; then
"$build/bench/bench_typeset" --latex-out="$out/typeset-latex.txt" --png-out="$out/typeset-page1.png" \
    --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/typeset.json" --benchmark_out_format=json
for mode in pdf layout; do
    "$build/bench/bench_typeset" --cold=$mode >"$out/typeset-cold-$mode.json"
done
for mode in html layout; do
    node "$repo/bench/katex_peer.js" "$out/typeset-latex.txt" "$katex" 15 $mode >"$out/katex-$mode.json"
done
# The peer's finished page: KaTeX's markup of every text in one HTML page,
# laid out and printed to PDF by a headless browser, a process timed whole and
# beside the same browser printing an empty page (its start-up).
if command -v chromium >/dev/null; then
    node "$repo/bench/katex_peer.js" "$out/typeset-latex.txt" "$katex" 1 page "$out/katex-page.html" >/dev/null
    printf '<!DOCTYPE html><html><body></body></html>\n' >"$out/katex-empty.html"
    browser=(chromium --headless --no-sandbox --disable-gpu --no-pdf-header-footer)
    page_ms=$(median_ms "${browser[@]}" --print-to-pdf="$out/katex-page.pdf" "file://$out/katex-page.html")
    empty_ms=$(median_ms "${browser[@]}" --print-to-pdf="$out/katex-empty.pdf" "file://$out/katex-empty.html")
    pages=$(pdfinfo "$out/katex-page.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
    printf '{"page_ms": %s, "empty_ms": %s, "pages": %s}\n' "$page_ms" "$empty_ms" "${pages:-0}" \
        >"$out/katex-browser.json"
fi
fi

# Generating sets has no peer: the check pass (equal choices, spread of the
# right letter) and the per-question times go to their own files.
if want generate; then
"$build/bench/bench_generate" --check-questions="${GENERATE_CHECK_QUESTIONS:-10000}" \
    --check-out="$out/generate-check.tsv" --benchmark_repetitions="${GENERATE_REPETITIONS:-9}" \
    --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.2 --benchmark_out="$out/generate.json" --benchmark_out_format=json \
    >"$out/generate.txt"
fi

# Worksheets: 40 questions with graphs and their key to PDF in process, and
# the interactive loop (p50/p95 of each phase in the counters). Process
# against process: bench_print_sheet loads the saved sheet and prints it;
# pdflatex reads the same questions, directions, heading and graphs (pgfplots)
# from an exam-class file, one pass and two. The first pages of both go to
# PNG files side by side.
if want worksheet; then
"$build/bench/bench_worksheet" --latex-out="$out/worksheet.tex"
"$build/bench/bench_worksheet" --sheet-out="$out/worksheet.sheet"
"$build/bench/bench_worksheet" --screen-out="$out/loop-screen.png"
"$build/bench/bench_worksheet" --benchmark_out="$out/worksheet.json" --benchmark_out_format=json \
    | tee "$out/worksheet.txt"
ours_ms=$(median_ms "$build/bench/bench_print_sheet" "$out/worksheet.sheet" "$out/worksheet-ours.pdf")
"$build/bench/bench_print_sheet" "$out/worksheet.sheet" "$out/worksheet-ours.pdf"
pass() { (cd "$out" && pdflatex -interaction=nonstopmode worksheet.tex); }
two() { pass && pass; }
one_ms=$(median_ms pass)
two_ms=$(median_ms two)
echo "{\"ours_ms\": $ours_ms}" >"$out/worksheet-process.json"
echo "{\"one_pass_ms\": $one_ms, \"two_pass_ms\": $two_ms}" >"$out/pdflatex.json"
for side in ours latex; do
    pdf="$out/worksheet-ours.pdf"
    [ $side = latex ] && pdf="$out/worksheet.pdf"
    pdftoppm -r 60 -png -singlefile -f 1 -l 1 "$pdf" "$out/worksheet-$side-first"
    pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
    pdftoppm -r 60 -png -singlefile -f "$pages" -l "$pages" "$pdf" "$out/worksheet-$side-last"
done
fi

# Versions: 30 scrambled versions of 20 multiple-choice questions with their
# keys into one PDF by the print command's path (a process: load the sheet,
# print), against auto-multiple-choice on the same questions: "prepare --mode
# s" (the 30 copies and one solution) and "--mode k" (the key of every copy).
# The sheet is also what the teacher part prints through the window's command.
"$build/bench/bench_worksheet" --versions-sheet-out="$out/versions.sheet"
if want versions; then
"$build/bench/bench_worksheet" --amc-out="$out/versions-amc.tex"
versions_ms=$(median_ms "$build/bench/bench_print_sheet" "$out/versions.sheet" "$out/versions-ours.pdf" 30)
"$build/bench/bench_print_sheet" "$out/versions.sheet" "$out/versions-ours.pdf" 30
amc() {
    rm -rf "$out/amc-data" && mkdir -p "$out/amc-data"
    auto-multiple-choice prepare --mode "$1" --prefix "$out/" --data "$out/amc-data" \
        --out-sujet "$out/versions-amc-subject.pdf" --out-corrige "$out/versions-amc-$1.pdf" \
        "$out/versions-amc.tex"
}
amc_s_ms=$(median_ms amc s)
amc_k_ms=$(median_ms amc k)
amc s >/dev/null 2>&1
amc k >/dev/null 2>&1
pages() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ {print $2}'; }
echo "{\"questions\": 20, \"ours_ms\": $versions_ms, \"ours_pages\": $(pages "$out/versions-ours.pdf")," \
    "\"amc_s_ms\": $amc_s_ms, \"amc_k_ms\": $amc_k_ms, \"amc_subject_pages\": $(pages "$out/versions-amc-subject.pdf")," \
    "\"amc_key_pages\": $(pages "$out/versions-amc-k.pdf")}" >"$out/versions.json"
fi

# Memory: the peak resident set of generating and printing 6,600 questions,
# in the program's own process (its main window: sets of 30 added from the
# topic list on the pool, one undo step each, then "Print to PDF..."), and
# beside it the same work without window, pool or undo history.
if want memory; then
"$build/bench/bench_program_memory" --questions=6600 --pdf-out="$out/memory-program.pdf" \
    >"$out/memory-program.json"
"$build/bench/bench_worksheet" --memory-questions=6600 >"$out/memory.json"
fi

# Start-up to the first painted window, warm and cold, and opening a saved
# sheet of 660 questions from the command line, under a virtual X server;
# and every run's quitting, from the closed window to the process's end.
if want startup; then
"$build/bench/bench_worksheet" --large-sheet-out="$out/large-660.ov-zt"
xvfb-run -a "$repo/bench/startup.sh" "$build/Source/plethic-algebra2" "$out/large-660.ov-zt" 660 \
    >"$out/startup.json"
fi

# The teacher's waits in the program's own window (bench_teacher): sets of 30
# of the ten slowest topics added through the options dialog on a sheet of
# 1,000 questions and undone, three rounds; Print to PDF of that sheet; saving
# and opening it; the 30 versions of the versions sheet through the print
# command (it keeps the sheet aside and reloads it); quitting. Under a virtual
# X server when one can be started, offscreen otherwise.
if want teacher; then
    display=()
    if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
        display=(xvfb-run -a)
    fi
    env -u QT_QPA_PLATFORM ${display[@]+"${display[@]}"} /usr/bin/python3 "$repo/bench/teacher.py" \
        "$build/bench/bench_teacher" --questions="${TEACHER_QUESTIONS:-1000}" --rounds="${TEACHER_ROUNDS:-3}" \
        --versions-sheet="$out/versions.sheet" --pdf-out="$out/teacher-sheet.pdf" >"$out/teacher.json"
fi

# Opening, undoing and redoing large scrambled sheets in the program's window
# (bench_scrambled_sheet: one JSON line a size), where this tree has it.
# (grep reads the whole list: with -q it would stop at the match, and under
# pipefail ninja's broken pipe would make the test fail.)
if want sheets && ninja -C "$build" -t targets all 2>/dev/null | grep '^bench_scrambled_sheet:' >/dev/null; then
    ninja -C "$build" ${jobs[@]+"${jobs[@]}"} bench_scrambled_sheet
    "$build/bench/bench_scrambled_sheet" --questions=1000,2000,5000 --out="$out/scrambled" >"$out/scrambled-sheet.jsonl"
fi

{
    echo "Date: $(date -u '+%Y-%m-%d %H:%M UTC'); machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
    echo "Commit: $(git -C "$repo" rev-parse --short HEAD 2>/dev/null || echo unknown); run took" \
        "$(( ($(date +%s) - started) / 60 )) minutes; load average at the start $load_at_start," \
        "at the end $(cut -d' ' -f1-3 /proc/loadavg)"
    echo "Generation: check pass ${GENERATE_CHECK_QUESTIONS:-10000} questions a topic," \
        "timing ${GENERATE_REPETITIONS:-9} repetitions"
    echo
    /usr/bin/python3 "$repo/bench/report.py" "$out"
} | tee "$out/report.txt"

if [ "$profile" = 1 ]; then
    valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.algebra" \
        "$build/bench/bench_algebra" --benchmark_filter='^ours/' --benchmark_min_time=0.05 >/dev/null 2>&1
    valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.typeset" \
        "$build/bench/bench_typeset" --benchmark_min_time=0.05 >/dev/null 2>&1
    for p in algebra typeset; do
        callgrind_annotate --inclusive=yes "$out/callgrind.$p" >"$out/profile-$p-full.txt"
        head -80 "$out/profile-$p-full.txt" >"$out/profile-$p.txt"
    done
    echo "Profiles: $out/profile-algebra.txt $out/profile-typeset.txt"
fi
