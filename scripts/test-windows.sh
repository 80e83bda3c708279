#!/usr/bin/env bash
# Builds a Windows program and proves it under Wine: bash scripts/test-windows.sh [64|32] (64-bit by default).
# The build is scripts/build-windows.sh; then the simulation tests run under Wine, and the game starts on a
# virtual screen, reaches the main menu (its start-up log lines and a screenshot are checked) and quits
# through the menu. Fails, never skips, when a step cannot run on this machine.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows/common.sh
arch=$(win_arch "${1:-64}")
bash scripts/build-windows.sh "${1:-64}"
bash scripts/windows/smoke.sh "$arch" "build-windows/$arch"
