// What the program remembers between runs, through a restart: the folder
// drawings were saved to and the folder of exports, each on its own, kept in
// the settings file under $XDG_CONFIG_HOME.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/e2e/freehand_session.h"

namespace e2e {
namespace {

bool IsFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

bool AwaitFile(const std::string& path) {
  for (int i = 0; i < 100; ++i, Sleep(50))
    if (IsFile(path)) return true;
  return false;
}

// A private configuration folder (XDG_CONFIG_HOME) and two folders for
// files, all removed afterwards; the programs started meanwhile inherit it.
class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() {
    for (const std::string* f : {&config, &drawings, &exports}) std::filesystem::create_directory(*f);
    const char* old = std::getenv("XDG_CONFIG_HOME");
    if (old) old_config = old;
    had_config = old != nullptr;
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  }
  ~SettingsTest() override {
    if (had_config)
      setenv("XDG_CONFIG_HOME", old_config.c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(root);
  }
  // Types `name` into the file dialog titled `title` and accepts it.
  static void AnswerDialog(FreehandSession& app, const std::string& title, const std::string& name) {
    ASSERT_TRUE(app.AwaitWindow(title)) << title << " never showed";
    app.Type(name);
    app.Key("Return");
    ASSERT_TRUE(app.AwaitWindow(title, false)) << title << " stayed open after " << name;
  }

  static std::string TempFolder() {
    char dir[] = "/tmp/freehand-e2e-settings-XXXXXX";
    return mkdtemp(dir);
  }

  std::string root = TempFolder();
  std::string config = root + "/config", drawings = root + "/drawings", exports = root + "/exports";
  std::string old_config;
  bool had_config = false;
};

// After a restart, a bare name typed into the open dialog is found in the
// drawing folder, and one typed into the export dialog lands in the export folder.
TEST_F(SettingsTest, FoldersAreRememberedAcrossARestart) {
  {
    FreehandSession app;
    app.Drag(1, {{100, 100}, {300, 100}});
    app.Key("ctrl+s");
    AnswerDialog(app, "save drawing", drawings + "/first");
    ASSERT_TRUE(AwaitFile(drawings + "/first.freehand"));
    app.Key("ctrl+e");
    AnswerDialog(app, "export drawing", exports + "/first.png");
    ASSERT_TRUE(AwaitFile(exports + "/first.png"));
    EXPECT_EQ(app.Close(), 0);
  }
  EXPECT_TRUE(IsFile(config + "/freehand/freehand.conf"));

  FreehandSession again;
  again.Key("ctrl+o");
  // Opened only if the dialog starts in the drawing folder: the name exists nowhere else.
  AnswerDialog(again, "open drawing", "first.freehand");
  EXPECT_TRUE(again.AwaitWindow("first.freehand - freehand drawing"));
  again.Key("ctrl+e");
  AnswerDialog(again, "export drawing", "second.png");
  EXPECT_TRUE(AwaitFile(exports + "/second.png"));
  EXPECT_FALSE(IsFile(drawings + "/second.png"));
}

}  // namespace
}  // namespace e2e
