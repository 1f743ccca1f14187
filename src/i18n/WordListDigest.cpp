#include "i18n/WordListDigest.h"

#include <bit>
#include <cstring>

namespace {

// The rules that read a word list into rows: change the tag when they change, so every dictionary is rebuilt once.
constexpr quint64 kRowRules = 1;

quint64 mix(quint64 x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

}  // namespace

QString WordListDigest::of(const QString& text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.constData());
  const size_t size = size_t(text.size()) * sizeof(QChar);
  // Two lanes that read every 8 bytes each in their own way; each step is a bijection of the lane's state.
  quint64 a = 0x9e3779b97f4a7c15ULL ^ kRowRules;
  quint64 b = 0x2545f4914f6cdd1dULL + size;
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    quint64 w;
    std::memcpy(&w, bytes + i, 8);
    a = (a ^ w) * 0x87c37b91114253d5ULL;
    a ^= a >> 29;
    b = std::rotl(b + w, 31) * 0x4cf5ad432745937fULL;
  }
  quint64 tail = 0;
  std::memcpy(&tail, bytes + i, size - i);
  a = mix(a ^ tail);
  b = mix(b + tail + a);
  a = mix(a + b);
  return QStringLiteral("%1%2-%3").arg(a, 16, 16, QLatin1Char('0')).arg(b, 16, 16, QLatin1Char('0')).arg(size);
}
