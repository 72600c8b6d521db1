#!/usr/bin/env bash
# Reads the resources back from the built zawadio.exe: the application icon under id 101, the
# manifest (per-monitor DPI awareness v2, the invoking user's execution level, Windows 10 and
# later) and the version block (1.0.2+3, numeric 1.0.2.3, US English, code page 1252).
set -uo pipefail
exe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0
check() {
    local what=$1
    shift
    if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL $what"; fi
}

# The icon group 101, with pictures from 16 to 256 pixels.
wrestool -x --type=14 --name=101 "$exe" >"$work/icon.ico" 2>/dev/null
check "icon group 101" test -s "$work/icon.ico"
sizes=$(icotool -l "$work/icon.ico" 2>/dev/null | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | tr '\n' ' ')
check "icon sizes 16 to 256 (got: $sizes)" test "$sizes" = "16 24 32 48 64 256 "

# The manifest.
manifest=$(wrestool -x --raw --type=24 --name=1 "$exe" 2>/dev/null)
contains() { grep -qF -- "$2" <<<"$1"; }
check "manifest: per-monitor DPI awareness v2" contains "$manifest" '>PerMonitorV2</dpiAwareness>'
check "manifest: execution level asInvoker" contains "$manifest" 'requestedExecutionLevel level="asInvoker"'
check "manifest: Windows 10 and later" contains "$manifest" 'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"'

# The version block: its strings (UTF-16) and its fixed part.
wrestool -x --raw --type=16 --name=1 "$exe" >"$work/version.bin" 2>/dev/null
strings_block=$(iconv -c -f UTF-16LE -t UTF-8 "$work/version.bin" 2>/dev/null | tr '\0' '\n' | grep -v '^$')
# Each key comes after its length fields (read here as stray characters), its value on the next line.
value() { grep -A1 -E "(^|[^A-Za-z])$1\$" <<<"$strings_block" | sed -n 2p; }
for pair in "FileDescription=Zawadio" "ProductName=Zawadio" "InternalName=zawadio" \
    "OriginalFilename=zawadio.exe" "FileVersion=1.0.2+3" "ProductVersion=1.0.2+3"; do
    key=${pair%%=*} expected=${pair#*=}
    got=$(value "$key")
    check "version block: $key is '$got', expected '$expected'" test "$got" = "$expected"
done
check "version block: strings for US English, code page 1252" grep -qi -E '(^|[^0-9a-z])040904e4$' <<<"$strings_block"
# VS_FIXEDFILEINFO: the signature, then the structure version, then FileVersion and
# ProductVersion as (major << 16 | minor, build << 16 | revision): 1.0.2.3 and 1.0.2.3.
hex=$(xxd -p "$work/version.bin" | tr -d '\n')
fixed=${hex#*bd04effe}
check "version block: numeric file and product version 1.0.2.3" \
    test "${fixed:8:32}" = "00000100030002000000010003000200"
# The translation: US English (0x0409), code page 1252 (0x04e4).
check "version block: translation 0409 / 1252" \
    grep -q "^\(0000\)*0904e404" <<<"${hex#*5400720061006e0073006c006100740069006f006e00}"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
