# What every script starts with: `need` installs packages, `build` configures and compiles.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# need PURPOSE...: installs what packages.txt lists for those purposes and the machine lacks.
need() {
    local purpose entry package wanted=() missing=() unsure=()
    for purpose; do
        wanted+=($(sed -n "s/^$purpose //p" "$root/scripts/lib/packages.txt"))
    done
    if ! command -v apt-get >/dev/null; then
        echo "Not a Debian system. Install your distribution's equivalents of: ${wanted[*]}" >&2
        return
    fi
    # Until apt's lists are fetched it may not know which of a line's choices it can install.
    for entry in "${wanted[@]}"; do
        package=$(choose "$entry")
        if [[ -z $package ]]; then
            unsure+=("$entry")
        elif ! installed "$package"; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]} + ${#unsure[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing: ${missing[*]} ${unsure[*]}" >&2
            echo "Install them as root (of a|b the one that apt has), or install sudo, and try again." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq >&2
    for entry in "${unsure[@]}"; do
        # When apt can install none of them, it names the first in its message.
        package=$(choose "$entry")
        package=${package:-${entry%%|*}}
        installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# choose NAME|NAME...: the first of the choices that apt can install, or nothing.
choose() {
    local package policy
    [[ $1 == *"|"* ]] || { echo "$1"; return; }
    for package in ${1//|/ }; do
        policy=$(apt-cache policy "$package" 2>/dev/null)
        if [[ $policy == *Candidate:* && $policy != *"Candidate: (none)"* ]]; then
            echo "$package"
            return
        fi
    done
}

installed() {
    [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null) == *"ok installed" ]]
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
