/*
 * Emits the link's own signal; without a link the message is dropped unreported.
 */
#include "engineering/boardpost.h"

#include "boardlink/canobject.h"

void postBoardMessage(int msg, int wparam, int lparam)
{
    if (g_pCanObject)
        emit g_pCanObject->PostMessage(msg, wparam, lparam);
}
