#pragma once

#include <QString>

namespace platform {

// A Unix socket of `type` (SOCK_STREAM, SOCK_SEQPACKET) listening at `path`, whose file appears there only once
// the socket listens: it is bound under a hidden temporary name beside `path`, as long as its own (a name of one
// byte takes two), so that a path that fits the socket address fits as the temporary too, and renamed into place
// after listen(), so a peer that waits for the file and then connects once is never refused. A stale file at `path` is
// removed first. Copies side by side in one folder each take a temporary name no other holds. Returns the listening
// descriptor (close-on-exec), or -1 with the reason in *error.
int listenUnixSocket(const QString &path, int type, QString *error = nullptr);

} // namespace platform
