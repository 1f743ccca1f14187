// The dictionary rebuilt from a word list reply, then asked for a translation.
#include "FuzzHome.h"
#include "i18n/m_ml_Dic.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  startFuzzApp(argc, argv);
  m_ml_Dic().createCopyOfDatabaseIfNeeded();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  m_ml_Dic dic;
  dic.updateDic(fuzzText(data, size));
  (void)dic.translate(QStringLiteral("آگهی"), m_ml_Dic::kCodeTexts, 1);
  return 0;
}
