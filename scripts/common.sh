# Shared by the play and test scripts: the repository root, ccache and the build step.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# The test build alone fills about 5 GB of compressed objects: a smaller cache evicts its own
# objects before the next run reads them.
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
# Paths below the clone are hashed relative to it and the working folder is left out of
# the hash, so a fresh clone in another folder reuses the objects of an earlier one; the
# build maps the clone's path out of the debug information to match (see CMakeLists.txt).
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
# What the source batching found in each file (cmake/unity_batches.py) is kept with the
# compiler's objects, so a fresh clone configures without reading every source again; an
# empty compiler cache folder is empty for both.
export VELK_BATCH_FACTS_DIR="${VELK_BATCH_FACTS_DIR:-$CCACHE_DIR/velk-batch-facts}"
jobs=$(nproc)

# configure_and_build <build folder> <cmake arguments...>
configure_and_build() {
  local folder=$1
  shift
  cmake -S "$root" -B "$folder" -G Ninja "$@" >/dev/null
  cmake --build "$folder" -j "$jobs"
}
