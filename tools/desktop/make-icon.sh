#!/usr/bin/env bash
# Renders the launcher icon; the PNG is committed so installing needs no SVG tools.
set -euo pipefail
cd "$(dirname "$0")"
rsvg-convert -w 64 -h 64 duskfold.svg -o duskfold.png
