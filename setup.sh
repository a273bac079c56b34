#!/usr/bin/env bash
# Installs what Talvera needs, builds it, and converts the bundled example into a fresh
# folder. Run it from anywhere; it prints where the project went.
set -euo pipefail
source "$(dirname "$0")/tools/common.sh"

install_packages
build_talvera "$TALVERA_BUILD"

output=$(mktemp -d "${TMPDIR:-/tmp}/talvera-example.XXXXXX")
cd "$TALVERA_ROOT"
"$TALVERA_BUILD/bin/talvera-cli" convert examples/demo/story.txt --output "$output" \
  --settings examples/demo/settings.txt --yes
echo
echo "The example project is in $output/story_kr"
