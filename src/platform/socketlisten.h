#pragma once

#include <QString>

namespace platform {

// A Unix socket of `type` (SOCK_STREAM, SOCK_SEQPACKET) listening at `path`, whose file appears there only once
// the socket listens: it is bound under a temporary name beside `path` and renamed into place after listen(), so
// a peer that waits for the file and then connects once is never refused. A stale file at `path` is removed
// first. Returns the listening descriptor (close-on-exec), or -1 with the reason in *error.
int listenUnixSocket(const QString &path, int type, QString *error = nullptr);

} // namespace platform
