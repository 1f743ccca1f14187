// The JSON converter on a site reply, and the readings every screen takes of its members.
#include "FuzzHome.h"
#include "net/ParseData.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  startFuzzApp(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ParseData pd;
  const Json doc = pd.toDic(fuzzText(data, size));
  if (doc.is_null()) return 0;
  (void)pd.dic2Json(doc);
  const auto read = [](const Json& v) {
    (void)json::number(&v);
    (void)json::truth(&v);
    (void)json::text(&v);
  };
  for (const Json& v : doc) {
    read(v);
    if (v.is_object())
      for (const Json& m : v) read(m);
  }
  return 0;
}
