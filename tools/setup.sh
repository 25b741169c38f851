# Sourced by run.sh and test.sh, from the project's root.

# packages_in SECTION...: the names that packages.txt lists under those sections.
packages_in() {
    awk -v wanted=" $* " '
        /^\[/ { take = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        take && NF && $1 !~ /^#/ { print $1 }' packages.txt
}

# install_packages SECTION...: installs those that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of packages.txt yourself." >&2
        return
    fi
    local installed missing as_root=()
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }')
    missing=$(packages_in "$@" | grep -vxFf <(echo "$installed") | xargs) || true
    [ -n "$missing" ] || return 0

    echo "Installing missing packages: $missing"
    if [ "$(id -u)" -ne 0 ]; then
        echo "This needs administrator rights, so sudo may ask for your password."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    # shellcheck disable=SC2086
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}
