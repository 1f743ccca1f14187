#pragma once

#include <atomic>
#include <chrono>
#include <thread>

// Holds the fake site's replies (on its threads) until the test opens the gate; after ten seconds it opens by
// itself, so a failing test still ends.
class ReplyGate {
 public:
  void wait() const {
    for (int i = 0; i < 1000 && !open_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  void open() { open_ = true; }

 private:
  std::atomic<bool> open_{false};
};
