#!/usr/bin/env bash
# On a terminal each compile line of a build starts with its place, [i/n]; through a pipe it does
# not. script(1) gives qvhost a terminal, which Wine shows it as a console. Argument: the build
# directory.
set -euo pipefail
build="$1"
stage="$build/stage"
run="$build/wine-run"
work="$(mktemp -d -t qvhost-progress.XXXXXX)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; echo "--- output:"; cat "$work/out.txt" 2>/dev/null || true; exit 1; }

source "$(dirname "$0")/private_host.sh"
make_private_host
qv toolchain "$(winepath -w "$stage/toolkit")" >/dev/null
qv config add Debug >/dev/null
for f in a b c; do printf 'int %s;\n' "$f" > "$work/p/src/$f.c"; qv file add "src/$f.c" >/dev/null; done
printf '  NAME start\n  END\n' > "$work/p/src/s.s"
qv file add src/s.s >/dev/null

for jobs in 1 4; do
  (cd "$work/p" && script -qec "\"$run\" \"$work/host/qvhost.exe\" rebuild -j $jobs" /dev/null) > "$work/out.txt" 2>&1 ||
    fail "-j $jobs: the build failed"
  # The console's own control sequences come between the words; only the text is compared.
  text="$(sed 's/\x1b\[[0-9;?]*[A-Za-z]//g; s/\r//g' "$work/out.txt")"
  for line in "[1/4] Compiling a.c" "[2/4] Compiling b.c" "[3/4] Compiling c.c" "[4/4] Assembling s.s"; do
    grep -qF "$line" <<< "$(tr -s ' ' <<< "$text")" || fail "-j $jobs: no \"$line\""
  done
done
qv rebuild > "$work/out.txt" 2>&1 || fail "the build through a pipe failed"
grep -q "^Compiling a.c" "$work/out.txt" || fail "a compile line through a pipe has a prefix"
echo "PASSED"
