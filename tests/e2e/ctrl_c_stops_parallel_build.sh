#!/usr/bin/env bash
# Ctrl+C during a parallel build: the compiles running ahead end with the one the build waits for,
# the build reports "Stop by user ." with exit code 1 and links nothing, and no object of a source
# whose compile was cut short appears, neither in the configuration's folder nor in a private one.
# Argument: the build directory.
set -euo pipefail
build="$1"
stage="$build/stage"
run="$build/wine-run"
work="$(mktemp -d -t qvhost-ctrl-c-j.XXXXXX)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; echo "--- output:"; cat "$work/out.txt" 2>/dev/null || true; exit 1; }

source "$(dirname "$0")/private_host.sh"
make_private_host
tag="stopj$$"
printf 'int quick;\n' > "$work/p/src/quick.c"
for i in 1 2 3; do printf '// sim: sleep 30000\nint slow;\n' > "$work/p/src/${tag}_$i.c"; done
qv toolchain "$(winepath -w "$stage/toolkit")" >/dev/null
qv config add Debug >/dev/null
for f in quick ${tag}_1 ${tag}_2 ${tag}_3; do qv file add "src/$f.c" >/dev/null; done

cd "$work/p"
"$run" "$work/host/qvhost.exe" build -j 4 > "$work/out.txt" 2>&1 &
pid=$!
for _ in $(seq 1 300); do
  grep -q "Compiling ${tag}_1.c" "$work/out.txt" && break
  sleep 0.1
done
grep -q "Compiling ${tag}_1.c" "$work/out.txt" || fail "the build did not reach ${tag}_1.c"
sleep 1  # every compile has started by now
started=$SECONDS
kill -INT "$pid"
rc=0
wait "$pid" || rc=$?
[ "$rc" = 1 ] || fail "exit code $rc, expected 1"
[ $((SECONDS - started)) -lt 20 ] || fail "the running compiles were not ended"
grep -q "Stop by user \." "$work/out.txt" || fail "no \"Stop by user .\""
if grep -q "Compiling ${tag}_2.c" "$work/out.txt"; then fail "the build went on after the stop"; fi
if grep -q "Linking" "$work/out.txt"; then fail "linked after the stop"; fi
[ -f "$work/p/Debug/quick.o" ] || fail "quick.c, compiled before the stop, has no object"
if ls "$work/p/Debug/${tag}_"* >/dev/null 2>&1; then fail "an object of a stopped compile is in Debug"; fi
prefix="$(grep '^export WINEPREFIX=' "$run" | sed 's/^export WINEPREFIX="\(.*\)"$/\1/')"
left="$(find "$prefix/drive_c" -path '*qvhost-prerun-*' -name "${tag}_*" 2>/dev/null || true)"
[ -z "$left" ] || fail "outputs of stopped compiles stayed: $left"
if pgrep -f "${tag}_" >/dev/null; then fail "a compile outlived the build"; fi
qv config list > "$work/list.txt" || fail "the project does not load after the stop"
echo "PASSED"
