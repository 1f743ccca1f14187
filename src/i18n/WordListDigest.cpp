#include "i18n/WordListDigest.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// The rules that read a word list into rows, and the digest's own: change the tag when either changes, so every
// dictionary is rebuilt once.
constexpr quint64 kRowRules = 2;

constexpr quint64 kPrime = 0x9e3779b185ebca87ULL;

quint64 mix(quint64 x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

// Four UTF-16 units as one word, low unit first, so every platform reads the same number.
quint64 word(const QChar* units) {
  quint64 w;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&w, units, sizeof w);
  } else {
    w = 0;
    for (int k = 3; k >= 0; --k) w = w << 16 | units[k].unicode();
  }
  return w;
}

// A bijection of the lane for every word, and of the word for every lane: texts that differ in one word end with
// different lanes. One product a step keeps the four lanes' chains short enough to run side by side.
quint64 step(quint64 lane, quint64 w) { return std::rotl(lane + w, 31) * kPrime; }

}  // namespace

QString WordListDigest::of(const QString& text) {
  const QChar* units = text.constData();
  const size_t count = size_t(text.size());
  // Four words a turn, one to each lane, each lane in a register of its own.
  quint64 a = 0x60bee2bee120fc15ULL ^ kRowRules;
  quint64 b = 0xa3b195354a39b70dULL;
  quint64 c = 0x1b03738712fad5c9ULL;
  quint64 d = 0xd4e12c77a6a5e5b1ULL;
  size_t i = 0;
  for (; i + 16 <= count; i += 16) {
    a = step(a, word(units + i));
    b = step(b, word(units + i + 4));
    c = step(c, word(units + i + 8));
    d = step(d, word(units + i + 12));
  }
  // The last words go to the lanes in turn; zeros fill the last one, and the length tells them from text.
  quint64* lanes[] = {&a, &b, &c, &d};
  for (int l = 0; i < count; ++l, i += 4) {
    QChar last[4] = {};
    std::copy(units + i, units + std::min(i + 4, count), last);
    *lanes[l] = step(*lanes[l], word(last));
  }
  const size_t size = count * sizeof(QChar);
  // The first half is a bijection of each lane while the others hold, so one changed word always shows in it.
  const quint64 high = mix(a ^ mix(b ^ mix(c ^ mix(d ^ size))));
  const quint64 low = mix(d + mix(c + mix(b + mix(a + high))));
  return QStringLiteral("%1%2-%3").arg(high, 16, 16, QLatin1Char('0')).arg(low, 16, 16, QLatin1Char('0')).arg(size);
}
