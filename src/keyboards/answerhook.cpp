#include "answerhook.h"

#include <utility>

namespace keyboards {

namespace {

AnswerHook &installedHook()
{
    static AnswerHook hook;
    return hook;
}

} // namespace

const AnswerHook &answerHook()
{
    return installedHook();
}

void setAnswerHook(AnswerHook hook)
{
    installedHook() = std::move(hook);
}

} // namespace keyboards
