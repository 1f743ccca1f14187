#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

// A scope in which bars put their restyling off: a bar whose colours, fonts or items change several times within
// it restyles once, when the outermost batch ends, instead of after every change. Outside any batch a restyle runs
// at once. Main thread only.
class StylingBatch {
 public:
  [[nodiscard]] StylingBatch();
  ~StylingBatch();
  StylingBatch(const StylingBatch&) = delete;
  StylingBatch& operator=(const StylingBatch&) = delete;

  // Runs the bar's restyle now, or once at the end of the open batch; a bar gone by then is skipped.
  static void restyle(QWidget* bar, std::function<void()> apply);
};
