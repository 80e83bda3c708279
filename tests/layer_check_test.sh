#!/usr/bin/env bash
# The layer check on small made-up trees: it passes a downward include and fails each upward one
# (a sim file including a ui header, a window including the World, a sim test including a program header,
# core including sim, an item including the facility above it in the sim folders' order), and passes a
# pair of sim folders the table makes two-way.
set -euo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A tree with one file in each layer, each including the one below it.
makeTree() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/src/platform" "$work/tree/src/core/menu" "$work/tree/src/objects/items" \
           "$work/tree/src/objects/widgets" "$work/tree/src/objects/windows" "$work/tree/src/objects/world" \
           "$work/tree/tests/objects/items" "$work/tree/src/objects/facility" "$work/tree/src/objects/persons"
  cp "$root/src/layers.txt" "$work/tree/src/"
  echo '// platform' > "$work/tree/src/platform/Files.h"
  printf '#include "platform/Files.h"\n' > "$work/tree/src/core/Storage.h"
  printf '#include "core/Storage.h"\n' > "$work/tree/src/objects/items/Item.h"
  printf '#include "objects/items/Item.h"\n' > "$work/tree/src/objects/widgets/Button.h"
  printf '#include "objects/widgets/Button.h"\n' > "$work/tree/src/objects/windows/Window.h"
  printf '#include "objects/windows/Window.h"\n' > "$work/tree/src/objects/world/World.h"
  printf '#include "objects/widgets/Button.h"\n' > "$work/tree/src/core/menu/Menu.h"
  printf '#include "Item.h"\n#include "objects/items/Item.h"\n' > "$work/tree/src/objects/items/Item.cpp"
  printf '#include "objects/items/Item.h"\n' > "$work/tree/tests/objects/items/item_test.cpp"
  printf '#include "objects/items/Item.h"\n' > "$work/tree/src/objects/facility/Facility.h"
  printf '#include "objects/facility/Facility.h"\n' > "$work/tree/src/objects/persons/Person.h"
}

check() {
  bash "$root/scripts/check-layers.sh" "$work/tree" > "$work/out" 2>&1
}

makeTree
check || { cat "$work/out"; echo "FAIL: a tree of downward includes was refused"; exit 1; }
printf '#include "objects/persons/Person.h"\n' >> "$work/tree/src/objects/facility/Facility.h"
check || { cat "$work/out"; echo "FAIL: the two-way pair facility and persons was refused"; exit 1; }

for case in \
  "src/objects/items/Item.cpp|objects/widgets/Button.h" \
  "src/objects/windows/Window.h|objects/world/World.h" \
  "tests/objects/items/item_test.cpp|core/menu/Menu.h" \
  "src/core/Storage.h|objects/items/Item.h" \
  "src/platform/Files.h|core/Storage.h" \
  "src/objects/items/Item.h|objects/facility/Facility.h" \
  "tests/objects/items/item_test.cpp|objects/persons/Person.h"; do
  makeTree
  file=${case%%|*}
  header=${case#*|}
  printf '#include "%s"\n' "$header" >> "$work/tree/$file"
  if check; then
    cat "$work/out"
    echo "FAIL: $file including $header passed the check"
    exit 1
  fi
  grep -q "^$file:[0-9]*: .* includes \"$header\"" "$work/out" || {
    cat "$work/out"
    echo "FAIL: the check did not name $file"
    exit 1
  }
done

# A folder of game objects that no layer claims is named.
makeTree
mkdir -p "$work/tree/src/objects/newthing"
echo '// new' > "$work/tree/src/objects/newthing/New.cpp"
if check; then
  echo "FAIL: a file in no layer passed the check"
  exit 1
fi
grep -q "src/objects/newthing/New.cpp: belongs to no layer" "$work/out"
echo "Layer check cases passed."
