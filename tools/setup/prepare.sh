# Shared by ./play and ./check, which source it from the project's root.

install_missing_packages() {
    local package missing=()
    for package in $(sed 's/#.*//' tools/setup/packages.txt); do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Some packages are missing; as root, run: apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo "${as_root[@]}")
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]. CMAKE_BUILD_PARALLEL_LEVEL limits the number of jobs.
build() {
    local folder=build
    [[ $1 == default ]] || folder=build-$1
    [[ -f $folder/build.ninja ]] || cmake --preset "$1"
    cmake --build "$folder" --target "${2:-all}"
}
