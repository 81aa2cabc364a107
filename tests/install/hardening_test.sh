#!/usr/bin/env bash
# Checks that programs are hardened as Debian builds its own: a position-
# independent executable, relocations read-only (RELRO) and bound at start
# (BIND_NOW), a stack protector, and fortified C library calls. Each argument
# is a program file, or a Debian package whose programs in usr/bin are checked.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 program-or-package..." >&2; exit 2; }

failed=0
check() {
  local program=$1 name=$2 missing=()
  local header dynamic segments symbols
  header=$(readelf -hW "$program")
  dynamic=$(readelf -dW "$program")
  segments=$(readelf -lW "$program")
  symbols=$(readelf --dyn-syms -W "$program")
  grep -qE '^ +Type: +DYN ' <<<"$header" && grep -qE '\(FLAGS_1\) +Flags:.* PIE( |$)' <<<"$dynamic" ||
    missing+=("PIE")
  grep -qE '^ +GNU_RELRO ' <<<"$segments" || missing+=("RELRO")
  grep -qE '\(BIND_NOW\)|\(FLAGS\) +.* BIND_NOW( |$)|\(FLAGS_1\) +Flags:.* NOW( |$)' <<<"$dynamic" ||
    missing+=("BIND_NOW")
  grep -qE ' __stack_chk_fail(@|$)' <<<"$symbols" || missing+=("stack protector (__stack_chk_fail)")
  grep -qE ' __[a-z0-9_]+_chk(@|$)' <<<"$symbols" || missing+=("fortified calls (__*_chk)")
  if [ ${#missing[@]} -gt 0 ]; then
    local list
    list=$(printf ', no %s' "${missing[@]}")
    echo "FAIL: $name is not hardened: ${list:2}" >&2
    failed=1
  else
    echo "$name: PIE, RELRO, BIND_NOW, stack protector, fortified calls"
  fi
}

for file in "$@"; do
  if [[ "$file" == *.deb ]]; then
    unpacked=$(mktemp -d)
    dpkg-deb -x "$file" "$unpacked"
    programs=("$unpacked"/usr/bin/*)
    [ -f "${programs[0]}" ] || { echo "FAIL: $file has no program in usr/bin" >&2; failed=1; }
    for program in "${programs[@]}"; do
      [ -f "$program" ] && check "$program" "$(basename "$file"): ${program#"$unpacked"/}"
    done
    rm -rf "$unpacked"
  else
    check "$file" "$file"
  fi
done
exit $failed
