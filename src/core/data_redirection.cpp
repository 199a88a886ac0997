#include "core/data_redirection.h"

namespace {

// Each thread sees its own redirection, so a pack check on one thread never
// changes what another thread reads.
thread_local const DataRedirection* gThreadRedirection = nullptr;

}  // namespace

const DataRedirection* GetThreadDataRedirection()
{
    return gThreadRedirection;
}

void SetThreadDataRedirection(const DataRedirection* redirection)
{
    gThreadRedirection = redirection;
}
