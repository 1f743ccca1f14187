#pragma once

#include <functional>

// Processes Qt events until the condition holds or the time runs out; answers the condition.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);
// Processes Qt events for the given time.
void spin(int ms);
// Deletes what was closed: widgets and screens scheduled for deletion (deleteLater), and what their deletion
// schedules in turn, a few rounds deep, as the event loop would once control returns to it.
void flushDeletes();
