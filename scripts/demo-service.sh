#!/usr/bin/env bash
# Builds and starts the demo service alone: a local account service with a demo
# account and two playlists (Xtream Codes and M3U), their catalogues, guides and
# playable media, all on 127.0.0.1, until Ctrl+C. It prints the account and the
# path of its connection file; arguments go to the service (--help lists them).
# Its key and the demo account's sessions are kept between runs; --reset starts
# afresh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Let ccache share results between checkouts in different folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
source scripts/configs.sh
ombrix_config_args demo
cmake -S . -B build-release "${OMBRIX_CONFIG_ARGS[@]}"
cmake --build build-release --target ombrix-demo-service
exec build-release/bin/ombrix-demo-service "$@"
