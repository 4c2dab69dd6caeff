#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Let ccache share results between checkouts in different folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
source scripts/configs.sh
ombrix_config_args tests
cmake -S . -B build "${OMBRIX_CONFIG_ARGS[@]}"
cmake --build build
cd build
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
