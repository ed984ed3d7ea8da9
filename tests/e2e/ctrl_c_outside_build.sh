#!/usr/bin/env bash
# Ctrl+C while a command is busy outside a build's compile loop (here: still reading its project
# file) interrupts it: qvhost says so, exits with code 1 and saves nothing. Wine turns the SIGINT
# of the Unix process into the console control event.
# Argument: the build directory.
set -euo pipefail
build="$1"
stage="$build/stage"
run="$build/wine-run"
work="$(mktemp -d -t qvhost-ctrl-c-outside.XXXXXX)"
writer=""
trap '[ -n "$writer" ] && kill "$writer" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; echo "--- output:"; cat "$work/out.txt" 2>/dev/null || true; exit 1; }

mkdir -p "$work/host/plugins" "$work/host/opt" "$work/p/src"
cp "$stage/qvhost.exe" "$work/host/"
cp "$stage/plugins/Ostrevin.dll" "$work/host/plugins/"
cp "$stage/opt/Halvern.dll" "$work/host/opt/"
cd "$work/p"

# The project file is a pipe whose writer sends a start and then waits: qvhost is reading it
# (its console handler is installed before any command starts).
mkfifo p.qvproj
( exec 3>p.qvproj; printf '<?xml version="1.0" encoding="UTF-8"?>\n' >&3; touch "$work/opened"; exec sleep 60 ) \
  >/dev/null 2>&1 &
writer=$!
"$run" "$work/host/qvhost.exe" config add Release > "$work/out.txt" 2>&1 &
pid=$!
for _ in $(seq 1 300); do
  [ -e "$work/opened" ] && break
  sleep 0.1
done
[ -e "$work/opened" ] || fail "qvhost did not open its project file"
kill -INT "$pid"
rc=0
wait "$pid" || rc=$?
kill "$writer" 2>/dev/null || true
writer=""
[ "$rc" = 1 ] || fail "interrupted while reading: exit code $rc, expected 1"
grep -q "interrupted by Ctrl+C" "$work/out.txt" || fail "no word of the interruption"
[ ! -e p.qvproj.saving ] || fail "a partly saved project file was left behind"
echo "PASSED"
