// Each library of src/ includes only from itself and the libraries below it; the screen folders never include each
// other.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <map>

namespace {

// The level of each library: a library may include a library of a lower level, and its own.
const std::map<QString, int> kLevels = {{"platform", 0}, {"net", 1},  {"core", 2},    {"i18n", 3}, {"fields", 4},
                                        {"browse", 5},   {"post", 5}, {"account", 5}, {"app", 6}};

bool isSourceTree(const QDir& dir) { return QFileInfo(dir.filePath("src/platform")).isDir(); }

// The source tree: above the test program (a build folder inside the tree), else above this file's path.
QString sourceRoot() {
  for (QDir dir(QCoreApplication::applicationDirPath());;) {
    if (isSourceTree(dir)) return dir.path();
    if (!dir.cdUp()) break;
  }
  QDir dir = QFileInfo(QStringLiteral(__FILE__)).absoluteDir();
  return dir.cd(QStringLiteral("../..")) && isSourceTree(dir) ? dir.path() : QString();
}

}  // namespace

TEST(LayeringTest, LibrariesIncludeOnlyFromBelow) {
  const QString root = sourceRoot();
  ASSERT_FALSE(root.isEmpty()) << "source tree not found";
  static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*[\"<]([A-Za-z0-9_]+)/"),
                                          QRegularExpression::MultilineOption);
  QStringList wrong;
  int files = 0;
  for (const auto& [library, level] : kLevels) {
    QDirIterator it(root + "/src/" + library, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
      ++files;
      const QString text = QString::fromUtf8(file.readAll());
      for (auto m = include.globalMatch(text); m.hasNext();) {
        const QString used = m.next().captured(1);
        const auto other = kLevels.find(used);
        if (other == kLevels.end() || used == library) continue;
        if (other->second >= level) wrong << QDir(root).relativeFilePath(path) + " includes " + used;
      }
    }
  }
  EXPECT_GT(files, 0);
  EXPECT_TRUE(wrong.isEmpty()) << wrong.join('\n').toStdString();
}
