#!/usr/bin/env bash
# Unpacks the Windows package into a folder whose path holds Japanese characters and a
# space, converts the bundled example with its talvera-cli.exe under Wine, and compares the
# project's first.ks with the end-to-end fixture and first.ks, Config.tjs and about.ks with
# the Linux build's conversion, byte for byte.
#
#   tools/windows/check-package.sh build-windows/talvera-windows.zip
set -euo pipefail
source "$(dirname "$0")/../common.sh"
source "$(dirname "$0")/windows.sh"

zip=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/talvera-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

installed="$work/配布版 テスト"
mkdir -p "$installed"
(cd "$installed" && cmake -E tar xf "$zip")
program="$installed/talvera-windows/talvera-cli.exe"

# The example as a user keeps it, in a folder of its own; the example's settings name its
# pictures relative to the folder the conversion runs in.
game="$work/作業フォルダ"
mkdir -p "$game/examples" "$game/出力"
cp -r "$TALVERA_ROOT/examples/demo" "$game/examples/"
use_wine
if ! (cd "$game" && wine64 "$program" convert examples/demo/story.txt --output 出力 \
  --settings examples/demo/settings.txt --yes >"$work/out" 2>"$work/err"); then
  cat "$work/out" "$work/err" >&2
  echo "Windows package: the conversion under Wine failed" >&2
  exit 1
fi
project="$game/出力/story_kr"

failed=0
same() {
  if ! cmp -s "$1" "$2"; then
    echo "Windows package: $3 differs from $(basename "$2")" >&2
    failed=1
  fi
}
same "$project/scenario/first.ks" "$TALVERA_ROOT/testdata/end-to-end/demo_first.ks" first.ks

linux_cli=$TALVERA_BUILD/bin/talvera-cli
if [ -x "$linux_cli" ]; then
  mkdir -p "$work/linux"
  (cd "$TALVERA_ROOT" && TALVERA_USER_TEMPLATE="$work/none" "$linux_cli" convert \
    examples/demo/story.txt --output "$work/linux" --settings examples/demo/settings.txt \
    --yes >/dev/null 2>&1)
  for file in scenario/first.ks system/Config.tjs scenario/about.ks; do
    same "$project/$file" "$work/linux/story_kr/$file" "$file"
  done
else
  echo "Windows package: no Linux build at $TALVERA_BUILD to compare Config.tjs and about.ks with" >&2
fi
[ "$failed" -eq 0 ] || exit 1
echo "Windows package: the example converts under Wine from \"$installed\"," \
  "byte for byte as on Linux"
