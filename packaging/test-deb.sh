#!/usr/bin/env bash
# Builds the Debian package, installs it with apt-get as a user would, converts the bundled
# example with the installed talvera-cli, checks what the package put where, and removes the
# package again. Needs root (apt-get). Refuses to run where a talvera package is installed
# already: it would remove that installation at the end.
#
#   packaging/test-deb.sh            # build folder: $TALVERA_BUILD-package (build-package/)
set -euo pipefail
source "$(dirname "$0")/../tools/common.sh"

if [ "$(id -u)" -ne 0 ]; then
  echo "test-deb.sh installs a package and needs root." >&2
  exit 1
fi
if dpkg-query -W -f='${Status}' talvera 2>/dev/null | grep -q "install ok installed"; then
  echo "A talvera package is installed already; test-deb.sh leaves it alone." >&2
  exit 1
fi

install_packages
# A plain build of the programs alone, in a folder of its own: the package must not carry the
# sanitizers of the tested build, nor change the build/ a developer works in.
packaged="$TALVERA_BUILD-package"
build_talvera "$packaged" -DTALVERA_BUILD_TESTS=OFF
work=$(mktemp -d "${TMPDIR:-/tmp}/talvera-deb.XXXXXX")
cleanup() {
  if dpkg-query -W -f='${Status}' talvera 2>/dev/null | grep -q "install ok installed"; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq talvera >/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

(cd "$packaged" && cpack -G DEB -B "$work/package" >/dev/null)
package=$(ls "$work"/package/talvera_*.deb)
echo "Built $(basename "$package")"
(cd "$work/package" && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq ./"$(basename "$package")" >/dev/null)

fail() {
  echo "test-deb.sh: $*" >&2
  exit 1
}
for file in /usr/bin/talvera-cli /usr/bin/talvera /usr/share/talvera/template/startup.tjs \
  /usr/share/talvera/system/hed0.sys /usr/share/applications/talvera.desktop \
  /usr/share/icons/hicolor/scalable/apps/talvera.svg /usr/share/doc/talvera/LICENSE \
  /usr/share/doc/talvera/script-format.md /usr/share/man/man1/talvera-cli.1.gz; do
  [ -e "$file" ] || fail "the package lacks $file"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate /usr/share/applications/talvera.desktop
fi

# The installed programs, away from the build tree and from any user's own template.
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME" "$work/out"
mkdir -p "$work/examples"
cp -r "$TALVERA_ROOT/examples/demo" "$work/examples/demo"
(cd "$work" && /usr/bin/talvera-cli convert examples/demo/story.txt --output out \
  --settings examples/demo/settings.txt --yes >convert.log 2>&1) ||
  { cat "$work/convert.log" >&2; fail "the installed talvera-cli could not convert the example"; }
for file in startup.tjs scenario/first.ks system/Config.tjs scenario/about.ks; do
  [ -s "$work/out/story_kr/$file" ] || fail "the converted example lacks $file"
done
cmp -s /usr/share/talvera/template/startup.tjs "$work/out/story_kr/startup.tjs" ||
  fail "the project was not made from the installed template"
version=$(dpkg-deb --field "$package" Version)
QT_QPA_PLATFORM=offscreen /usr/bin/talvera --version 2>/dev/null | grep -qxF "talvera $version" ||
  fail "the installed form program does not start"
echo "The package installs, converts the example and uninstalls: $(basename "$package")"
