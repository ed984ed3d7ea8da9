#!/usr/bin/env bash
# Ctrl+C during a build: qvhost asks the plug-in to stop, ends the running tool, reports
# "Stop by user ." with exit code 1 and leaves a project file that loads. The ended tool's cut
# output is not taken for a broken toolchain. Wine turns the SIGINT of the Unix process into the
# console control event; it goes to qvhost alone, or, as a terminal sends it, to qvhost and the tool
# it runs. Argument: the build directory.
set -euo pipefail
build="$1"
stage="$build/stage"
run="$build/wine-run"
work="$(mktemp -d -t qvhost-ctrl-c.XXXXXX)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED ($target): $*"; echo "--- output:"; cat "$work/out.txt" 2>/dev/null || true; exit 1; }

source "$(dirname "$0")/private_host.sh"
make_private_host
printf 'int quick;\n' > "$work/p/src/quick.c"
# The compiler of slow.c holds its output until it exits, as a tool writing to a pipe does: ended,
# it leaves nothing.
printf '// sim: stall 30000\nint slow;\n' > "$work/p/src/slow.c"
target=setup
qv toolchain "$(winepath -w "$stage/toolkit")" >/dev/null
qv config add Debug >/dev/null
qv file add src/quick.c >/dev/null
qv file add src/slow.c >/dev/null

cd "$work/p"
for target in qvhost group; do
  rm -f "$work/out.txt" Debug/*.o
  # A process group of its own, so that the whole group can be sent the Ctrl+C.
  set -m
  "$run" "$work/host/qvhost.exe" build > "$work/out.txt" 2>&1 &
  pid=$!
  set +m
  for _ in $(seq 1 300); do
    grep -q "Compiling slow.c" "$work/out.txt" && break
    sleep 0.1
  done
  grep -q "Compiling slow.c" "$work/out.txt" || fail "the build did not reach slow.c"
  sleep 0.5  # the compiler of slow.c runs by now
  started=$SECONDS
  if [ "$target" = group ]; then kill -INT -- "-$pid"; else kill -INT "$pid"; fi
  rc=0
  wait "$pid" || rc=$?
  [ "$rc" = 1 ] || fail "exit code $rc, expected 1"
  [ $((SECONDS - started)) -lt 20 ] || fail "the running tool was not ended"
  grep -q "Stop by user \." "$work/out.txt" || fail "no \"Stop by user .\""
  if grep -q "IAR 不正确\|5\.11" "$work/out.txt"; then fail "the stopped tool's output was taken for a broken toolchain"; fi
  grep -q "Compiling quick.c" "$work/out.txt" || fail "quick.c was not compiled first"
  if grep -q "Linking" "$work/out.txt"; then fail "linked after the stop"; fi
  qv config list > "$work/list.txt" || fail "the project does not load after the stop"
  grep -q "Debug" "$work/list.txt" || fail "the project lost its configuration"
done
echo "PASSED"
