#!/usr/bin/env bash
# The stage's launcher, build/stage/qvhost: run through a link on PATH from any folder, on a
# project under a non-ASCII path, with the caller's locale left as it is (LC_ALL=C too); the
# plug-in's Chinese texts arrive whole, the exit code and Ctrl+C pass through, and the caller's
# environment keeps its locale. Argument: the build directory.
set -euo pipefail
build="$1"
stage="$build/stage"
samples="$(cd "$(dirname "$0")/../../samples" && pwd)"
work="$(mktemp -d -t qvhost-launcher.XXXXXX)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; echo "--- output:"; cat "$work/out.txt" 2>/dev/null || true; exit 1; }

# A private stage of the same shape (its own preferences), beside a link to the build's prefix.
mkdir -p "$work/b/stage/plugins" "$work/b/stage/opt" "$work/bin"
cp "$stage/qvhost" "$stage/qvhost.exe" "$work/b/stage/"
cp "$stage/plugins/Ostrevin.dll" "$work/b/stage/plugins/"
cp "$stage/opt/Halvern.dll" "$work/b/stage/opt/"
ln -s "$build/wineprefix" "$work/b/wineprefix"
ln -s "$work/b/stage/qvhost" "$work/bin/qvhost"
export PATH="$work/bin:$PATH"
project="$work/工程 ü/blinky"
mkdir -p "$(dirname "$project")"
cp -r "$samples/blinky" "$project"

cd /
unset LC_ALL LANG LC_CTYPE || true
qvhost toolchain "$(WINEPREFIX="$build/wineprefix" winepath -w "$stage/toolkit")" > "$work/out.txt" 2>&1 || fail "toolchain"
cd "$project"
LC_ALL=C qvhost import blinky.ewp > "$work/out.txt" 2>&1 || fail "the import under a non-ASCII path failed"
LC_ALL=C qvhost build > "$work/out.txt" 2>&1 || fail "the build under a non-ASCII path failed"
grep -q "Done: 0 Error" "$work/out.txt" || fail "no Done line"

# The plug-in's own Chinese message, as UTF-8 on a pipe.
cp blinky.ewp other.EWP
rc=0
qvhost import other.EWP > "$work/out.txt" 2>&1 || rc=$?
[ "$rc" = 2 ] || fail "exit code $rc of a refused import, expected 2"
# The English build has the message in English; the project's non-ASCII path still comes through.
if qvhost --version | grep -q "English build"; then
  grep -q "Please choose an .ewp file!" "$work/out.txt" || fail "the plug-in's message did not arrive"
  grep -q "工程 ü" "$work/out.txt" || fail "the project's path did not arrive whole"
else
  grep -q "请选择 .ewp 文件!" "$work/out.txt" || fail "the plug-in's message did not arrive whole"
fi

rc=0
qvhost buidl > "$work/out.txt" 2>&1 || rc=$?
[ "$rc" = 2 ] || fail "exit code $rc of a mistyped command, expected 2"

# The caller's shell keeps its locale: the launcher changes only the Windows program's.
[ -z "${LC_CTYPE:-}" ] || fail "the caller's LC_CTYPE changed"

# Ctrl+C reaches qvhost through the launcher: the build stops, exit code 1.
printf '// sim: sleep 30000\nint slow;\n' > src/slow.c
qvhost file add src/slow.c --group Application > /dev/null || fail "file add"
qvhost build > "$work/out.txt" 2>&1 &
pid=$!
for _ in $(seq 1 300); do
  grep -q "Compiling slow.c" "$work/out.txt" && break
  sleep 0.1
done
grep -q "Compiling slow.c" "$work/out.txt" || fail "the build did not reach slow.c"
kill -INT "$pid"
rc=0
wait "$pid" || rc=$?
[ "$rc" = 1 ] || fail "exit code $rc after Ctrl+C, expected 1"
grep -q "Stop by user \." "$work/out.txt" || fail "no \"Stop by user .\""
echo "PASSED"
