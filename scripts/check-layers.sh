#!/usr/bin/env bash
# Checks every quoted #include in src/ and tests/ against the layer table in src/layers.txt: a file may
# include headers of its own layer and of the layers below it only. Within the sim layer the folders
# are ordered too (the order of their lines in the table, lowest first): a sim folder includes only
# itself and the sim folders before it, except for the pairs the table names "two-way" and for the
# single includes scripts/sim-pending-imports.txt still lists. Exits 1 and names each offending line
# otherwise, or when a source file under src/ belongs to no layer.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

pendingImports=scripts/sim-pending-imports.txt
[ -f "$pendingImports" ] || pendingImports=/dev/null
files=$(mktemp)
includes=$(mktemp)
trap 'rm -f "$files" "$includes"' EXIT
find src tests -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.inl' \) | sort > "$files"
grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' src tests \
  --include='*.cpp' --include='*.h' --include='*.inl' | sort > "$includes" || true

awk '
  # The layer of a path below src/ (or its mirror below tests/): the longest matching table line.
  function layerOf(path,    i, best, bestLength, p) {
    sub(/^(src|tests)\//, "", path)
    best = ""; bestLength = -1
    for (i = 1; i <= count; i++) {
      p = prefix[i]
      if ((path == p || substr(path, 1, length(p) + 1) == p "/") && length(p) > bestLength) {
        best = layer[i]; bestLength = length(p)
      }
    }
    return best
  }
  # Folds "." and ".." out of a relative path.
  function normalise(path,    parts, n, i, out, depth) {
    n = split(path, parts, "/")
    depth = 0
    for (i = 1; i <= n; i++) {
      if (parts[i] == "." || parts[i] == "") continue
      if (parts[i] == "..") { if (depth > 0) depth--; continue }
      out[++depth] = parts[i]
    }
    path = ""
    for (i = 1; i <= depth; i++) path = path (i > 1 ? "/" : "") out[i]
    return path
  }
  # The sim folder of a path below src/ or tests/ ("objects/items"), or "" outside the sim folders.
  function simFolderOf(path,    i, best, bestLength, p) {
    sub(/^(src|tests)\//, "", path)
    best = ""; bestLength = -1
    for (i = 1; i <= simCount; i++) {
      p = simFolder[i]
      if ((path == p || substr(path, 1, length(p) + 1) == p "/") && length(p) > bestLength) {
        best = p; bestLength = length(p)
      }
    }
    return best
  }
  FILENAME == ARGV[1] {
    if ($0 ~ /^[ \t]*(#|$)/) next
    if ($1 == "two-way") { twoWay[$2 " " $3] = 1; twoWay[$3 " " $2] = 1; next }
    if ($1 == "sim") {
      simCount++
      simFolder[simCount] = $2; simRank[$2] = simCount
      simOrder = simOrder (simCount > 1 ? " < " : "") $2
    }
    count++
    layer[count] = $1; prefix[count] = $2
    if (!($1 in rank)) { rank[$1] = ++layers; order = order (layers > 1 ? " < " : "") $1 }
    next
  }
  FILENAME == ARGV[2] {
    if ($0 ~ /^[ \t]*(#|$)/) next
    pending[$1 " " $2] = 1
    pendingLine[$1 " " $2] = FNR
    next
  }
  FILENAME == ARGV[3] {
    exists[$0] = 1
    fileLayer[$0] = layerOf($0)
    if ($0 ~ /^src\// && fileLayer[$0] == "") {
      print $0 ": belongs to no layer; add its folder to src/layers.txt"
      failed = 1
    }
    next
  }
  {
    file = $0; sub(/:.*/, "", file)
    number = substr($0, length(file) + 2); sub(/:.*/, "", number)
    included = $0; sub(/^[^"]*"/, "", included); sub(/".*/, "", included)
    own = fileLayer[file]
    if (own == "") next
    # The included file: beside the includer first, then from src/, then from tests/ (test helpers).
    dir = file; sub(/\/[^\/]*$/, "", dir)
    target = normalise(dir "/" included)
    if (!(target in exists)) target = normalise("src/" included)
    if (!(target in exists)) target = normalise("tests/" included)
    if (!(target in exists)) next
    theirs = fileLayer[target]
    if (theirs != "" && rank[theirs] > rank[own]) {
      print file ":" number ": the " own " layer includes \"" included "\" of the " theirs " layer above it"
      failed = 1
      next
    }
    if (own != "sim" || theirs != "sim") next
    from = simFolderOf(file); to = simFolderOf(target)
    if (from == "" || to == "" || from == to || simRank[to] < simRank[from] || (from " " to) in twoWay) next
    if ((file " " target) in pending) { pendingUsed[file " " target] = 1; next }
    print file ":" number ": the sim folder " from " includes \"" included "\" of " to " above it"
    failed = 1
  }
  END {
    for (key in pending)
      if (!(key in pendingUsed)) {
        print "scripts/sim-pending-imports.txt:" pendingLine[key] ": \"" key "\" is no longer included; drop the line"
        failed = 1
      }
    if (failed) {
      print "Layer check failed: a layer uses only itself and the layers below it (" order "; sim: " simOrder \
        "; see src/layers.txt)."
      exit 1
    }
    print "Layer check passed (" order "; sim: " simOrder ")."
  }
' src/layers.txt "$pendingImports" "$files" "$includes"
