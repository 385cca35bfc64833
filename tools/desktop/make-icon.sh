#!/usr/bin/env bash
# Renders the launcher icon at every size the package installs, from the SVG. The PNGs are
# committed so building and installing need no SVG tools; rsvg-convert (librsvg2-bin) makes
# byte-identical files on every run.
set -euo pipefail
cd "$(dirname "$0")"
for size in 32 48 64 128 256 512; do
  rsvg-convert -w "$size" -h "$size" io.github.duskfold.Duskfold.svg -o "icons/$size.png"
done
