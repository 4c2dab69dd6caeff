#!/usr/bin/env bash
# Formats every C++ file of the project with clang-format and the root .clang-format.
#
#   scripts/format.sh           rewrite the files that are not formatted
#   scripts/format.sh --check   change nothing; list the unformatted files and fail if any
#
# The test suite runs the check, so a commit with unformatted lines fails the test command.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
check=0
[[ ${1:-} == --check ]] && check=1

if ! command -v clang-format > /dev/null; then
  echo "clang-format is missing: run scripts/install-deps.sh" >&2
  exit 2
fi

if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.c')
else
  mapfile -t files < <(find src tests bench scripts -name '*.cpp' -o -name '*.h' -o -name '*.c' | sort)
fi

if [[ $check = 0 ]]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 16 -P "$(nproc)" clang-format -i --style=file
  exit 0
fi

# --dry-run -Werror prints each place that would change and exits non-zero.
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! printf '%s\0' "${files[@]}" | xargs -0 -n 16 -P "$(nproc)" clang-format --dry-run -Werror --style=file 2> "$report"; then
  echo "These files are not formatted (scripts/format.sh formats them):" >&2
  grep -oE '^[^:]+\.(cpp|h|c):' "$report" | sort -u | sed 's/:$//; s/^/  /' >&2
  exit 1
fi
echo "${#files[@]} files formatted"
