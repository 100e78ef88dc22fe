#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR, moves the installed tree elsewhere, and runs
# the programs from there only: they must find their data beside themselves.
set -euo pipefail
build=$1
id=$2  # the application id; $3 is the version
modules=$4  # where the programs look for their modules, relative to bin/
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
mv "$work/stage/usr" "$work/moved"
root="$work/moved"

expect_file() { [ -f "$root/$1" ] || { echo "missing from the install: $1"; exit 1; }; }
for f in bin/numora bin/mezura share/numora/mezura.dat share/numora/help/index.html \
         share/numora/help/mezura.html \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/256x256/apps/$id.png \
         share/icons/hicolor/16x16/apps/$id.png share/mime/packages/$id.xml \
         share/man/man1/numora.1.gz share/man/man1/mezura.1.gz share/doc/numora/copyright \
         share/locale/pt_BR/LC_MESSAGES/numora.mo share/locale/en/LC_MESSAGES/numora.mo; do
  expect_file "$f"
done

# The print module sits where the calculator looks for it, and loads with what it needs.
module="$root/bin/$modules/numora_print.so"
[ -f "$module" ] || { echo "the print module is not in bin/$modules"; exit 1; }
version=$(python3 -c 'import ctypes, sys; print(ctypes.CDLL(sys.argv[1]).numora_print_module_version())' "$module") ||
  { echo "the print module does not load"; exit 1; }
[ "$version" -ge 1 ] || { echo "the print module gives the version $version"; exit 1; }

# The build tree is out of reach: a copy of the programs must not reach back into it.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 0700 "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
cd "$work"
version=$("$root/bin/numora" --version)
[ "$version" = "numora $3" ] || { echo "numora --version printed: $version"; exit 1; }
[ "$("$root/bin/mezura" --version)" = "mezura $3" ] || { echo "mezura --version is wrong"; exit 1; }
out=$("$root/bin/numora" --keys "360 n 0.5 i 100000 PV 0 FV PMT")
[ "$out" = "-599.55" ] || { echo "numora --keys printed: $out"; exit 1; }
out=$("$root/bin/mezura" --check)
case $out in *" 0 problems") ;; *) echo "mezura --check printed: $out"; exit 1 ;; esac
"$root/bin/mezura" --convert 1 mi km | grep -q "1 Milha (mi) equivale a 1.60934 Quilômetro (km)." ||
  { echo "mezura --convert failed"; exit 1; }
# The catalogues are found beside the moved programs: English when the calculator hands it on.
NUMORA_LANGUAGE=2 "$root/bin/mezura" --convert 1 kg/L H2O | grep -q " weighs 1.000 " ||
  { echo "mezura --convert in English failed"; exit 1; }
# Started without a calculator that owns the given window, the converter says so and ends at
# once with status 1.
status=0
said=$(QT_QPA_PLATFORM=offscreen timeout 20 "$root/bin/mezura" 12345 2>&1) || status=$?
[ "$status" = 1 ] || { echo "mezura 12345 ended with status $status"; exit 1; }
case $said in "mezura: 12345 is no window of a running calculator."*) ;;
  *) echo "mezura 12345 said: $said"; exit 1 ;; esac
echo "installed tree at $root runs"
