/*
 * Counts open batches in one shared record and queues one restyle per bar while any is open; the
 * last batch to close runs the queue, skipping bars destroyed since.
 */
#include "platform/StylingBatch.h"

#include <QList>
#include <utility>

namespace {

struct Pending {
  QPointer<QWidget> bar;
  std::function<void()> apply;
};

struct Batches {
  int depth = 0;
  QList<Pending> pending;
};

Batches& batches() {
  static Batches b;
  return b;
}

}  // namespace

StylingBatch::StylingBatch() { ++batches().depth; }

StylingBatch::~StylingBatch() {
  Batches& b = batches();
  if (--b.depth > 0) return;
  // Restyles run outside the batch: one that changes another bar restyles that bar at once.
  const QList<Pending> pending = std::exchange(b.pending, {});
  for (const Pending& p : pending)
    if (p.bar) p.apply();
}

void StylingBatch::restyle(QWidget* bar, std::function<void()> apply) {
  Batches& b = batches();
  if (b.depth == 0) {
    apply();
    return;
  }
  for (const Pending& p : b.pending)
    if (p.bar == bar) return;
  b.pending.append({bar, std::move(apply)});
}
