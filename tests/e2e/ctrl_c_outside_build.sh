#!/usr/bin/env bash
# Ctrl+C while a command is busy outside a build's compile loop interrupts it: qvhost says so,
# exits with code 1, and leaves nothing a later run takes for done. Wine turns the SIGINT of the
# Unix process into the console control event.
# Arguments: the build directory and the case:
#   reading   still reading its project file (config add): nothing is saved
#   import    converting the .ewp: no project file, no configuration folder
#   end       at the very end of a build (its last line written, its project not yet or just
#             being saved): a later build after a header change compiles every source again
#   save      while the project is being saved after a build: the save is completed first, the
#             project holds the build's records, and qvhost says the project was saved
#   many      importing 1500 configurations, at three moments (while it makes their folders, when
#             all are made, while it saves): none of the folders it made stays without a project
#   start     in the first milliseconds of a run, before the plug-in is loaded: never exit code 0
#             unless the command was done
set -euo pipefail
build="$1"
case_name="$2"
stage="$build/stage"
samples="$(cd "$(dirname "$0")/../../samples" && pwd)"
run="$build/wine-run"
work="$(mktemp -d -t qvhost-ctrl-c-outside.XXXXXX)"
writer=""
trap '[ -n "$writer" ] && kill "$writer" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAILED ($case_name): $*"; echo "--- output:"; cat "$work/out.txt" 2>/dev/null || true; exit 1; }

mkdir -p "$work/host/plugins" "$work/host/opt" "$work/p/src"
cp "$stage/qvhost.exe" "$work/host/"
cp "$stage/plugins/Ostrevin.dll" "$work/host/plugins/"
cp "$stage/opt/Halvern.dll" "$work/host/opt/"
qv() { (cd "$work/p" && "$run" "$work/host/qvhost.exe" "$@"); }
cd "$work/p"

# Runs qvhost with the arguments while FILE is a pipe whose writer sends a start and then waits:
# qvhost is reading it (its console handler is installed before any command starts) when the
# Ctrl+C comes. Sets rc.
interrupt_while_reading() {
  local file="$1"; shift
  mkfifo "$file"
  ( exec 3>"$file"; printf '<?xml version="1.0" encoding="UTF-8"?>\n' >&3; touch "$work/opened"; exec sleep 60 ) \
    >/dev/null 2>&1 &
  writer=$!
  "$run" "$work/host/qvhost.exe" "$@" > "$work/out.txt" 2>&1 &
  local pid=$!
  for _ in $(seq 1 300); do
    [ -e "$work/opened" ] && break
    sleep 0.1
  done
  [ -e "$work/opened" ] || fail "qvhost did not open $file"
  kill -INT "$pid"
  rc=0
  wait "$pid" || rc=$?
  kill "$writer" 2>/dev/null || true
  writer=""
}

# A project of two sources and 100000 headers, imported: its build is short, the saving of its
# project is not.
make_large_project() {
  awk '/^  <group>/ { exit } { print }' "$samples/blinky/blinky.ewp" > p.ewp
  awk 'BEGIN { print "  <group>\n    <name>Many</name>"
               printf "    <file>\n      <name>$PROJ_DIR$\\src\\a.c</name>\n    </file>\n"
               printf "    <file>\n      <name>$PROJ_DIR$\\src\\b.c</name>\n    </file>\n"
               for (i = 0; i < 100000; i++) printf "    <file>\n      <name>$PROJ_DIR$\\inc\\h%d.h</name>\n    </file>\n", i
               print "  </group>\n</project>" }' >> p.ewp
  printf '#define ONE 1\n' > src/one.h
  printf '#include "one.h"\nint a;\n' > src/a.c
  printf '#include "one.h"\nint b;\n' > src/b.c
  qv toolchain "$(winepath -w "$stage/toolkit")" >/dev/null
  qv import p.ewp >/dev/null || fail "the import failed"
}

# Rebuilds and sends the Ctrl+C as soon as the shell command $1 succeeds; as that may come too
# late, when qvhost has ended, it tries up to 8 builds. Leaves the output in out.txt.
interrupt_rebuild_when() {
  local moment="$1"
  for attempt in $(seq 1 8); do
    "$run" "$work/host/qvhost.exe" rebuild > "$work/out.txt" 2>&1 &
    local pid=$!
    local seen=""
    for _ in $(seq 1 6000); do
      if eval "$moment"; then seen=yes; break; fi
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.002
    done
    [ -n "$seen" ] && kill -INT "$pid" 2>/dev/null
    rc=0
    wait "$pid" || rc=$?
    grep -q "Done: 0 Error" "$work/out.txt" || fail "the build did not end well"
    [ "$rc" = 0 ] && continue
    [ "$rc" = 1 ] || fail "exit code $rc, expected 1"
    return 0
  done
  fail "no Ctrl+C reached qvhost in time in 8 builds"
}

# Whatever was saved or not, the objects of the interrupted build are not taken for up to date
# with a header that changed since.
expect_header_change_compiles_both() {
  printf '#define ONE 2\n' > src/one.h
  touch -d '+5 seconds' src/one.h
  qv build > "$work/out.txt" 2>&1 || fail "the build after the interruption failed"
  grep -q "Compiling a.c" "$work/out.txt" && grep -q "Compiling b.c" "$work/out.txt" ||
    fail "a source was taken for up to date after the header changed"
}

case "$case_name" in
reading)
  interrupt_while_reading p.qvproj config add Release
  [ "$rc" = 1 ] || fail "interrupted while reading: exit code $rc, expected 1"
  grep -q "interrupted by Ctrl+C" "$work/out.txt" || fail "no word of the interruption"
  [ ! -e p.qvproj.saving ] || fail "a partly saved project file was left behind"
  ;;
import)
  # Two configurations and 200000 files: the configuration folders exist long before the files
  # are converted and the project is saved.
  awk '/^  <group>/ { exit } { print }' "$samples/blinky/blinky.ewp" > p.ewp
  awk 'BEGIN { print "  <group>\n    <name>Many</name>"
               for (i = 0; i < 200000; i++) printf "    <file>\n      <name>$PROJ_DIR$\\src\\f%d.c</name>\n    </file>\n", i
               print "  </group>\n</project>" }' >> p.ewp
  "$run" "$work/host/qvhost.exe" import p.ewp > "$work/out.txt" 2>&1 &
  pid=$!
  for _ in $(seq 1 6000); do
    [ -d Debug ] && break
    sleep 0.01
  done
  [ -d Debug ] || fail "the import made no configuration folder"
  kill -INT "$pid"
  rc=0
  wait "$pid" || rc=$?
  [ "$rc" = 1 ] || fail "interrupted import: exit code $rc, expected 1"
  grep -q "interrupted by Ctrl+C" "$work/out.txt" || fail "no word of the interruption"
  [ ! -e p.qvproj ] && [ ! -e p.qvproj.saving ] || fail "an interrupted import wrote a project file"
  [ ! -e Debug ] && [ ! -e Release ] || fail "an interrupted import left its configuration folders"
  ;;
end)
  make_large_project
  interrupt_rebuild_when 'grep -q "Done: 0 Error" "$work/out.txt"'
  grep -q "interrupted by Ctrl+C\|the build was stopped" "$work/out.txt" || fail "no word of the interruption"
  [ ! -e p.qvproj.saving ] || fail "a partly saved project file was left behind"
  expect_header_change_compiles_both
  ;;
save)
  make_large_project
  interrupt_rebuild_when '[ -e p.qvproj.saving ]'
  grep -q "interrupted by Ctrl+C" "$work/out.txt" || fail "no word of the interruption"
  [ ! -e p.qvproj.saving ] || fail "a partly saved project file was left behind"
  # The save that had begun was completed: the project loads and holds this build's records.
  grep -q "p.qvproj was saved" "$work/out.txt" || fail "no word that the project was saved"
  qv deps src/a.c > "$work/deps.txt" || fail "the project does not load after the interruption"
  grep -q "one.h" "$work/deps.txt" || fail "the records of the build were not saved"
  expect_header_change_compiles_both
  ;;
many)
  # blinky's Debug configuration 1500 times, under other names, and its groups without exclusions.
  awk '/^  <configuration>/ { inside = 1 } inside { block = block $0 "\n" } /^  <\/configuration>/ { exit }
       END { printf "%s", block > "block.txt" }' "$samples/blinky/blinky.ewp"
  awk '/^  <configuration>/ { exit } { print }' "$samples/blinky/blinky.ewp" > p.ewp
  awk 'NR == FNR { block = block $0 "\n"; next }
       END { for (i = 0; i < 1500; i++) { b = block; sub("<name>Debug</name>", "<name>C" i "</name>", b); printf "%s", b } }' \
      block.txt /dev/null >> p.ewp
  awk '/^  <group>/ { on = 1 } on' "$samples/blinky/blinky.ewp" | sed '/<excluded>/,/<\/excluded>/d' >> p.ewp
  rm block.txt
  for moment in '[ -d C700 ]' '[ -d C1499 ]' '[ -e p.qvproj.saving ]'; do
    rm -rf C[0-9]* p.qvproj
    "$run" "$work/host/qvhost.exe" import p.ewp > "$work/out.txt" 2>&1 &
    pid=$!
    for _ in $(seq 1 30000); do
      eval "$moment" && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.002
    done
    kill -INT "$pid" 2>/dev/null || true
    rc=0
    wait "$pid" || rc=$?
    echo "$moment: exit code $rc, $(find . -maxdepth 1 -type d -name 'C[0-9]*' | wc -l) folders"
    if [ -e p.qvproj ]; then
      # The Ctrl+C came after the project was saved: the folders belong to it.
      [ "$rc" = 0 ] || grep -q "p.qvproj was saved" "$work/out.txt" || fail "$moment: saved, but not said so"
      continue
    fi
    [ "$rc" = 1 ] || fail "$moment: interrupted import, exit code $rc, expected 1"
    left=$(find . -maxdepth 1 -type d -name 'C[0-9]*' | wc -l)
    [ "$left" = 0 ] || fail "$moment: the interrupted import left $left configuration folders"
    [ ! -e p.qvproj.saving ] && [ ! -e p.qvproj.lock ] || fail "$moment: the interrupted import left a file behind"
  done
  ;;
start)
  printf '<?xml version="1.0" encoding="UTF-8"?>\n<QuorvaneHostProject version="1">\n  <QuorvaneProject><Configurations/><Files/></QuorvaneProject>\n</QuorvaneHostProject>\n' > p.qvproj
  qv config add Debug > /dev/null || fail "config add"
  for delay in 0 0.005 0.01 0.02 0.03 0.04 0.05 0.06 0.07 0.08 0.09 0.1 0.12 0.15 0.2 0.3; do
    "$run" "$work/host/qvhost.exe" config list > "$work/out.txt" 2>&1 &
    pid=$!
    sleep "$delay"
    kill -INT "$pid" 2>/dev/null || true
    # A run that hangs fails here instead of holding the suite until its timeout.
    for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
      kill -9 "$pid" 2>/dev/null || true
      fail "after ${delay}s: qvhost had not ended 30 s after the Ctrl+C"
    fi
    rc=0
    wait "$pid" || rc=$?
    if [ "$rc" = 0 ]; then
      grep -q "^\* Debug" "$work/out.txt" || fail "after ${delay}s: exit code 0, and the command was not done"
    fi
  done
  ;;
*)
  fail "unknown case"
  ;;
esac
echo "PASSED"
