#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from a finished build and checks it: lintian's
# verdict, the files it holds, its changelog, its computed dependencies, the
# desktop entry and AppStream metainfo, the man pages, the bash completion,
# and the packaged command line answering from the unpacked tree.
#
# Usage: check-package.sh BUILD_DIR [--with-window]
# Exit status 77 (skipped) when a packaging tool is missing.
set -euo pipefail

build=$(cd "$1" && pwd)
with_window=${2:-}

for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-parsechangelog lintian desktop-file-validate \
  appstreamcli help2man; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is missing (make deps installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack could not build the package"; }
debs=("$work"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  fail "expected one .deb, got: ${debs[*]}"
fi
deb=${debs[0]}
echo "built $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB)"

# Debian's own checks of a package: no error and no warning.
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; fail "lintian"; }

# Every file the package installs, and nothing else.
expected=(
  ./usr/bin/zorvexcalc-cli
  ./usr/share/bash-completion/completions/zorvexcalc-cli
  ./usr/share/doc/zorvexcalc/changelog.gz
  ./usr/share/doc/zorvexcalc/copyright
  ./usr/share/man/man1/zorvexcalc-cli.1.gz
)
if [ "$with_window" = --with-window ]; then
  expected+=(
    ./usr/bin/ZorvexCalc
    ./usr/share/applications/org.zorvexcalc.ZorvexCalc.desktop
    ./usr/share/icons/hicolor/scalable/apps/org.zorvexcalc.ZorvexCalc.svg
    ./usr/share/man/man1/ZorvexCalc.1.gz
    ./usr/share/metainfo/org.zorvexcalc.ZorvexCalc.metainfo.xml
  )
fi
actual=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$actual" = "$wanted" ] || fail "file list differs:
$(diff <(echo "$wanted") <(echo "$actual") || true)"

root=$work/root
dpkg-deb -x "$deb" "$root"

# The changelog's newest entry is this version.
changelog_version=$(dpkg-parsechangelog -l "$root/usr/share/doc/zorvexcalc/changelog.gz" -S Version)
package_version=$(dpkg-deb -f "$deb" Version)
[ "$changelog_version" = "$package_version" ] ||
  fail "the changelog's newest entry is $changelog_version, the package is $package_version"

# dpkg-shlibdeps found the libraries the programs link.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
if [ "$with_window" = --with-window ]; then
  [[ $depends == *libqt6widgets6* ]] || fail "Depends lacks libqt6widgets6: $depends"
fi

if [ "$with_window" = --with-window ]; then
  desktop-file-validate "$root/usr/share/applications/org.zorvexcalc.ZorvexCalc.desktop" ||
    fail "desktop-file-validate"
  appstreamcli validate --no-net \
    "$root/usr/share/metainfo/org.zorvexcalc.ZorvexCalc.metainfo.xml" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log"; fail "appstreamcli validate"; }
  grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/org.zorvexcalc.ZorvexCalc.svg" ||
    fail "the icon is not an SVG drawing"
fi

# The man pages hold the programs' real options.
for page in "$root"/usr/share/man/man1/*.1.gz; do
  gzip -dc "$page" | grep -q '^\.TH ' || fail "$(basename "$page") is not a man page"
done
gzip -dc "$root/usr/share/man/man1/zorvexcalc-cli.1.gz" | grep -q 'microstep\\-accel' ||
  fail "the CLI man page lacks its options"

# The packaged command line answers from the unpacked tree.
cli=$root/usr/bin/zorvexcalc-cli
answer=$(LC_ALL=C "$cli" --format=json --pulse-div=8 --microstep-accel=1000) ||
  fail "zorvexcalc-cli exited with $?"
for expected_value in '"ramp_div": 11' '"amax": 1100' '"EditMicrostepHz_s": "1000.44417195022"'; do
  [[ $answer == *"$expected_value"* ]] || fail "the packaged CLI's answer lacks $expected_value"
done

# The completion offers exactly the options --help lists.
help_options=$(LC_ALL=C "$cli" --help | grep -oE '^  (-h, )?--[a-z0-9-]+' | grep -oE -- '--[a-z0-9-]+' |
  sort -u)
completed=$(bash -c '
  source "$1"
  COMP_WORDS=(zorvexcalc-cli --) COMP_CWORD=1
  _zorvexcalc_cli
  printf "%s\n" "${COMPREPLY[@]}"' _ "$root/usr/share/bash-completion/completions/zorvexcalc-cli" |
  sed 's/=$//' | sort -u)
[ "$help_options" = "$completed" ] || fail "completion and --help differ:
$(diff <(echo "$help_options") <(echo "$completed") || true)"

echo "package check passed"
