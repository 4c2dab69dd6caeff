#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the program on the local
# demo service: a demo account with two playlists (Xtream Codes and M3U), their
# catalogues, guides and playable media on 127.0.0.1. The service stops when the
# program quits; it keeps its key and the demo account's sessions for the next run,
# and --reset makes it forget them first. With --shipped it starts the shipped
# program instead, which signs in to the maker's account service.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Let ccache share results between checkouts in different folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true

source scripts/configs.sh

# Configures build-release with the given options unless its cache holds them all
# already: the build reconfigures by itself when a CMake file changes, and a
# configure of its own cost every start seconds.
configure() {
  local cache=build-release/CMakeCache.txt
  if [[ -f $cache && -f build-release/build.ninja ]]; then
    local -A held=()
    local line
    while IFS= read -r line; do
      [[ $line =~ ^([A-Za-z0-9_.+-]+):[A-Z]+=(.*)$ ]] && held[${BASH_REMATCH[1]}]=${BASH_REMATCH[2]}
    done < "$cache"
    local current=1 args=("$@") i=0 name
    while (( i < ${#args[@]} )); do
      case ${args[i]} in
        -G)
          [[ ${held[CMAKE_GENERATOR]:-} == "${args[i + 1]:-}" ]] || current=0
          i=$((i + 2)) ;;
        -D*=*)
          name=${args[i]#-D}
          [[ ${held[${name%%[:=]*}]-unset} == "${name#*=}" ]] || current=0
          i=$((i + 1)) ;;
        *) current=0; break ;;
      esac
    done
    [[ $current == 1 ]] && return 0
  fi
  cmake -S . -B build-release "$@"
}

if [[ "${1:-}" == "--shipped" ]]; then
  shift
  ombrix_config_args shipped
  configure "${OMBRIX_CONFIG_ARGS[@]}"
  cmake --build build-release --target ombrix-player
  exec build-release/bin/ombrix-player "$@"
fi

ombrix_config_args demo
configure "${OMBRIX_CONFIG_ARGS[@]}"
cmake --build build-release --target ombrix-demo-service ombrix-player-demo

service_args=()
if [[ "${1:-}" == "--reset" ]]; then
  shift
  service_args+=(--reset)
fi

work="$(mktemp -d)"
connection="$work/ombrix-demo-service.json"
build-release/bin/ombrix-demo-service --connection-file "$connection" "${service_args[@]}" &
service=$!
stop_service() {
  kill "$service" 2>/dev/null || true
  wait "$service" 2>/dev/null || true
  rm -rf "$work"
}
trap stop_service EXIT
# The program waits for the service's connection file, then signs in with the
# account the service printed above.
build-release/bin/ombrix-player-demo --connection-file "$connection" "$@"
