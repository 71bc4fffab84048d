#!/usr/bin/env bash
# scripts/setup against stand-ins for id, sudo, dpkg-query and apt-get: it installs only the missing
# packages, as root directly and otherwise through sudo, and apt-get never stops to ask a question even
# when sudo clears the caller's environment (as Debian's sudo does by default).
set -euo pipefail
setup=$(cd "$(dirname "$0")/../.." && pwd)/scripts/setup
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fake() {  # fake NAME BODY: a command of that name in the stand-in folder
    printf '#!/bin/bash\n%s\n' "$2" > "$work/bin/$1"
    chmod +x "$work/bin/$1"
}

failures=0
check() {  # check WHY EXPECTED ACTUAL
    if [ "$2" != "$3" ]; then
        printf 'FAIL %s\n  expected: %s\n  actual:   %s\n' "$1" "$2" "$3"
        failures=$((failures + 1))
    fi
}

# Each case: why; the user id; the packages the machine lacks; what apt-get must be asked to do.
cases=(
  "nothing missing: apt-get is not run|0||"
  "as root: only the missing packages|0|cmake g++|apt-get update by uid 0 frontend noninteractive;apt-get install g++ cmake by uid 0 frontend noninteractive"
  "with sudo: apt-get runs as root and asks nothing|1000|cmake|apt-get update by uid 0 frontend noninteractive;apt-get install cmake by uid 0 frontend noninteractive"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r why uid missing expected <<< "$entry"
    rm -rf "$work/bin" && mkdir -p "$work/bin"
    : > "$work/log"
    fake id "[ \"\$1\" = -u ] && echo \"\${FAKE_UID}\""
    fake sudo "exec env -i PATH=\"\$PATH\" FAKE_UID=0 LOG=\"\$LOG\" \"\$@\""
    fake dpkg-query "for p in \$MISSING; do [ \"\${@: -1}\" = \"\$p\" ] && exit 1; done; echo -n 'install ok installed'"
    fake apt-get "args=(\$(printf '%s\n' \"\$@\" | grep -v '^-')); echo \"apt-get \${args[*]} by uid \$FAKE_UID frontend \${DEBIAN_FRONTEND:-unset}\" >> \"\$LOG\""
    PATH="$work/bin:$PATH" FAKE_UID=$uid MISSING=$missing LOG="$work/log" bash "$setup" \
        || check "$why: exit status" 0 $?
    check "$why" "$expected" "$(paste -sd';' "$work/log")"
done
[ "$failures" -eq 0 ]
