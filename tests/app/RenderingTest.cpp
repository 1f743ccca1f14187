// How the application chooses to draw as it starts.
#include <gtest/gtest.h>

#include <QByteArray>
#include <optional>

#include "platform/Rendering.h"

namespace {

// Sets an environment variable for a scope, then puts back what was there.
class ScopedEnv {
 public:
  // isSet tells an empty value from an unset one, so an empty earlier value is also put back.
  ScopedEnv(const char* name, const QByteArray& value) : name_(name) {
    if (qEnvironmentVariableIsSet(name)) before_ = qgetenv(name);
    qputenv(name, value);
  }
  ~ScopedEnv() {
    if (before_)
      qputenv(name_, *before_);
    else
      qunsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<QByteArray> before_;
};

// Flags that turn the GPU or compositing off, or that pick a GL or ANGLE backend, keep the OpenGL
// setup; a single leading dash counts too. Sandbox, logging, rasterization and fallback flags do
// not.
TEST(RenderingTest, OnlyTheEngineFlagsThatChooseARenderingKeepItsOpenGLSetUp) {
  {
    ScopedEnv none("QTWEBENGINE_CHROMIUM_FLAGS", {});
    // Unset after the scoped setter, so the check sees no variable at all. The setter still puts
    // the old value back when the block ends.
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // If OpenGL is kept with no flags set, the cases cannot show what the flags change, so the
    // test is skipped.
    if (Rendering::keepsOpenGL()) GTEST_SKIP() << "a GPU, or a rendering chosen through the environment";
  }
  const std::pair<const char*, bool> cases[] = {
      {"", false},
      {"--no-sandbox", false},
      {"--no-sandbox --disable-gpu-sandbox --enable-logging --v=1", false},
      {"--disable-gpu-rasterization --use-gl-fallback", false},
      {"--disable-gpu", true},
      {"--no-sandbox  --disable-gpu-compositing", true},
      {"--use-gl=egl", true},
      {"--no-sandbox --use-angle=swiftshader", true},
      {"-disable-gpu", true},
  };
  for (const auto& [flags, kept] : cases) {
    ScopedEnv env("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    EXPECT_EQ(Rendering::keepsOpenGL(), kept) << flags;
  }
}

}  // namespace
