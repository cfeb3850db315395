#!/usr/bin/env bash
# Fails when a C++ file of src/, tests/, bench/, fuzz/ or tools/ is not laid out as the
# root .clang-format says. The version is pinned: clang-format's releases lay the same
# code out differently. To mend: clang-format-14 -i FILE (or scripts/format).
#   check_format.sh REPO
set -euo pipefail
repo=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
tool=$(command -v clang-format-14 || true)
if [[ -z "$tool" ]]; then
  echo "clang-format-14 is missing (scripts/install-deps installs it)"
  exit 1
fi
cd "$repo"
mapfile -t files < <(find src tests bench fuzz tools -type f \( -name '*.cpp' -o -name '*.h' \) -not -path '*/fixtures/*' | sort)
# Forty files a process, as many processes as cores: one after the other took 24 s.
mapfile -t bad < <(printf '%s\0' "${files[@]}" |
  xargs -0 -n 40 -P "$(nproc)" sh -c 'for f; do "$0" --style=file "$f" | cmp -s - "$f" || echo "$f"; done' "$tool" | sort)
if [[ ${#bad[@]} -gt 0 ]]; then
  echo "${#bad[@]} of ${#files[@]} files are not laid out as .clang-format says:"
  printf '  %s\n' "${bad[@]}" | head -50
  echo "mend with: scripts/format"
  exit 1
fi
echo "all ${#files[@]} C++ files are laid out as .clang-format says"
