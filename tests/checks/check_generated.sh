#!/usr/bin/env bash
# Fails when running the fast asset generators (tools/regenerate/regenerate) in a copy of
# the repository changes any checked-in scene, template, mesh, animator or texture: the
# checked-in files must be exactly what the generators write. The copy keeps the source
# tree untouched while the suite runs.
#   check_generated.sh REPO
set -euo pipefail
repo=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/repo"
cp -r "$repo/tools" "$repo/assets" "$work/repo/"
cd "$work/repo"
git init -q . && git add -A && git -c user.email=c@i -c user.name=check commit -qm before
tools/regenerate/regenerate >/dev/null
changed=$(git status --short)
if [[ -n "$changed" ]]; then
  echo "the generators write these files differently from what is checked in:"
  echo "$changed" | head -50
  echo "run tools/regenerate/regenerate and commit what it writes"
  exit 1
fi
echo "every generated file is what its generator writes"
