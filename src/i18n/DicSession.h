#pragma once

// A scope in which the dictionary is open. Sessions nest: the process's one connection opens at the first
// lookup of the outermost session and closes when that session ends, so a toast translated inside a screen's
// session leaves the screen's connection alone. The lookups of a session share one read transaction.
// Main thread only.
class DicSession {
 public:
  [[nodiscard]] DicSession();
  ~DicSession();
  DicSession(const DicSession&) = delete;
  DicSession& operator=(const DicSession&) = delete;
};
