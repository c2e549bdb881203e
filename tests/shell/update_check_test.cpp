// The update check against a real HTTP server on 127.0.0.1: the version comparison, the
// question naming both versions, the package handed to the package installer only when its
// digest matches the version file, and the project's page for a program not from the package.
#include "shell/update_check.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "link/recording_feedback.h"
#include "shell_fixture.h"

namespace kv {
namespace {

using testing::RecordingDialogs;

// The bytes served as the package; the digest lines below are computed from them, so serving other
// bytes makes a mismatch.
const QByteArray kInstaller = "!<arch>\ndebian-binary   new version\n";

// python3 -m http.server on a free port, serving `root`.
class LocalServer {
 public:
  explicit LocalServer(const QString& root) {
    // Merged channels let the port line be found whichever stream the server writes it to.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // Port 0 lets the server take a free port; -u keeps its output unbuffered so the line
    // announcing the port arrives while it runs.
    process_.start("python3",
                   {"-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", root});
    QRegularExpression served("port (\\d+)");
    QByteArray output;
    // Output is accumulated because the port line may arrive in pieces; if it never comes, url_
    // stays empty and ServerRuns fails.
    testing::WaitFor(
        [&] {
          output += process_.readAll();
          auto match = served.match(QString::fromLatin1(output));
          if (match.hasMatch()) url_ = "http://127.0.0.1:" + match.captured(1).toStdString();
          return !url_.empty();
        },
        30000);  // python3 takes its time to start on a loaded machine
  }
  ~LocalServer() {
    // Killed and waited for, so the process is gone before the folder it serves is removed.
    process_.kill();
    process_.waitForFinished();
  }
  const std::string& Url() const { return url_; }

 private:
  QProcess process_;
  std::string url_;
};

class UpdateCheckTest : public ::testing::Test {
 protected:
  // serverRoot_ is declared before server_, so its folder exists when the server starts.
  UpdateCheckTest() : server_(serverRoot_.path()) {
    QDir(serverRoot_.path()).mkdir("map");
    // Defaults each test may change before Run: the probe at the server's root, downloads into
    // temp_, a package install, and callbacks that record the path or page and report success.
    request_.ownVersion = "v1.0.9";
    request_.serverUrl = server_.Url();
    request_.probeUrl = server_.Url() + "/";
    request_.tempFolder = temp_.path();
    request_.fromPackage = true;
    request_.projectUrl = "https://example.invalid/kvconfig";
    request_.openPackage = [this](const QString& path) {
      started_ << path;
      return true;
    };
    request_.openPage = [this](const QString& url) {
      pages_ << url;
      return true;
    };
  }

  void Serve(const QString& name, const QByteArray& content) {
    QFile file(serverRoot_.filePath("map/" + name));
    // ASSERT in a void helper returns only from the helper; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  void ServeVersion(const QByteArray& text) { Serve("KVconfig_latest_version.txt", text); }
  static QByteArray DigestLine(const QByteArray& content) {
    // For example "[sha256: " followed by the 64 lowercase hex digits of the content's SHA-256,
    // then "]" and a newline.
    return "[sha256: " + QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex() +
           "]\n";
  }

  bool Run() { return RunUpdateCheck(request_, dialogs_, feedback_); }
  // Looks only at temp_'s top level; TempFolderEmpty also catches subfolders and hidden entries.
  bool LocalFile(const char* name) { return QFile::exists(temp_.filePath(name)); }
  // Nothing of the check is left in the temporary folder.
  bool TempFolderEmpty() {
    return QDir(temp_.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

  QTemporaryDir serverRoot_;
  QTemporaryDir temp_;
  // Destroyed before serverRoot_, since members are destroyed in reverse order: the server stops
  // before its folder goes.
  LocalServer server_;
  UpdateCheckRequest request_;
  RecordingDialogs dialogs_;
  RecordingFeedback feedback_;
  QStringList started_;  // the packages handed to the package installer
  QStringList pages_;
};

TEST_F(UpdateCheckTest, ServerRuns) { ASSERT_FALSE(server_.Url().empty()); }

// legend names each instantiated case; file is the version file's whole content.
struct CompareCase {
  const char* legend;
  const char* own;
  const char* file;
  const char* message;  // empty: nothing shown
  bool asked;
};

class UpdateCompareTest : public UpdateCheckTest,
                          public ::testing::WithParamInterface<CompareCase> {};

TEST_P(UpdateCompareTest, ShowsTheOutcome) {
  const CompareCase& c = GetParam();
  request_.ownVersion = c.own;
  ServeVersion(c.file);
  // Any question is answered No, so no case downloads and Run returns false in each.
  dialogs_.answers = {false};
  EXPECT_FALSE(Run());
  // An empty message string means no message at all is expected.
  EXPECT_EQ(dialogs_.messages, *c.message ? QStringList{c.message} : QStringList{});
  EXPECT_EQ(dialogs_.questions.size(), c.asked ? 1 : 0);
  EXPECT_FALSE(LocalFile("KVconfig_latest_version.txt"));
  EXPECT_FALSE(LocalFile("kvconfig_latest_amd64.deb"));
  EXPECT_TRUE(TempFolderEmpty());
  EXPECT_FALSE(feedback_.busy);
  EXPECT_FALSE(feedback_.progressVisible);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateCompareTest,
    ::testing::Values(
        CompareCase{"TenIsNotNewerThanNine", "v1.0.9", "[latest version: v1.0.10]\n",
                    "Your version is the latest.", false},
        CompareCase{"Equal", "v1.0.9", "[latest version: v1.0.9]\n", "Your version is the latest.",
                    false},
        CompareCase{"CapitalVNewerAnsweredNo", "v1.0.9", "[latest version: V1.1.0]\n", "", true},
        CompareCase{"WithoutOwnVersionAnythingIsNewer", "v", "[latest version: v0]\n", "", true},
        CompareCase{"OnlyACommentedMarker", "v1.0.9", "// [latest version: v9.0]\n", "", false}),
    [](const auto& info) { return std::string(info.param.legend); });

TEST_F(UpdateCheckTest, VerifiedPackageIsHandedToThePackageInstaller) {
  Serve("kvconfig_latest_amd64.deb", kInstaller);
  ServeVersion("[latest version: v2.0.0]\n" + DigestLine(kInstaller));
  dialogs_.answers = {true};
  EXPECT_TRUE(Run());
  EXPECT_EQ(dialogs_.questions,
            QStringList{"KVconfig v2.0.0 is available; this is v1.0.9.\n\nDownload the new "
                        "package and open it with the package installer?"});
  EXPECT_TRUE(dialogs_.messages.isEmpty());
  // Started from a folder of the user's own, where nobody else can put or change a file.
  ASSERT_EQ(started_.size(), 1);
  const QFileInfo started(started_[0]);
  EXPECT_EQ(started.fileName(), "kvconfig_latest_amd64.deb");
  // The package lies in a folder directly inside temp_, not in temp_ itself.
  EXPECT_EQ(QFileInfo(started.absolutePath()).absolutePath(),
            QFileInfo(temp_.path()).absoluteFilePath());
  // 0x0077 covers the group and other permission bits, so none may be set on that folder.
  EXPECT_EQ(QFile::permissions(started.absolutePath()) & 0x0077, QFileDevice::Permissions());
  QFile installer(started_[0]);
  ASSERT_TRUE(installer.open(QIODevice::ReadOnly));
  EXPECT_EQ(installer.readAll(), kInstaller);
  // The version file is not left beside the package.
  EXPECT_FALSE(QFile::exists(started.absolutePath() + "/KVconfig_latest_version.txt"));
  // Progress starts at 0 and is hidden again by the end.
  EXPECT_EQ(feedback_.progressValues.front(), 0);
  EXPECT_FALSE(feedback_.progressVisible);
}

TEST_F(UpdateCheckTest, InstallerThatDoesNotMatchTheDigestNeverRuns) {
  // Content other than the bytes the digest line was computed from.
  Serve("kvconfig_latest_amd64.deb", "#!/bin/sh\necho something else\n");
  ServeVersion("[latest version: v2.0.0]\n" + DigestLine(kInstaller));
  dialogs_.answers = {true};
  EXPECT_FALSE(Run());
  EXPECT_TRUE(started_.isEmpty());
  ASSERT_EQ(dialogs_.messages.size(), 1);
  EXPECT_TRUE(dialogs_.messages[0].contains("could not be verified"));
  EXPECT_TRUE(pages_.isEmpty());
  EXPECT_TRUE(TempFolderEmpty());
}

TEST_F(UpdateCheckTest, PlantedFilesAndLinksAreNeitherFollowedNorStarted) {
  QTemporaryDir elsewhere;
  const QString victim = elsewhere.filePath("victim");
  {
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("the user's file");
  }
  // Symbolic links to the user's file under both names the check uses in temp_; the file must be
  // unchanged afterwards and the started package must lie elsewhere.
  ASSERT_TRUE(QFile::link(victim, temp_.filePath("kvconfig_latest_amd64.deb")));
  ASSERT_TRUE(QFile::link(victim, temp_.filePath("KVconfig_latest_version.txt")));
  Serve("kvconfig_latest_amd64.deb", kInstaller);
  ServeVersion("[latest version: v2.0.0]\n" + DigestLine(kInstaller));
  dialogs_.answers = {true};
  EXPECT_TRUE(Run());
  QFile file(victim);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "the user's file");
  ASSERT_EQ(started_.size(), 1);
  EXPECT_NE(started_[0], temp_.filePath("kvconfig_latest_amd64.deb"));
}

TEST_F(UpdateCheckTest, InstallerWithoutDigestNeverRuns) {
  Serve("kvconfig_latest_amd64.deb", kInstaller);
  // No digest line: nothing is started and no package is left behind.
  ServeVersion("[latest version: v2.0.0]\n");
  dialogs_.answers = {true};
  EXPECT_FALSE(Run());
  EXPECT_TRUE(started_.isEmpty());
  EXPECT_FALSE(LocalFile("kvconfig_latest_amd64.deb"));
}

// A program not installed from the package downloads nothing: Yes opens the project's page.
TEST_F(UpdateCheckTest, OtherBuildsOpenTheProjectPage) {
  Serve("kvconfig_latest_amd64.deb", kInstaller);
  ServeVersion("[latest version: v2.0.0]\n" + DigestLine(kInstaller));
  request_.fromPackage = false;
  dialogs_.answers = {true};
  EXPECT_TRUE(Run());
  EXPECT_EQ(dialogs_.questions,
            QStringList{"KVconfig v2.0.0 is available; this is v1.0.9.\n\nOpen the project's "
                        "page to download it?"});
  EXPECT_EQ(pages_, QStringList{"https://example.invalid/kvconfig"});
  EXPECT_TRUE(started_.isEmpty());
  EXPECT_TRUE(dialogs_.messages.isEmpty());
  EXPECT_TRUE(TempFolderEmpty());
}

TEST_F(UpdateCheckTest, MissingFilesAndNoNetwork) {
  // No version file on the server.
  EXPECT_FALSE(Run());
  EXPECT_EQ(dialogs_.messages, QStringList{"Failed to check for updates."});

  // A newer version whose installer is missing.
  dialogs_.messages.clear();
  ServeVersion("[latest version: v2.0.0]\n" + DigestLine(kInstaller));
  dialogs_.answers = {true};
  EXPECT_FALSE(Run());
  EXPECT_EQ(dialogs_.messages, QStringList{"Failed to download."});
  EXPECT_TRUE(TempFolderEmpty());

  // The probe cannot reach its address.
  dialogs_.messages.clear();
  // Nothing is expected to listen on port 1 of the loopback address, so the probe fails before
  // anything is fetched.
  request_.probeUrl = "http://127.0.0.1:1/";
  EXPECT_FALSE(Run());
  EXPECT_EQ(dialogs_.messages, QStringList{"Failed to connect internet."});
  EXPECT_FALSE(LocalFile("KVconfig_latest_version.txt"));
}

TEST_F(UpdateCheckTest, HelpMenuCommandUsesTheSettingsAndTheAboutBoxVersion) {
  // KV_VERSION is the version built into the program, so the served version equals its own.
  ServeVersion("[latest version: v" KV_VERSION "]\n");
  // Set before the window is built and removed once the command has run, pointing the command at
  // the local server.
  setenv("KVCONFIG_UPDATE_URL", server_.Url().c_str(), 1);
  setenv("KVCONFIG_PROBE_URL", (server_.Url() + "/").c_str(), 1);
  // false: no simulated unit is started, so the port list is empty.
  testing::ShellSession s(testing::ShellSession::ReadyUnit(), false);
  s.window->onPortWatchTick();  // the splash sets programVersion
  s.window->Action("checkUpdatesAction")->trigger();
  unsetenv("KVCONFIG_UPDATE_URL");
  unsetenv("KVCONFIG_PROBE_URL");
  EXPECT_EQ(s.dialogs.messages, QStringList{"Your version is the latest."});
}

}  // namespace
}  // namespace kv
