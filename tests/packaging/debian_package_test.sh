#!/usr/bin/env bash
# Builds the Debian package of the build tree, checks that it holds what the install layout
# promises and names no page but the project's own, and runs lintian on it: no error may be
# reported.
set -euo pipefail
build=$1
id=$2
page=${3:-}  # the project's own page; none when empty
modules=$4  # the folder of the program's modules, relative to the prefix
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/*.deb)
dpkg-deb -c "$deb" | awk '{print $6}' >"$work/files"
for f in ./usr/bin/numora ./usr/bin/mezura ./usr/share/numora/mezura.dat \
         ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/man/man1/numora.1.gz \
         ./usr/share/doc/numora/copyright ./usr/share/doc/numora/changelog.gz \
         ./usr/$modules/numora_print.so; do
  grep -qx "$f" "$work/files" || { echo "the package lacks $f"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "no computed dependencies"; exit 1; }
# The print module's own libraries are read off it too.
dpkg-deb -f "$deb" Depends | grep -q libqt6printsupport6 ||
  { echo "the print support is not among the dependencies"; exit 1; }
homepage=$(dpkg-deb -f "$deb" Homepage)
[ "$homepage" = "$page" ] || { echo "the package names the page '$homepage', not '$page'"; exit 1; }
status=0
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
exit $status
