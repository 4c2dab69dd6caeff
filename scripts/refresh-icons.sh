#!/usr/bin/env bash
# Refreshes the icon files under resources/icons/ from their npm packages. Only
# the icons the program names are copied, each set with its licence text. The
# build never runs this: the copied files are committed.
#
#   scripts/refresh-icons.sh [--check]
#
# --check compares the committed files with the packages and changes nothing.
# Needs npm and network access to the npm registry.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
icons=$root/resources/icons
check=0
[[ ${1:-} == --check ]] && check=1

# resources/icons/<name>.svg, from lucide-static (ISC).
lucide=(
  airplay anchor app-window arrow-left book-open bug calendar-days calendar camera
  captions cast check chevron-down chevron-left chevron-right circle-alert
  circle-check circle-stop circle-x clapperboard clock cloud-download cloud-fog
  cloud-upload cloud coffee database-zap database ellipsis eye-off eye file-text
  film flower folder folders gauge globe hard-drive heart history id-card
  image-off image infinity info languages layout-grid leaf library list-filter
  list-music list-video loader-circle lock-open lock log-out maximize
  memory-stick menu minus monitor-play monitor moon-star moon palette pause
  pencil picture-in-picture play plug plus refresh-cw rotate-ccw save
  scroll-text search-x search server settings shield-check skip-forward
  snowflake star sun timer trash-2 triangle-alert tv user-round volume-2 x zap
)

# resources/icons/vidstack/<name>.svg, from media-icons (MIT).
vidstack=(
  fullscreen-exit fullscreen info language mute next pause
  picture-in-picture-exit play previous replay settings stop subtitles volume-high
)

# resources/icons/flags/<key>.svg, the 4:3 flags of flag-icons (MIT).
flags=(br de es fr it pl ru sa tr us)

# Names the program uses that have no file of that name in their set: the
# program's name = package:file taken in its place.
mapping=(
  "brand-google=simple-icons:icons/google.svg"
  "brand-apple=simple-icons:icons/apple.svg"
)

# Our own drawings, kept as they are: short-arrow.svg.

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(
  cd "$work"
  npm init -y >/dev/null
  npm install --no-audit --no-fund --silent lucide-static media-icons flag-icons simple-icons >/dev/null
)
modules=$work/node_modules
out=$work/out
mkdir -p "$out/vidstack" "$out/flags"

for name in "${lucide[@]}"; do
  cp "$modules/lucide-static/icons/$name.svg" "$out/$name.svg"
done
for name in "${vidstack[@]}"; do
  cp "$modules/media-icons/raw/$name.svg" "$out/vidstack/$name.svg"
done
for key in "${flags[@]}"; do
  cp "$modules/flag-icons/flags/4x3/$key.svg" "$out/flags/$key.svg"
done
for entry in "${mapping[@]}"; do
  name=${entry%%=*}
  source=${entry#*=}
  package=${source%%:*}
  file=${source#*:}
  # Brand marks come without a colour: the recolouring asks for currentColor.
  sed 's/<svg /<svg fill="currentColor" /' "$modules/$package/$file" >"$out/$name.svg"
done

cp "$modules/lucide-static/LICENSE" "$out/LICENSE-lucide-static.txt"
cp "$modules/media-icons/LICENSE" "$out/vidstack/LICENSE-media-icons.txt"
cp "$modules/flag-icons/LICENSE" "$out/flags/LICENSE-flag-icons.txt"
cp "$modules/simple-icons/LICENSE.md" "$out/LICENSE-simple-icons.md"

versions=$work/versions
for package in lucide-static media-icons flag-icons simple-icons; do
  printf '%s %s\n' "$package" "$(node -p "require('$modules/$package/package.json').version")"
done >"$versions"

cp "$icons/short-arrow.svg" "$out/short-arrow.svg" 2>/dev/null || true
cp "$versions" "$out/VERSIONS.txt"

if [[ $check == 1 ]]; then
  # The packages may be newer than the committed copies; the versions line says so.
  if diff -r -q "$icons" "$out"; then
    echo "icons are up to date"
  else
    exit 1
  fi
  exit 0
fi

rm -rf "$icons"
mkdir -p "$(dirname "$icons")"
cp -r "$out" "$icons"
echo "icons refreshed:"
sed 's/^/  /' "$versions"
