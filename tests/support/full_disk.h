#pragma once

#include <sys/types.h>

namespace palvik::test {

// A write function (db::WriteFunction) of a disk that fills up: after `writes` more writes go
// through, every write fails with ENOSPC.
void fillDiskAfter(int writes);
ssize_t fillsUp(int fd, const void* buffer, size_t count);

} // namespace palvik::test
