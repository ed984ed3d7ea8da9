#!/usr/bin/env bash
# qvhost settings without a display fails at once with a clear reason and exit code 1, and leaves
# the project file as it was. (A Windows test cannot take DISPLAY away from a process it starts
# under Wine, so this one runs from a shell.)
# Argument: the build directory.
set -euo pipefail
build="$1"
stage="$build/stage"
run="$build/wine-run"
work="$(mktemp -d -t qvhost-settings-nodisplay.XXXXXX)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; echo "--- output:"; cat "$work/out.txt" 2>/dev/null || true; exit 1; }

mkdir -p "$work/host/plugins" "$work/host/opt" "$work/p"
cp "$stage/qvhost.exe" "$work/host/"
cp "$stage/plugins/Ostrevin.dll" "$work/host/plugins/"
cp "$stage/opt/Halvern.dll" "$work/host/opt/"
cd "$work/p"
printf '<?xml version="1.0" encoding="UTF-8"?>\n<QuorvaneHostProject version="1">\n  <QuorvaneProject><Configurations/><Files/></QuorvaneProject>\n</QuorvaneHostProject>\n' > p.qvproj
"$run" "$work/host/qvhost.exe" config add Debug > "$work/out.txt" 2>&1 || fail "config add"
cp p.qvproj "$work/before.qvproj"

for args in "settings" "settings --group Nope"; do
  rc=0
  start=$(date +%s)
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$run" "$work/host/qvhost.exe" $args > "$work/out.txt" 2>&1 || rc=$?
  took=$(( $(date +%s) - start ))
  [ "$rc" = 1 ] || fail "$args: exit code $rc, expected 1"
  [ "$took" -lt 20 ] || fail "$args: took $took s"
  grep -q "settings needs a display" "$work/out.txt" || fail "$args: no reason given"
  cmp -s p.qvproj "$work/before.qvproj" || fail "$args: the project file changed"
  [ ! -e p.qvproj.lock ] || fail "$args: a lock was left"
done
echo "PASSED"
