#pragma once

// Posts a board message (CanObject::PostMessage) to the process's board link, when there is one; the link
// builds and sends the command in its own thread. Any thread.
void postBoardMessage(int msg, int wparam, int lparam);
