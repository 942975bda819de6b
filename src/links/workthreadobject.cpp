/*
 * Hands a stored function to a thread's start signal; an empty one is skipped.
 */
#include "links/workthreadobject.h"

#include <utility>

WorkThreadObject::WorkThreadObject(std::function<void()> work, QObject *parent)
    : QObject(parent), m_work(std::move(work))
{
}

void WorkThreadObject::startWorkThread()
{
    if (m_work)
        m_work();
}
