// The translation sources: one file per language, kept in step with the program's texts by
// scripts/update-translations.sh (lupdate), with every text translated into Simplified and
// Traditional Chinese and Japanese. The script runs on a copy of the files; what it leaves
// there must be what is committed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <memory>

namespace kv {
namespace {

// Read only by the tests: the script runs on copy_, so these files stay as they are and can be
// compared with what the script leaves.
const QString kCommitted = QStringLiteral(KV_SOURCE_DIR "/src/shell/translations");

class TranslationsTest : public ::testing::Test {
 protected:
  // The script's output, once for the suite.
  static void SetUpTestSuite() {
    // copy_ is static and built once for the suite; TearDownTestSuite resets it, which removes the
    // folder with the script's output.
    copy_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(copy_->isValid());
    // Only the .ts files are copied, under their own names; a failed copy names the file in the
    // failure.
    for (const QString& name : TsFiles(kCommitted)) {
      ASSERT_TRUE(QFile::copy(kCommitted + '/' + name, copy_->filePath(name))) << Utf8(name);
    }
    QProcess script;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The tool paths the build configured reach the script through LUPDATE and LCONVERT; the rest
    // of the environment is passed on unchanged.
    environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(KV_LUPDATE));
    environment.insert(QStringLiteral("LCONVERT"), QStringLiteral(KV_LCONVERT));
    script.setProcessEnvironment(environment);
    // The copy's folder is the script's only argument, so everything it rewrites lands in the
    // copy.
    script.start(QStringLiteral(KV_SOURCE_DIR "/scripts/update-translations.sh"), {copy_->path()});
    // waitForFinished gives up after 120000 ms, two minutes; a crash then shows as an abnormal
    // exit, and a failing script as a non-zero code with its standard error in the message.
    ASSERT_TRUE(script.waitForFinished(120000));
    ASSERT_EQ(script.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
  }

  static void TearDownTestSuite() { copy_.reset(); }

  static QStringList TsFiles(const QString& folder) {
    // Sorting by name gives a fixed order, so the lists of two folders compare equal exactly when
    // they hold the same names.
    return QDir(folder).entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
  }

  static std::string Utf8(const QString& text) { return text.toStdString(); }

  static QByteArray Contents(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty array, so a missing committed file differs from any
    // non-empty copy.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Every message of a translation source without a finished, non-empty translation, as
  // "context: source (disambiguation)".
  static QStringList Unfinished(const QString& path) {
    QFile file(path);
    // Returning the failure as an entry makes the caller's emptiness check fail with this text.
    if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("cannot read ") + path};
    QStringList unfinished;
    QXmlStreamReader xml(&file);
    // These persist across elements: a name element sets the context for the messages after it,
    // and each message clears source and comment so it never inherits the previous message's.
    QString context, source, comment;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      const QStringView name = xml.name();
      if (name == u"name") {
        context = xml.readElementText();
      } else if (name == u"message") {
        source.clear();
        comment.clear();
      } else if (name == u"source") {
        source = xml.readElementText();
      } else if (name == u"comment") {
        comment = xml.readElementText();
      } else if (name == u"translation") {
        // Any type attribute, such as unfinished, marks the translation as not done, whatever its
        // text.
        const QString type = xml.attributes().value(QLatin1String("type")).toString();
        // IncludeChildElements collects the text of nested plural forms too, so a plural
        // translation counts as non-empty once its forms are filled.
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (!type.isEmpty() || text.isEmpty()) {
          unfinished << context + QStringLiteral(": ") + source +
                            (comment.isEmpty() ? QString() : " (" + comment + ")");
        }
      }
    }
    // A malformed file adds an entry after the messages read before the error.
    if (xml.hasError()) unfinished << path + QStringLiteral(": ") + xml.errorString();
    return unfinished;
  }

  static inline std::unique_ptr<QTemporaryDir> copy_;
};

TEST_F(TranslationsTest, OneFilePerLanguage) {
  // Exactly these four, in name order.
  EXPECT_EQ(TsFiles(copy_->path()), (QStringList{"kvconfig_CHS.ts", "kvconfig_CHT.ts",
                                                 "kvconfig_ENU.ts", "kvconfig_JPN.ts"}));
}

TEST_F(TranslationsTest, CommittedFilesAreWhatTheScriptLeaves) {
  EXPECT_EQ(TsFiles(kCommitted), TsFiles(copy_->path()))
      << "run scripts/update-translations.sh and commit its result";
  for (const QString& name : TsFiles(copy_->path())) {
    EXPECT_TRUE(Contents(kCommitted + '/' + name) == Contents(copy_->filePath(name)))
        << Utf8(name) << " is not up to date: run scripts/update-translations.sh";
  }
}

TEST_F(TranslationsTest, EveryTextIsTranslated) {
  // The English file is checked too, so it must carry a finished translation of every text as
  // well.
  for (const char* code : {"ENU", "CHS", "CHT", "JPN"}) {
    const QStringList unfinished =
        Unfinished(copy_->filePath(QStringLiteral("kvconfig_%1.ts").arg(QLatin1String(code))));
    EXPECT_TRUE(unfinished.isEmpty())
        << code << " lacks " << unfinished.size() << " translations:\n"
        << Utf8(unfinished.join('\n'));
  }
}

}  // namespace
}  // namespace kv
