#!/usr/bin/env bash
# compdb --clangd on the blinky sample: clangd --check finds no error in any of its C sources.
# Arguments: the build directory and clangd.
set -euo pipefail
build="$1"
clangd="$2"
stage="$build/stage"
samples="$(cd "$(dirname "$0")/../../samples" && pwd)"
run="$build/wine-run"
work="$(mktemp -d -t qvhost-clangd.XXXXXX)"
# A source on drive C: of the prefix, which is no Linux path by its name.
on_c="qvhost-clangd-$$"
trap 'rm -rf "$work" "$build/wineprefix/drive_c/$on_c"' EXIT
fail() { echo "FAILED: $*"; echo "--- output:"; cat "$work/out.txt" 2>/dev/null || true; exit 1; }

mkdir -p "$work/host/plugins" "$work/host/opt"
cp "$stage/qvhost.exe" "$work/host/"
cp "$stage/plugins/Ostrevin.dll" "$work/host/plugins/"
cp "$stage/opt/Halvern.dll" "$work/host/opt/"
cp -r "$samples/blinky" "$work/p"
qv() { (cd "$work/p" && "$run" "$work/host/qvhost.exe" "$@"); }
qv toolchain "$(winepath -w "$stage/toolkit")" >/dev/null
qv import blinky.ewp >/dev/null || fail "the import failed"
qv device STM32F103 --core Cortex-M3 >/dev/null || fail "device"
mkdir -p "$build/wineprefix/drive_c/$on_c"
printf '#include <stdint.h>\n#include "led.h"\nuint32_t extra(void) { return 1u; }\n' > "$build/wineprefix/drive_c/$on_c/extra.c"
qv file add "C:\\$on_c\\extra.c" >/dev/null || fail "file add on C:"
for configuration in Debug Release; do
  qv compdb --clangd --config $configuration > "$work/out.txt" 2>&1 || fail "compdb --clangd"
  grep -q '"-mcpu=cortex-m3"' "$work/p/compile_commands.json" || fail "no -mcpu from the core"
  grep -q '"--target=arm-none-eabi"' "$work/p/compile_commands.json" || fail "no --target"
  grep -q "\"-isystem\", \"$stage/toolkit/ARM/INC\"" "$work/p/compile_commands.json" || fail "the toolkit's headers are no system includes"
  grep -q "\"file\": \"[^\"]*/dosdevices/c:/$on_c/extra.c\"" "$work/p/compile_commands.json" || fail "drive C: not mapped"
  if grep -q 'IDE2\|Z:\|C:\\\|"-On"\|--cpu\|--endian' "$work/p/compile_commands.json"; then fail "IAR options or Wine paths left"; fi
  for source in "$work"/p/src/*.c "$build/wineprefix/dosdevices/c:/$on_c/extra.c"; do
    (cd "$work/p" && "$clangd" --compile-commands-dir="$work/p" --check="$source") > "$work/out.txt" 2>&1 || fail "clangd --check=$source failed"
    grep -q "All checks completed, 0 errors" "$work/out.txt" || fail "clangd found errors in $source"
  done
done
echo "PASSED"
