/*
 * Keeps one ordering function for the whole process, created empty on first use and replaced by
 * each setUndeclared().
 */
#include "shell/hookorder.h"

namespace {

HookOrderPolicy::Undeclared &undeclaredOrder()
{
    static HookOrderPolicy::Undeclared order;
    return order;
}

} // namespace

namespace HookOrderPolicy {

void setUndeclared(Undeclared order)
{
    undeclaredOrder() = std::move(order);
}

const Undeclared &undeclared()
{
    return undeclaredOrder();
}

} // namespace HookOrderPolicy
