#!/usr/bin/env bash
# Configures, each in a temporary folder, every CMake option set that a script of
# the project uses (scripts/configs.sh): the test build, the run command's demo and
# shipped builds, the benchmarks and the two sanitizer builds. Configuring only (seconds
# each): a set that does not configure fails with CMake's own message.
#
#   scripts/check-configs.sh [NAME...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=configs.sh
source "$root/scripts/configs.sh"

names=("$@")
[[ ${#names[@]} -gt 0 ]] || read -r -a names <<<"$(ombrix_config_names)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=()
for name in "${names[@]}"; do
  ombrix_config_args "$name"
  if cmake -S "$root" -B "$work/$name" "${OMBRIX_CONFIG_ARGS[@]}" >"$work/$name.log" 2>&1; then
    echo "configures: $name"
  else
    echo "does not configure: $name (cmake ${OMBRIX_CONFIG_ARGS[*]})"
    grep -v '^-- ' "$work/$name.log" | sed 's/^/    /'
    failed+=("$name")
  fi
  rm -rf "${work:?}/$name"
done
[[ ${#failed[@]} -eq 0 ]]
