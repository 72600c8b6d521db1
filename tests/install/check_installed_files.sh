#!/usr/bin/env bash
# check_installed_files.sh <prefix> <libdir> <app id> <build dir>
# The installed tree holds exactly the program, the app library in its private folder, the desktop
# entry, the metainfo and the two icons, all under the app id; the program finds the library
# relative to itself and nothing points back into the build.
set -uo pipefail
prefix=$1 libdir=$2 id=$3 build=$4
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expected=$(printf '%s\n' \
    "bin/zawadio" \
    "$libdir/zawadio/libapp.so" \
    "share/applications/$id.desktop" \
    "share/icons/hicolor/256x256/apps/$id.png" \
    "share/icons/hicolor/scalable/apps/$id.svg" \
    "share/metainfo/$id.metainfo.xml" | sort)
actual=$(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
[ "$actual" = "$expected" ] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$actual"))"

runpath() { readelf -d "$1" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p'; }
relative_libdir=$(realpath -m --relative-to="$prefix/bin" "$prefix/$libdir/zawadio")
[ "$(runpath "$prefix/bin/zawadio")" = "\$ORIGIN/$relative_libdir" ] ||
    fail "bin/zawadio: run path '$(runpath "$prefix/bin/zawadio")', expected '\$ORIGIN/$relative_libdir'"
[ -z "$(runpath "$prefix/$libdir/zawadio/libapp.so")" ] ||
    fail "libapp.so: run path '$(runpath "$prefix/$libdir/zawadio/libapp.so")', expected none"
resolved=$(ldd "$prefix/bin/zawadio" | sed -n 's/^\s*libapp\.so => \(\S*\).*/\1/p')
[ "$(realpath -m "$resolved")" = "$(realpath "$prefix/$libdir/zawadio/libapp.so")" ] ||
    fail "bin/zawadio loads libapp.so from '$resolved'"

desktop="$prefix/share/applications/$id.desktop"
for line in "Exec=zawadio %u" "MimeType=x-scheme-handler/zawadio;" "Icon=$id" "Name=Zawadio" "Name[sw]=Zawadio" "StartupWMClass=Zawadio"; do
    grep -qxF "$line" "$desktop" || fail "$id.desktop has no line '$line'"
done
for key in GenericName Comment; do
    grep -q "^$key=" "$desktop" && grep -q "^$key\[sw\]=" "$desktop" ||
        fail "$id.desktop needs $key in English and Swahili"
done
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
grep -qF "<id>$id</id>" "$metainfo" || fail "metainfo: id is not $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "metainfo: the launchable is not $id.desktop"
for tag in summary caption p li; do
    grep -q "<$tag xml:lang=\"sw\">" "$metainfo" || fail "metainfo: no Swahili <$tag>"
done
file "$prefix/share/icons/hicolor/256x256/apps/$id.png" | grep -q "PNG image data, 256 x 256" ||
    fail "the PNG icon is not 256 x 256"
grep -rlF "$build" "$prefix/share" && fail "files under share/ name the build folder"

[ "$failures" -eq 0 ] && echo "installed files: all checks passed"
exit $((failures > 0))
