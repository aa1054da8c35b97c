# shellcheck shell=bash
# Sourced by the clean-root tests (install.clean_root, docs.clean_root).
#
# clean_root ROOT KIND PACKAGE...: makes ROOT a clean Debian root of the
# host's release ($codename) holding PACKAGE... (mmdebstrap, variant apt,
# apt's lists kept) and mounts its /proc and /dev. The root is kept as a tar
# in MOX_CLEAN_ROOT_CACHE (default /var/cache/pkg-mox04526-tests), named by
# KIND and the packages, so a later run starts from it; runs from several
# build trees share the cache, one making a root while the others wait. Uses
# the caller's step, skip and fail, and $tmp for its log; sets `cache` and
# `clean_root_tar` (the kept root).
#
# Call it outside the display wrappers' namespaces: mmdebstrap run inside
# one removed the machine's own /dev/null as it cleaned up.
# shellcheck disable=SC2154 # codename and tmp are the caller's
clean_root() {
  local root=$1 kind=$2
  shift 2
  cache=${MOX_CLEAN_ROOT_CACHE:-/var/cache/pkg-mox04526-tests}
  clean_root_tar=$cache/$codename-$kind$(printf '%s\n' "$@" | sha256sum | cut -c1-16).tar
  local base=$clean_root_tar
  mkdir -p "$cache"
  exec 9>"$cache/.lock"
  flock 9
  if [ -f "$base" ]; then
    step "clean root from $base"
  else
    step "clean root: mmdebstrap $codename with $* (kept in $cache)"
    if ! mmdebstrap --variant=apt --mode=root --quiet --skip=cleanup/apt/lists \
        --include="$(IFS=,; echo "$*")" "$codename" "$base.part.tar" >"$tmp/mmdebstrap.log" 2>&1; then
      tail -5 "$tmp/mmdebstrap.log"
      rm -f "$base.part.tar"
      grep -qiE 'could not resolve|failed to fetch|temporary failure|connection' "$tmp/mmdebstrap.log" &&
        skip "mmdebstrap could not reach the mirror"
      fail "mmdebstrap"
    fi
    mv "$base.part.tar" "$base"
    # Roots of this kind for other package lists that no run has used for a week.
    find "$cache" -maxdepth 1 -name "$codename-$kind*.tar" ! -name "$(basename "$base")" -atime +7 -delete
  fi
  mkdir "$root"
  tar -xpf "$base" -C "$root"
  flock -u 9
  mount -t proc proc "$root/proc"
  mount --bind /dev "$root/dev"
}
