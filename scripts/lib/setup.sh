# What every script starts with: `need` installs packages, `build` configures and compiles.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# need PURPOSE...: installs what packages.txt lists for those purposes and the machine lacks.
need() {
    local purpose package wanted=() missing=()
    for purpose; do
        wanted+=($(sed -n "s/^$purpose //p" "$root/scripts/lib/packages.txt"))
    done
    if ! command -v apt-get >/dev/null; then
        echo "Not a Debian system. Install your distribution's equivalents of: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed" ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing: ${missing[*]}" >&2
            echo "Install them as root (apt-get install ${missing[*]}), or install sudo, and try again." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: builds those targets, or all. Only the game itself builds without the test packages.
build() {
    local preset=$1 cache="$root/build/$1/CMakeCache.txt" tests=ON
    shift
    if [[ $* == cinderfront ]] && ! grep -qs '^CINDERFRONT_TESTS:BOOL=ON' "$cache"; then
        tests=OFF
    fi
    if [[ ! -f $root/build/$preset/build.ninja ]] || ! grep -qs "^CINDERFRONT_TESTS:BOOL=$tests" "$cache"; then
        cmake -S "$root" --preset "$preset" -DCINDERFRONT_TESTS=$tests --log-level=WARNING >/dev/null
    fi
    cmake --build "$root/build/$preset" --target "${@:-all}" >&2
}
