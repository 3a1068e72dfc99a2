#!/usr/bin/env bash
# Renders the brand art of this folder into ../images/telco/. Needs a small
# SVG-to-PNG renderer given as $1 (any tool taking: in.svg out.png width height)
# and ImageMagick's convert for the .ico files.
set -euo pipefail
cd "$(dirname "$0")"
render=$1
img=../images/telco
"$render" veldo_logo_shadowed.svg "$img/veldo/logo_shadowed.png" 98 98
"$render" veldo_logo_shadowed.svg "$img/veldo/logo_shadowed@2x.png" 196 196
"$render" veldo_logo.svg "$img/veldo/logo.png" 200 56
"$render" veldo_logo.svg "$img/veldo/logo@2x.png" 400 112
"$render" veldo_logo_background_tile.svg "$img/veldo/logo_background_tile.png" 48 48
"$render" wq_logo_shadowed.svg "$img/wq/logo_shadowed.png" 98 98
"$render" wq_logo_shadowed.svg "$img/wq/logo_shadowed@2x.png" 196 196
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for brand in veldo wq; do
    for s in 16 32 48; do
        "$render" "${brand}_systray.svg" "$tmp/${brand}_$s.png" $s $s
    done
    convert "$tmp/${brand}_16.png" "$tmp/${brand}_32.png" "$tmp/${brand}_48.png" "$img/$brand/systray.ico"
done
