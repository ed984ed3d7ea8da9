#!/usr/bin/env bash
# Parallel build benchmark: a generated project of SOURCES C files (each including three headers beside it) is
# rebuilt with qvhost for each job count, RUNS times each; the median wall time is shown with the
# speed-up over -j 1. With --baseline EXE the same rebuild by another qvhost.exe (an earlier one,
# which knows no -j) is timed too, as the row "base".
#
# Usage: bench/parallel_build.sh [--sources N] [--jobs "1 2 4 8"] [--runs R] [--baseline EXE] [BUILD_DIR]
# The build directory (default ./build) holds the stage and the wine-run launcher.
set -euo pipefail
sources=300 jobs="1 2 4 8 15" runs=3 baseline=""
while [ $# -gt 0 ]; do
  case "$1" in
    --sources) sources="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --baseline) baseline="$2"; shift 2 ;;
    *) break ;;
  esac
done
build="$(cd "${1:-build}" && pwd)"
stage="$build/stage"
run="$build/wine-run"
export LC_ALL=zh_CN.UTF-8
work="$(mktemp -d -t qvhost-parallel.XXXXXX)"
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT

source "$(dirname "$0")/../tests/e2e/private_host.sh"
make_private_host
if [ -n "$baseline" ]; then cp "$baseline" "$work/host/qvhost-base.exe"; fi
qv toolchain "$(winepath -w "$stage/toolkit" 2>/dev/null)" >/dev/null
qv config add Debug >/dev/null
for h in board clock util; do printf '#pragma once\nint %s_value(void);\n' "$h" > "$work/p/src/$h.h"; done
files=""
for i in $(seq -f "%03g" 0 $((sources - 1))); do
  printf '#include "board.h"\n#include "clock.h"\n#include "util.h"\nint f%s(void) { return board_value(); }\n' "$i" \
    > "$work/p/src/f$i.c"
  files+="      <File Name=\"src\\\\f$i.c\" RelativePath=\"src\\\\f$i.c\" FileType=\"1\" Output=\"f$i.o\"/>\n"
done
# The files go straight into the project file: adding them one command at a time takes longer
# than the benchmark.
python3 - "$work/p/p.qvproj" "$files" <<'PY'
import sys
path, files = sys.argv[1], sys.argv[2].replace("\\n", "\n").replace("\\\\", "\\")
text = open(path, encoding="utf-8").read()
text = text.replace("<Files/>", "<Files>\n" + files + "    </Files>", 1) if "<Files/>" in text else \
       text.replace("</Files>", files + "</Files>", 1)
open(path, "w", encoding="utf-8").write(text)
PY
qv build -j 1 > "$work/first.txt" 2>&1 || { cat "$work/first.txt"; exit 1; }
grep -q "Done: 0 Error(s)" "$work/first.txt" || { echo "the first build failed"; cat "$work/first.txt"; exit 1; }

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
time_rebuild() {  # arguments for the rebuild; prints the median seconds
  for _ in $(seq 1 "$runs"); do
    local start end
    start=$(date +%s.%N)
    qv rebuild "$@" > "$work/out.txt" 2>&1 || { cat "$work/out.txt" >&2; exit 1; }
    end=$(date +%s.%N)
    echo "$end - $start" | bc
  done | median
}

printf "%-8s %-6s %-9s %s\n" sources N "time (s)" speed-up
if [ -n "$baseline" ]; then
  base=$(QV=qvhost-base.exe time_rebuild)
  printf "%-8s %-6s %-9.2f %s\n" "$sources" base "$base" "-"
fi
one=""
for n in $jobs; do
  t=$(time_rebuild -j "$n")
  [ -z "$one" ] && one=$t
  printf "%-8s %-6s %-9.2f %.2fx\n" "$sources" "$n" "$t" "$(echo "$one / $t" | bc -l)"
done
