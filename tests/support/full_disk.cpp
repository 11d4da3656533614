#include "full_disk.h"

#include <cerrno>
#include <unistd.h>

namespace palvik::test {
namespace {

int g_writesLeft = 0;

} // namespace

void fillDiskAfter(int writes) {
    g_writesLeft = writes;
}

ssize_t fillsUp(int fd, const void* buffer, size_t count) {
    if (g_writesLeft-- > 0)
        return ::write(fd, buffer, count);
    errno = ENOSPC;
    return -1;
}

} // namespace palvik::test
