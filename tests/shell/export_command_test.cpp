// freehand --export, run as users run it: it never replaces its own input,
// takes file names as the bytes they are, and says what went wrong in one
// line that names the file readably.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/shell/file_helpers.h"

namespace {

using files::Bytes;

class ExportCommandTest : public ::testing::Test {
 protected:
  files::Finished Freehand(const std::vector<std::string>& args) {
    std::vector<std::string> argv{FREEHAND_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    return files::Run(argv, err_ / "err");
  }
  std::vector<std::string> Entries() const { return files::Entries(folder.path()); }

  files::TempFolder folder{"freehand-export"}, err_{"freehand-export-err"};
  const Bytes house_ = files::Read(FREEHAND_HOUSE);
};

bool StartsWith(const Bytes& bytes, const std::string& prefix) {
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin(), [](char c, std::uint8_t b) {
           return static_cast<std::uint8_t>(c) == b;
         });
}

// The output is the drawing itself: by its own name, through a symbolic link
// or through a hard link. Refused, nothing written, the drawing unchanged.
TEST_F(ExportCommandTest, NeverReplacesItsInput) {
  ASSERT_FALSE(house_.empty());
  files::Write(folder / "d.svg", house_);  // a drawing that happens to be named like a picture
  files::Write(folder / "d.freehand", house_);
  ASSERT_EQ(symlink("d.freehand", (folder / "l.svg").c_str()), 0);
  ASSERT_EQ(link((folder / "d.freehand").c_str(), (folder / "h.png").c_str()), 0);
  const std::vector<std::string> before = Entries();
  const struct {
    std::string drawing, out;
  } cases[] = {{"d.svg", "d.svg"}, {"d.freehand", "l.svg"}, {"d.freehand", "h.png"}, {"l.svg", "h.png"}};
  for (const auto& c : cases) {
    const files::Finished run = Freehand({"--export", folder / c.out, folder / c.drawing});
    EXPECT_EQ(run.status, 1) << c.out;
    EXPECT_EQ(run.err, "freehand: " + (folder / c.out) + ": that is the drawing being exported\n");
    EXPECT_EQ(files::Read(folder / "d.svg"), house_);
    EXPECT_EQ(files::Read(folder / "d.freehand"), house_);
  }
  EXPECT_EQ(Entries(), before);  // no other file, and no temporary one
}

// Names that are not UTF-8 reach the file system unchanged, both the drawing
// and the output, in both spellings of the option.
TEST_F(ExportCommandTest, FileNamesAreBytes) {
  files::Write(folder / "d\xff.freehand", house_);
  const struct {
    std::vector<std::string> args;
    std::string out, start;
  } cases[] = {
      {{"--export", folder / "out.png", folder / "d\xff.freehand"}, "out.png", "\x89PNG\r\n"},
      {{"--export", folder / "o\xff.svg", folder / "d\xff.freehand"}, "o\xff.svg", "<?xml"},
      {{folder / "d\xff.freehand", "--export=" + (folder / "o\xc3\x28.PNG")}, "o\xc3\x28.PNG", "\x89PNG\r\n"},
  };
  for (const auto& c : cases) {
    const files::Finished run = Freehand(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(StartsWith(files::Read(folder / c.out), c.start)) << c.start;
  }
  EXPECT_EQ(Entries(), (std::vector<std::string>{"d\xff.freehand", "out.png", "o\xc3\x28.PNG", "o\xff.svg"}));
}

// Wrong command lines write nothing and answer with one line. A long s (ſ)
// is no s: ".ſvg" is not ".svg", whatever a case-insensitive match says.
TEST_F(ExportCommandTest, RefusalsWriteNothingAndSayItInOneLine) {
  const std::string missing = folder / "x\ny\xff.freehand";
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{"--export", folder / "out.\xc5\xbfvg", FREEHAND_HOUSE}, 2,
       "freehand: --export needs a name ending in .png, .svg or .pdf\n"},
      {{"--export", folder / "a.png", "--export", folder / "b.svg", FREEHAND_HOUSE}, 2,
       "freehand: one --export at a time (try --help)\n"},
      {{"--export=" + (folder / "a.png"), "--export=" + (folder / "a.png"), FREEHAND_HOUSE}, 2,
       "freehand: one --export at a time (try --help)\n"},
      {{"--export", folder / "a.png", missing}, 1, "freehand: " + folder.path() + "/x\\ny\\xff.freehand: "},
      {{missing}, 1, "freehand: " + folder.path() + "/x\\ny\\xff.freehand: "},
      {{"--b\xff\x1b[2J"}, 2, "freehand: unknown option 'b\\xff\\x1b[2J' (try --help)\n"},
  };
  for (const auto& c : cases) {
    const files::Finished run = Freehand(c.args);
    EXPECT_EQ(run.status, c.status) << c.err;
    EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << run.err;  // the start of the line, or all of it
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.back(), '\n');
  }
  EXPECT_EQ(Entries(), std::vector<std::string>{});
}

// A file the user may not write stays as it is, whatever the folder allows:
// one line names the file, or the folder when that is what cannot be written,
// and the exit status is 1. Run as "nobody" (setpriv) when the test runs as
// root; a file with no write bit is refused to root too.
TEST_F(ExportCommandTest, NeverReplacesAProtectedFile) {
  const bool root = geteuid() == 0;
  ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
  files::Write(folder / "d.freehand", house_);
  ASSERT_EQ(chmod((folder / "d.freehand").c_str(), 0644), 0);
  const struct Case {
    const char* what;
    mode_t fileMode, folderMode;
    bool usersOwn, asRoot;
    bool toFolder;  // the folder is named as the cause
  } cases[] = {
      {"one's own file made read-only", 0444, 0777, true, false, false},
      {"another user's file", 0644, 0777, false, false, false},
      {"a writable file in a read-only folder", 0666, 0555, true, false, true},
      {"root and a file with no write bit", 0444, 0755, false, true, false},
  };
  const Bytes theirs{'t', 'h', 'e', 'i', 'r', 's'};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!root && (c.asRoot || !c.usersOwn)) continue;  // needs root to be root, or to give files away
    const std::string dir = folder / "out", out = dir + "/o.png";
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    files::Write(out, theirs);
    ASSERT_EQ(chmod(out.c_str(), c.fileMode), 0);
    if (root && !c.asRoot) {
      ASSERT_EQ(chown(dir.c_str(), 65534, 65534), 0);
      if (c.usersOwn) {
        ASSERT_EQ(chown(out.c_str(), 65534, 65534), 0);
      }
    }
    ASSERT_EQ(chmod(dir.c_str(), c.folderMode), 0);
    std::vector<std::string> args{"--export", out, folder / "d.freehand"};
    if (root && !c.asRoot)
      args.insert(args.begin(), {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", FREEHAND_EXE});
    else
      args.insert(args.begin(), FREEHAND_EXE);
    const files::Finished run = files::Run(args, err_ / "err");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "freehand: " + (c.toFolder ? dir + ": the folder cannot be written"
                                                  : out + ": the file is read-only") + "\n");
    EXPECT_EQ(files::Read(out), theirs);
    EXPECT_EQ(files::Entries(dir), std::vector<std::string>{"o.png"});
    ASSERT_EQ(chmod(dir.c_str(), 0700), 0);
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
