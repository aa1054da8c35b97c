/*
 * Runs the dfmconv program as a separate process and judges it by its exit code, its standard
 * error and the files it leaves. Each test works in a temporary folder of its own: Write places
 * the input, Convert runs the tool, and Read and Files look at the result. A successful run must
 * match what the library gives in-process. A failed one must exit with 1, say why and leave the
 * output path as it was.
 */
#include "DfmTestSupport.h"

#include "dfm/DfmBinary.h"
#include "dfm/DfmBinaryWriter.h"
#include "dfm/DfmText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// The exit code is -1 when the process did not end normally, so a crash can't pass for the tool's
// own error code 1.
struct Outcome {
  int exitCode;
  std::string stderrText;
};

class Dfmconv : public ::testing::Test {
 protected:
  // Waits up to 60 seconds. The check is an EXPECT because the ASSERT macros need a function that
  // returns void.
  Outcome Convert(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(DFMCONV_PATH), args);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardError().toStdString()};
  }

  QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  // The file is closed, and so flushed, on return, before the tool is started. A failed ASSERT
  // leaves this function but not the test that called it.
  void Write(const char* name, const std::string& bytes) const {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
  }

  // The marker tells a file that is not there from one that is empty.
  std::string Read(const char* name) const {
    QFile file(Path(name));
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll().toStdString();
  }

  // Only the named files: no temporary left behind.
  QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files, QDir::Name); }

  // Removed with its contents when the fixture is destroyed, after each test.
  QTemporaryDir dir_;
};

}  // namespace

TEST_F(Dfmconv, ConvertsToBinaryAndBackToTheSameText) {
  const std::string text = dfmtest::Fixture("Sample.dfm");
  Write("Sample.dfm", text);
  // ASSERT, because the steps below need the file this run produces.
  ASSERT_EQ(Convert({"to-binary", Path("Sample.dfm"), Path("Sample.bin")}).exitCode, 0);
  const std::string binary = Read("Sample.bin");
  // Compares the tool with the library called directly, so an added or changed byte on the way to
  // disk shows up.
  EXPECT_EQ(dfmtest::Stream(binary), dfm::WriteBinary(dfm::ParseText(text)));
  ASSERT_EQ(Convert({"to-text", Path("Sample.bin"), Path("Back.dfm")}).exitCode, 0);
  EXPECT_EQ(Read("Back.dfm"), text);
  EXPECT_EQ(Files(), (QStringList{"Back.dfm", "Sample.bin", "Sample.dfm"}));
}

// "Left 10" lacks its '=', and the parser reports the place where it expected one: the 10 at
// column 8. The old contents of Out.bin show that the tool does not truncate its output before the
// input has proved good.
TEST_F(Dfmconv, MalformedInputFailsWithTheReasonAndLeavesTheOutputAlone) {
  Write("Bad.dfm", "object A: T\n  Left 10\nend\n");
  Write("Out.bin", "previous");
  const Outcome run = Convert({"to-binary", Path("Bad.dfm"), Path("Out.bin")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.stderrText, StartsWith("dfmconv: "));
  EXPECT_THAT(run.stderrText, HasSubstr("Bad.dfm"));
  EXPECT_THAT(run.stderrText, HasSubstr("linha 2, coluna 8"));
  EXPECT_EQ(Read("Out.bin"), "previous");

  // The stream stops after the class name, where the object's name should start. Out.dfm did not
  // exist before, and must not exist afterwards.
  Write("Bad.bin", "TPF0\x01T");
  const Outcome binary = Convert({"to-text", Path("Bad.bin"), Path("Out.dfm")});
  EXPECT_EQ(binary.exitCode, 1);
  EXPECT_THAT(binary.stderrText, HasSubstr("deslocamento"));
  EXPECT_EQ(Read("Out.dfm"), "<missing>");
  EXPECT_EQ(Files(), (QStringList{"Bad.bin", "Bad.dfm", "Out.bin"}));
}

TEST_F(Dfmconv, UsageAndFileErrorsExitWithOne) {
  const struct {
    const char* name;
    QStringList args;
    const char* words;
  } rows[] = {
      {"no arguments", {}, "uso: dfmconv"},
      {"unknown command", {"to-json", "a", "b"}, "uso: dfmconv"},
      {"missing output", {"to-binary", "a"}, "uso: dfmconv"},
      {"missing input file", {"to-binary", Path("none.dfm"), Path("x.bin")}, "none.dfm"},
      {"output folder missing", {"to-text", Path("in.bin"), Path("no/such/out.dfm")}, "out.dfm"},
  };
  // A valid input for the last row, so that the absent output folder is the only thing left to
  // fail.
  const std::vector<uint8_t> stream = dfm::WriteBinary(dfm::ParseText("object A: T\nend\n"));
  Write("in.bin", std::string(stream.begin(), stream.end()));
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Outcome run = Convert(row.args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.stderrText, StartsWith("dfmconv: "));
    EXPECT_THAT(run.stderrText, HasSubstr(row.words));
  }
}
