#pragma once
// Interim hand-over of HTTP completions to the main thread, until the
// director's work queue exists. Items run in arrival order when the main
// thread calls runPending().
#include <cstddef>
#include <functional>

namespace eng {
namespace httpHandOver {

void push(std::function<void()> work);
// Runs what was queued before the call; returns how many ran.
size_t runPending();
void clear();

}  // namespace httpHandOver
}  // namespace eng
