#!/usr/bin/env bash
# Writes the seed corpus of the package target: package texts whose images are
# the program's own S-record images, written by the target itself (build it
# first: scripts/fuzz package 1).
set -euo pipefail
cd "$(dirname "$0")/../.."
tree="${OVIK_FUZZ_TREE:-build-fuzz}"
out=fuzz/corpus/package
mkdir -p "$out"
OVIK_FUZZ_SEED_DIR="$PWD/$out" QT_QPA_PLATFORM=offscreen "$tree/bin/fuzz_package" -runs=0 >/dev/null 2>&1
ls "$out"/battery >/dev/null
