#!/bin/sh
# Installs the build into a scratch DESTDIR and runs the installed programs;
# checks the desktop entry and the metainfo; makes the Debian package and
# checks that it holds the very same files and that lintian finds no error.
# Usage: install_test.sh CMAKE CPACK BUILD_DIR VERSION DESKTOP_ID WINDOW_CLASS
set -eu
cmake=$1 cpack=$2 build=$3 version=$4 id=$5 window_class=$6

for tool in desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps lintian readelf mandoc \
    xmllint; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is missing (scripts/install-deps --tests installs it)"
        exit 77
    fi
done

fail() {
    echo "FAIL: $*"
    exit 1
}

work=$LOTRIX_TEST_DATA_DIR
rm -rf "$work"
mkdir -p "$work"
root=$work/root
DESTDIR=$root "$cmake" --install "$build" --prefix /usr >"$work/install.log"
bin=$root/usr/bin
share=$root/usr/share

# The installed programs run and tell the build's version.
[ "$("$bin/lotrix" --version)" = "lotrix $version" ] || fail "lotrix --version"
[ "$("$bin/lotrix-page" --version)" = "lotrix-page $version" ] || fail "lotrix-page --version"
for program in "$bin/lotrix-page" "$bin/lotrix"; do
    if readelf -d "$program" | grep -q 'NEEDED.*libQt'; then
        fail "$program loads Qt"
    fi
done
# The publishing modes reach the window's program where it was installed:
# its own usage error, not lotrix's.
status=0
"$bin/lotrix" --publish 2>"$work/publish.err" || status=$?
[ "$status" -eq 2 ] && grep -q 'wymaga numeru oferty' "$work/publish.err" ||
    fail "lotrix --publish does not reach the window's program"
# Without the window's program beside it or installed, lotrix says so.
mkdir -p "$work/alone"
cp "$bin/lotrix" "$work/alone/lotrix"
status=0
"$work/alone/lotrix" --publish 2>"$work/alone.err" || status=$?
[ "$status" -eq 2 ] && grep -q 'nie znaleziono programu okna lotrix-window' "$work/alone.err" ||
    fail "lotrix without the window's program does not say so"

# A small project: the snapshot's first two lines, colour and main header
# ("Rower z Łodzi" in Windows-1250).
data=$work/data
mkdir -p "$data"
printf '#7788A6\r\nRower z \243odzi\r\n' >"$data/zapis.dk"
"$bin/lotrix" --page --data-dir "$data" >"$work/page.html" || fail "lotrix --page"
grep -q 'Rower z Łodzi' "$work/page.html" || fail "the page lacks the main header"
"$bin/lotrix-page" --data-dir "$data" >"$work/page-alone.html" || fail "lotrix-page"
cmp -s "$work/page.html" "$work/page-alone.html" || fail "lotrix-page builds another page"

# The desktop entry, the icons and the metainfo are named by the one id.
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -qx "Icon=$id" "$desktop" || fail "the entry's icon is not $id"
grep -qx "StartupWMClass=$window_class" "$desktop" || fail "the entry's window class"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo's launchable"
grep -qx "MimeType=application/x-lotrix-project;" "$desktop" || fail "the entry opens no projects"
mime=$share/mime/packages/$id.xml
xmllint --noout "$mime" || fail "the project type's XML"
grep -q '<mime-type type="application/x-lotrix-project">' "$mime" &&
    grep -q '<glob pattern="\*.lotrix"/>' "$mime" || fail "the project type names no *.lotrix"
for size in 16 32 48 64 96 128 256; do
    icon=$share/icons/hicolor/${size}x$size/apps/$id.png
    [ -f "$icon" ] || fail "no icon of $size pixels"
done
[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
for file in LICENSE README.md copyright changelog.gz; do
    [ -f "$share/doc/lotrix/$file" ] || fail "no $file in share/doc/lotrix"
done
[ -f "$share/man/man1/lotrix.1.gz" ] && [ -e "$share/man/man1/lotrix-page.1.gz" ] ||
    fail "no manual page for both programs"
# Style notes are allowed; warnings and errors are not.
mandoc -Tlint -W warning "$share/man/man1/lotrix.1.gz" || fail "mandoc finds faults in the manual page"

# The package: its name, the same files as the installation, and lintian.
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" ||
    fail "cpack (see $work/cpack.log)"
deb=$work/package/lotrix_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb"
dpkg-deb -x "$deb" "$work/extracted"
(cd "$root" && find . | sort) >"$work/installed.txt"
(cd "$work/extracted" && find . | sort) >"$work/packaged.txt"
diff -u "$work/installed.txt" "$work/packaged.txt" || fail "the package holds other files"
# Byte for byte but for the programs, which the package holds stripped.
diff -r "$root/usr/share" "$work/extracted/usr/share" || fail "the package's data files differ"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "no library dependencies found"
lintian --fail-on error "$deb" || fail "lintian"
echo "installed, run and packaged: $deb"
