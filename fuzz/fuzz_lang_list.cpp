// The language list reply as the chooser stores and reads it.
#include "FuzzHome.h"
#include "i18n/m_ml_Setting.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  startFuzzApp(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  m_ml_Setting s;
  s.saveLangList(fuzzText(data, size));
  (void)s.getLangList();
  (void)s.hasOneLang();
  return 0;
}
