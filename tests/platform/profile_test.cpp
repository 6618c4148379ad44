// profile_test.cpp: reading and writing profile files as users leave them.
#include "platform/profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <ostream>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fakes/fake_lock_calls.h"
#include "platform/folder_lock.h"
#include "platform/system_error.h"
#include "shared/other_user.h"

namespace qarn {
namespace {

namespace fs = std::filesystem;

struct WritersCase;

class ProfileTest : public ::testing::Test {
protected:
    // Runs one case of writers at once; see below.
    void WriteAtOnce(const WritersCase& c);

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info->name();
        std::replace(name.begin(), name.end(), '/', '_');  // a case of a table
        dir_ = fs::temp_directory_path() / ("qarn_profile_" + name + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "Qarn.INI";
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Put(std::string_view bytes) {
        std::ofstream out(file_, std::ios::binary);
        out << bytes;
    }
    std::string Bytes() const {
        std::ifstream in(file_, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    std::string Read(std::string_view section, std::string_view key, size_t bufSize = 200,
                     std::string_view def = "<absent>") const {
        std::string out = "garbage";
        size_t n = GetPrivateProfileString(section, key, def, out, bufSize, file_);
        EXPECT_EQ(n, out.size());
        return out;
    }

    fs::path dir_;
    fs::path file_;
};

// A file as a user might leave it after editing it by hand.
constexpr std::string_view kHandEdited =
    "top=1\r\n"
    " Top2 = two \r\n"
    "[Setup]\r\n"
    "Sound=-1\r\n"
    "  Arrow   =   2  \r\n"
    "\tSkill\t=\t3\t\r\n"
    "Quoted=\"  spaced  \"\r\n"
    "Single='x'\r\n"
    "Mixed=\"y'\r\n"
    "Lone=\"\r\n"
    "Empty=\r\n"
    "Inner=a=b\r\n"
    "NoEquals\r\n"
    ";Comment=5\r\n"
    "  ;Indented=6\r\n"
    "sound=0\r\n"
    "Trail= x ;not a comment \r\n"
    "[Broken=7\r\n"
    "\r\n"
    "[ Other ]  text after the header\r\n"
    "k=other\r\n"
    "[a]b]\r\n"
    "k=brackets\r\n"
    "[setup]\r\n"
    "Sound=99\r\n"
    "Extra=1\r\n"
    "[日本]\r\n"
    "名前=値\r\n"
    "[Last]\n"
    "lf=unix\n"
    "final=end";

TEST_F(ProfileTest, ReadsHandEditedFileAsWindowsDoes) {
    Put(kHandEdited);
    struct Case {
        std::string_view section, key, expected;
    };
    const Case cases[] = {
        {"", "top", "1"},                       // keys before any header
        {"", "TOP2", "two"},                    // blanks trimmed, case ignored
        {"Setup", "Sound", "-1"},               // first occurrence of a key wins
        {"SETUP", "sound", "-1"},               //
        {" Setup\t", "\tSound ", "-1"},         // the caller's names are trimmed too
        {"Setup", "Arrow", "2"},                //
        {"Setup", "Skill", "3"},                // tabs are blanks
        {"Setup", "Quoted", "  spaced  "},      // quotes removed, blanks inside kept
        {"Setup", "Single", "x"},               //
        {"Setup", "Mixed", "\"y'"},             // quotes that do not match stay
        {"Setup", "Lone", "\""},                //
        {"Setup", "Empty", ""},                 // empty, not absent
        {"Setup", "Inner", "a=b"},              // split at the first "="
        {"Setup", "NoEquals", "<absent>"},      // a line without "=" is no key
        {"Setup", ";Comment", "<absent>"},      //
        {"Setup", "Comment", "<absent>"},       //
        {"Setup", ";Indented", "<absent>"},     //
        {"Setup", "Trail", "x ;not a comment"}, // no comments after a value
        {"Setup", "[Broken", "7"},              // no "]": no header, an ordinary key
        {"Setup", "Extra", "<absent>"},         // only in the second "[setup]"
        {"Other", "k", "other"},                //
        {"a]b", "k", "brackets"},               // the header runs to the last "]"
        {"日本", "名前", "値"},                 //
        {"Last", "lf", "unix"},                 // LF line ends
        {"last", "final", "end"},               // last line without a line end
        {"Missing", "k", "<absent>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.section, c.key), c.expected) << c.section << " / " << c.key;
}

// Every line end an editor may leave: CR LF, LF, a lone CR, runs of CRs.
TEST_F(ProfileTest, EveryLineEndEndsALine) {
    Put("[A]\rCr=1\r[B]\r\nCrLf=2\r\r\nCrCrLf=3\nLf=4\r\rCrCr=5\r[C]\rLast=6\r");
    struct Case {
        std::string_view section, key, expected;
    };
    const Case cases[] = {
        {"A", "Cr", "1"},     {"A", "CrLf", "<absent>"}, {"B", "CrLf", "2"}, {"B", "CrCrLf", "3"},
        {"B", "Lf", "4"},     {"B", "CrCr", "5"},        {"C", "Last", "6"}, {"B", "Last", "<absent>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.section, c.key), c.expected) << c.section << " / " << c.key;
    EXPECT_EQ(GetPrivateProfileInt("A", "Cr", 99, file_), 1);
}

TEST_F(ProfileTest, StringReadCutsToBufferAndTrimsDefault) {
    Put("[S]\r\nLong=" + std::string(250, 'v') + "\r\nCut=ab  cd\r\nQ=\"  x  \"\r\n");
    struct Case {
        std::string_view key, def;
        size_t bufSize;
        std::string expected;
    };
    const Case cases[] = {
        {"Long", "", 200, std::string(199, 'v')},
        {"Cut", "", 4, "ab "},  // cut, not trimmed again
        {"Q", "", 4, "  x"},
        {"Cut", "", 1, ""},
        {"Cut", "", 0, ""},
        {"Absent", "EOL \t ", 200, "EOL"},  // trailing blanks of the default go
        {"Absent", "  EOL", 200, "  EOL"},
        {"Absent", "abcdef", 4, "abc"},
        {"Absent", "abcdef", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read("S", c.key, c.bufSize, c.def), c.expected) << c.key << " " << c.bufSize;
}

TEST_F(ProfileTest, MissingOrUnreadableFileGivesDefaults) {
    EXPECT_EQ(Read("S", "k", 200, "EOL "), "EOL");
    EXPECT_EQ(GetPrivateProfileInt("S", "k", 17, file_), 17);
    fs::create_directory(file_);  // a folder where the file should be
    EXPECT_EQ(Read("S", "k", 200, "def"), "def");
    EXPECT_EQ(GetPrivateProfileInt("S", "k", -3, file_), -3);
}

// What stands in the file's place is told for what it is: a folder as a
// folder, a pipe (read by nobody, so a read of it would wait for ever) as no
// regular file. Neither is written.
TEST_F(ProfileTest, AWriteWhereNoFileIsSaysWhatIsThere) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        fs::file_type kind;
        std::error_code why;
    } cases[] = {
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, fs::file_type::directory,
         std::make_error_code(std::errc::is_a_directory)},
        {"a pipe", [](const fs::path& f) { ::mkfifo(f.c_str(), 0666); }, fs::file_type::fifo,
         NotARegularFileError()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(file_);
        c.make(file_);
        std::error_code why;
        const ProfileEntry entry{"k", "v"};
        EXPECT_FALSE(WritePrivateProfileKeys("A", {&entry, 1}, file_, &why));
        EXPECT_EQ(why, c.why) << why.message();
        EXPECT_EQ(Read("A", "k"), "<absent>");
        EXPECT_EQ(fs::symlink_status(file_).type(), c.kind);
    }
}

TEST_F(ProfileTest, IntegerReadTakesLeadingDigitsAndWraps) {
    struct Case {
        std::string_view value;
        int32_t expected;
    };
    const Case cases[] = {
        {"12abc", 12},     {"3.7", 3},          {"abc", 0},          {"-1", -1},
        {"+5", 5},         {"  42  ", 42},      {"\"17\"", 17},      {"'-8'", -8},
        {"007", 7},        {"-", 0},            {"- 5", 0},          {"0x10", 0},
        {"4294967297", 1}, {"2147483648", INT_MIN}, {"-2147483648", INT_MIN},
        {"\" 5 \"", 5},     {"' -8\t'", -8},     {"\"  \"", 0},  // blanks inside quotes skipped
        {"", 99},          {"  ", 99},          {"\"\"", 99},  // empty values give the default
    };
    for (const Case& c : cases) {
        Put("[S]\r\nk=" + std::string(c.value) + "\r\n");
        EXPECT_EQ(GetPrivateProfileInt("S", "k", 99, file_), c.expected) << c.value;
    }
    EXPECT_EQ(GetPrivateProfileInt("S", "absent", 99, file_), 99);
}

TEST_F(ProfileTest, WriteCreatesFileWithHeaderAndKey) {
    ASSERT_TRUE(WritePrivateProfileString("Setup", "Sound", "-1", file_));
    EXPECT_EQ(Bytes(), "[Setup]\r\nSound=-1\r\n");
    EXPECT_EQ(Read("setup", "sound"), "-1");
}

TEST_F(ProfileTest, WriteChangesOnlyItsOwnLine) {
    const std::string base = "; settings\r\n[Setup]\r\n  Sound = 1 \r\n\r\n[Score]\nScore01=5\n";
    struct Case {
        std::string_view name, before, section, key, value;
        std::string after;
    };
    const Case cases[] = {
        {"replaces in place, keeping the key's spelling", base, "setup", "SOUND", "0",
         "; settings\r\n[Setup]\r\nSound=0\r\n\r\n[Score]\nScore01=5\n"},
        {"adds a key after the section's last non-blank line", base, "Setup", "Arrow", "1",
         "; settings\r\n[Setup]\r\n  Sound = 1 \r\nArrow=1\r\n\r\n[Score]\nScore01=5\n"},
        {"adds a key to the last section", base, "Score", "Score02", "7",
         "; settings\r\n[Setup]\r\n  Sound = 1 \r\n\r\n[Score]\nScore01=5\nScore02=7\r\n"},
        {"adds a section at the end", base, "Debug", "Debug", "-1",
         base + "[Debug]\r\nDebug=-1\r\n"},
        {"adds to the unnamed section before the first header", base, "", "top", "t",
         "; settings\r\ntop=t\r\n[Setup]\r\n  Sound = 1 \r\n\r\n[Score]\nScore01=5\n"},
        {"ends an unended last line first", "[A]\r\nx=1", "A", "y", "2",
         "[A]\r\nx=1\r\ny=2\r\n"},
        {"ends an unended last line before a new section", "[A]\r\nx=1", "B", "y", "2",
         "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
        {"replaces the first of duplicate keys", "[A]\r\nx=1\r\nX=2\r\n", "A", "x", "3",
         "[A]\r\nx=3\r\nX=2\r\n"},
        {"writes into the first of duplicate sections", "[A]\r\n[a]\r\nk=1\r\n", "A", "k", "2",
         "[A]\r\nk=2\r\n[a]\r\nk=1\r\n"},
        {"writes values as given", "[A]\r\n", "A", "Game", " a=b ;c ",
         "[A]\r\nGame= a=b ;c \r\n"},
        {"adds a section to an empty file", "", "A", "k", "v", "[A]\r\nk=v\r\n"},
        {"keeps a byte-order mark", "\xEF\xBB\xBF[A]\r\n", "A", "k", "v",
         "\xEF\xBB\xBF[A]\r\nk=v\r\n"},
        {"adds before the first header, after a byte-order mark", "\xEF\xBB\xBF[A]\r\n", "",
         "k", "v", "\xEF\xBB\xBFk=v\r\n[A]\r\n"},
        {"replaces a line ended by a lone CR", "[A]\rx=1\ry=3\r", "A", "x", "2",
         "[A]\rx=2\r\ny=3\r"},
        {"adds after a line ended by a lone CR", "[A]\rx=1\r[B]\r", "A", "y", "2",
         "[A]\rx=1\ry=2\r\n[B]\r"},
    };
    for (const Case& c : cases) {
        Put(c.before);
        EXPECT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, file_)) << c.name;
        EXPECT_EQ(Bytes(), c.after) << c.name;
    }
}

// A write of the value a key already holds (as Windows compares: blanks
// around it aside, quotes counted) keeps the file's bytes and its time.
TEST_F(ProfileTest, WriteOfTheSameValueLeavesTheFileUntouched) {
    struct Case {
        std::string_view before, key, value;
        bool untouched;
    };
    const Case cases[] = {
        {"[S]\r\nk=5\r\n", "k", "5", true},
        {"[s]\n  K = 5 \n", "k", "5", true},
        {"[S]\rk=5\r", "k", "5", true},
        {"[S]\r\nk=a b\r\n", "K", "a b", true},
        {"[S]\r\nk=\r\n", "k", "", true},
        {"[S]\r\nk=5\r\n", "k", "6", false},
        {"[S]\r\nk=\"5\"\r\n", "k", "5", false},
        {"[S]\r\nk=5\r\n", "k", "5 ", false},
        {"[S]\r\n", "k", "", false},
    };
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const Case& c : cases) {
        Put(c.before);
        fs::last_write_time(file_, past);
        ASSERT_TRUE(WritePrivateProfileString("S", c.key, c.value, file_)) << c.before;
        EXPECT_EQ(Bytes() == c.before, c.untouched) << c.before;
        EXPECT_EQ(fs::last_write_time(file_) == past, c.untouched) << c.before;
    }
}

TEST_F(ProfileTest, WrittenValuesReadBack) {
    Put(kHandEdited);
    ASSERT_TRUE(WritePrivateProfileString("Setup", "Game", "C:\\ゲーム\\a=b.QGM", file_));
    ASSERT_TRUE(WritePrivateProfileString("Setup", "Empty", "x", file_));
    ASSERT_TRUE(WritePrivateProfileString("Last", "new", "n", file_));
    EXPECT_EQ(Read("Setup", "Game"), "C:\\ゲーム\\a=b.QGM");
    EXPECT_EQ(Read("Setup", "Empty"), "x");
    EXPECT_EQ(Read("Last", "final"), "end");
    EXPECT_EQ(Read("Last", "new"), "n");
    EXPECT_EQ(Read("Setup", "Quoted"), "  spaced  ");  // other lines untouched
    EXPECT_EQ(Read("", "top"), "1");
}

TEST_F(ProfileTest, RefusesWritesThatWouldNotReadBack) {
    Put("[A]\r\nk=1\r\n");
    struct Case {
        std::string_view section, key, value;
    };
    const Case cases[] = {
        {"A", "k", "1\r\n[B]"},
        {"A", "k", "line\nbreak"},
        {"A", "k", std::string_view("nul\0", 4)},
        {"A\n", "k", "v"},
        {"A", "a=b", "v"},
        {"A", "  ", "v"},
        {"A", ";k", "v"},
        {"A", "[k]", "v"},
        {"", "\xEF\xBB\xBFk", "v"},  // would read as a byte-order mark and key "k"
    };
    for (const Case& c : cases)
        EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, file_)) << c.key;
    EXPECT_EQ(Bytes(), "[A]\r\nk=1\r\n");
}

// A value made writable is written on its key's one line and reads back
// with every character but those a write refuses, which become blanks.
TEST_F(ProfileTest, AValueMadeWritableReadsBackOnItsLine) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"AB\nCD", "AB CD"},
        {"a\r\nb", "a  b"},
        {std::string_view("nul\0x", 5), "nul x"},
        {"名前 a=b", "名前 a=b"},
    };
    for (const auto& [given, made] : cases) {
        SCOPED_TRACE(made);
        EXPECT_EQ(WritableValue(given), made);
        Put("[A]\r\n");
        ASSERT_TRUE(WritePrivateProfileString("A", "k", WritableValue(given), file_));
        EXPECT_EQ(Bytes(), "[A]\r\nk=" + std::string(made) + "\r\n");
    }
}

// Several keys in one replacement: each as its own write would put it, a
// key given twice ends with its last value, and an entry that cannot be
// written keeps its key's old value while the others are written.
TEST_F(ProfileTest, SeveralKeysInOneWrite) {
    struct Case {
        const char* name;
        std::vector<ProfileEntry> entries;
        bool written;
        std::string_view after;
    };
    constexpr std::string_view kBefore = "[A]\r\nk=1\r\n\r\n[B]\r\nx=0\r\n";
    const Case cases[] = {
        {"replaced and added in order", {{"n", "2"}, {" K ", "3"}, {"m", "4"}}, true,
         "[A]\r\nk=3\r\nn=2\r\nm=4\r\n\r\n[B]\r\nx=0\r\n"},
        {"a key given twice", {{"n", "first"}, {"k", "9"}, {"N", "last"}}, true,
         "[A]\r\nk=9\r\nn=last\r\n\r\n[B]\r\nx=0\r\n"},
        {"an entry that cannot be written", {{"n", "2"}, {"bad=key", "3"}}, false,
         "[A]\r\nk=1\r\nn=2\r\n\r\n[B]\r\nx=0\r\n"},
        {"a value with a line break", {{"k", "2"}, {"n", "a\nb"}}, false,
         "[A]\r\nk=2\r\n\r\n[B]\r\nx=0\r\n"},
        {"only entries that cannot be written", {{"k", "a\rb"}, {";k", "3"}}, false, kBefore},
        {"nothing new", {{"k", "1"}}, true, kBefore},
        {"no entries", {}, true, kBefore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(kBefore);
        EXPECT_EQ(WritePrivateProfileKeys("A", c.entries, file_), c.written);
        EXPECT_EQ(Bytes(), c.after);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
    }
}

TEST_F(ProfileTest, FailedWriteKeepsFileAndLeavesNoTemporary) {
    EXPECT_FALSE(WritePrivateProfileString("A", "k", "v", dir_ / "no such folder" / "x.INI"));
    Put("x");
    EXPECT_FALSE(WritePrivateProfileString("A", "k", "v", file_ / "x.INI"));  // a file as folder
    fs::create_directory(dir_ / "sub.INI");
    EXPECT_FALSE(WritePrivateProfileString("A", "k", "v", dir_ / "sub.INI"));
    EXPECT_EQ(Bytes(), "x");

    ASSERT_TRUE(WritePrivateProfileString("A", "k", "v", file_));
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++entries;
    EXPECT_EQ(entries, 2u) << "only the file and the folder made above";
}

TEST_F(ProfileTest, WriteThroughLinkChangesTheLinkedFile) {
    Put("[A]\r\n");
    const fs::path link = dir_ / "link.INI";
    fs::create_symlink(file_, link);
    ASSERT_TRUE(WritePrivateProfileString("A", "k", "v", link));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Bytes(), "[A]\r\nk=v\r\n");
}

// Settings named by a link in a shared sticky folder (the temporary
// folder) are read and written where the link leads only when the writer
// or the folder's owner made it: through a link another user planted there
// nothing is read (the defaults come back) and nothing is written, and the
// file it leads to stays as it was.
TEST_F(ProfileTest, ALinkAnotherUserPlantedInASharedFolderIsNeitherReadNorWritten) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make links other users own";
    Put("[Options]\r\nk=mine\r\n");
    int n = 0;
    for (const auto& c : test::kSharedFolderLinks) {
        SCOPED_TRACE(c.what);
        const fs::path shared = dir_ / ("shared" + std::to_string(n++));
        ASSERT_TRUE(test::MakeFolderOf(shared, test::kSharedStickyMode, c.folderOwner));
        const fs::path link = shared / "Qarn.INI";
        ASSERT_TRUE(test::MakeLinkOf(file_, link, c.linkOwner));
        std::string read;
        GetPrivateProfileString("Options", "k", "default", read, 200, link);
        EXPECT_EQ(read, c.followed ? "mine" : "default");
        EXPECT_EQ(WritePrivateProfileString("Options", "w", c.what, link), c.followed);
        EXPECT_EQ(Bytes(), c.followed ? "[Options]\r\nk=mine\r\nw=" + std::string(c.what) + "\r\n"
                                      : "[Options]\r\nk=mine\r\n");
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(std::distance(fs::directory_iterator(shared), fs::directory_iterator()), 1);
        Put("[Options]\r\nk=mine\r\n");
    }
}

TEST_F(ProfileTest, WriteKeepsPermissions) {
    Put("[A]\r\n");
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WritePrivateProfileString("A", "k", "v", file_));
    EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// Reads keep the parsed file, so they must see every change made to it
// since: a rewrite of the same size at once (times equal to the last one's,
// as the file system's clock moves in steps), the same on a file left alone
// long enough to be trusted by its status, another file renamed over it, and
// this process's own writes.
TEST_F(ProfileTest, ReadsSeeEveryChangeOfTheFile) {
    Put("[S]\r\nk=1\r\n");
    EXPECT_EQ(Read("S", "k"), "1");
    Put("[S]\r\nk=2\r\n");
    EXPECT_EQ(Read("S", "k"), "2");

    const fs::path other = dir_ / "other.INI";
    std::ofstream(other, std::ios::binary) << "[S]\r\nk=3\r\n";
    fs::rename(other, file_);
    EXPECT_EQ(Read("S", "k"), "3");
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "4", file_));
    EXPECT_EQ(Read("S", "k"), "4");

    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    EXPECT_EQ(Read("S", "k"), "4");
    Put("[S]\r\nk=5\r\n");
    EXPECT_EQ(Read("S", "k"), "5");
    EXPECT_EQ(GetPrivateProfileInt("S", "k", 0, file_), 5);
}

// Writers that write different keys of one file at once (or each a file of
// its own in one folder), in processes of their own or in threads of one
// process, at once or each at a pace of its own (writer w pausing w times
// the given time between writes), on folders of several kinds: every write
// reports success and every key of every writer is there afterwards, none
// dropped by another's read-change-write or clean-up, and nothing of the
// locking is left beside the files but the lock file of a folder that cannot
// be locked itself. Every write reads, parses and copies
// the whole file, so the writes are spread over rounds that each start from
// an empty file: as many writes meet each other as in one long round, on a
// file of hundreds of keys rather than thousands.
enum class As {
    Process,
    Thread,
    // Processes of another user than the file's owner (root, who made the
    // file open to every user's writes), beside a lock file that an older
    // version of the program left as root's.
    OtherUser,
    // Root and the file's owner by turns: the file stays its owner's, who
    // alone may write it.
    RootAndOwner,
    // Processes of another user in root's folder that every user may write
    // but not list (mode 0733).
    UnlistedFolder,
    // The same with root, the folder's owner, by turns: root may list the
    // folder, the others may not.
    UnlistedFolderAndItsOwner,
};
enum class Files {
    Shared,   // every writer writes Qarn.INI
    OwnEach,  // writer w writes W<w>.INI
};
struct WritersCase {
    const char* name;
    As as;
    int writers;
    int keys;
    int rounds;
    int paceUs;
    LockCall call;  // nullptr: the system's
    // Processes that nothing can order (a file system without locks) may
    // lose each other's keys; each write must still succeed.
    bool mayLoseKeys = false;
    Files files = Files::Shared;
};

void ProfileTest::WriteAtOnce(const WritersCase& c) {
    SCOPED_TRACE(c.name);
    const test::LockCallInPlace lockCall(c.call);
    const std::string planted = "Qarn.INI.~qarn-lock";
    const bool unlisted = c.as == As::UnlistedFolder || c.as == As::UnlistedFolderAndItsOwner;
    const bool switchesUser = c.as == As::OtherUser || c.as == As::RootAndOwner || unlisted;
    if (switchesUser && ::geteuid() != 0) GTEST_SKIP() << "only root can switch users";
    constexpr auto kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read;
    constexpr auto kAnyoneMayWrite = kOwnerOnly | fs::perms::group_write | fs::perms::others_write;
    auto fileOf = [&](int writer) {
        return c.files == Files::Shared ? file_ : dir_ / ("W" + std::to_string(writer) + ".INI");
    };
    for (int round = 0; round < c.rounds; ++round) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        if (switchesUser) fs::permissions(dir_, fs::perms::all);
        if (c.as == As::OtherUser) {
            std::ofstream(dir_ / planted) << "";
            fs::permissions(dir_ / planted, kOwnerOnly);
            Put("[Keys]\r\n");
            fs::permissions(file_, kAnyoneMayWrite);
        } else if (c.as == As::RootAndOwner) {
            Put("[Keys]\r\n");
            fs::permissions(file_, kOwnerOnly);
            ASSERT_EQ(::chown(file_.c_str(), test::kNobody, test::kNobody), 0);
        } else if (unlisted) {
            fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_write | fs::perms::group_exec |
                                      fs::perms::others_write | fs::perms::others_exec);
            if (c.as == As::UnlistedFolderAndItsOwner && c.files == Files::Shared) {
                Put("[Keys]\r\n");
                fs::permissions(file_, kAnyoneMayWrite);
            }
        }
        // How many of writer's writes were refused.
        auto writeKeys = [&](int writer) {
            int refused = 0;
            const std::string stem = "w" + std::to_string(writer) + "-";
            for (int i = 0; i < c.keys; ++i) {
                refused += !WritePrivateProfileString("Keys", stem + std::to_string(i), std::to_string(i),
                                                      fileOf(writer));
                if (c.paceUs > 0) std::this_thread::sleep_for(std::chrono::microseconds(writer * c.paceUs));
            }
            return refused;
        };
        int refused = 0;
        if (c.as == As::Thread) {
            std::vector<std::thread> threads;
            std::atomic<int> refusedInThreads{0};
            for (int w = 0; w < c.writers; ++w) threads.emplace_back([&, w] { refusedInThreads += writeKeys(w); });
            for (std::thread& t : threads) t.join();
            refused = refusedInThreads;
        } else {
            // A child's exit status is how many of its writes were refused.
            constexpr int kCannotSwitch = 255;
            std::vector<pid_t> children;
            for (int w = 0; w < c.writers; ++w) {
                const pid_t child = fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    const bool byTurns = c.as == As::RootAndOwner || c.as == As::UnlistedFolderAndItsOwner;
                    const bool otherUser = !byTurns || w % 2 == 1;
                    if (switchesUser && otherUser &&
                        (::setgid(test::kNobody) != 0 || ::setuid(test::kNobody) != 0))
                        _exit(kCannotSwitch);
                    _exit(std::min(writeKeys(w), kCannotSwitch - 1));
                }
                children.push_back(child);
            }
            for (pid_t child : children) {
                int status = -1;
                ASSERT_EQ(::waitpid(child, &status, 0), child);
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != kCannotSwitch) << "a writer did not end";
                refused += WEXITSTATUS(status);
            }
        }
        EXPECT_EQ(refused, 0) << "writes refused of " << c.writers * c.keys << ", round " << round;
        int missing = 0;
        for (int w = 0; w < c.writers; ++w) {
            for (int i = 0; i < c.keys; ++i) {
                std::string value;
                GetPrivateProfileString("Keys", "w" + std::to_string(w) + "-" + std::to_string(i), "", value, 200,
                                        fileOf(w));
                missing += value != std::to_string(i);
            }
        }
        if (!c.mayLoseKeys) {
            EXPECT_EQ(missing, 0) << "of " << c.writers * c.keys << " keys, round " << round;
        }
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename().string());
        std::set<std::string> expected;
        for (int w = 0; w < c.writers; ++w) expected.insert(fileOf(w).filename().string());
        if (c.as == As::OtherUser) expected.insert(planted);
        if (unlisted || c.call == &test::NetworkLockCall) expected.insert(kFolderLockFileName);
        EXPECT_EQ(names, expected);
        if (c.as == As::RootAndOwner) {
            struct stat st {};
            ASSERT_EQ(::stat(file_.c_str(), &st), 0);
            EXPECT_EQ(st.st_uid, test::kNobody) << "the file is still its owner's";
            EXPECT_EQ(st.st_gid, test::kNobody);
        }
    }
}

// Each case is a test of its own, so that the cases run side by side.
class ProfileWriters : public ProfileTest, public ::testing::WithParamInterface<WritersCase> {};

TEST_P(ProfileWriters, LoseNoKey) { WriteAtOnce(GetParam()); }

// "six processes at paces" gives "SixProcessesAtPaces".
std::string CaseName(const ::testing::TestParamInfo<WritersCase>& info) {
    std::string name;
    bool wordStart = true;
    for (const char* c = info.param.name; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c)) == 0) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        wordStart = false;
    }
    return name;
}

void PrintTo(const WritersCase& c, std::ostream* out) { *out << c.name; }

const WritersCase kAtOnce[] = {
    {"six processes", As::Process, 6, 100, 8, 0, nullptr},
    {"six processes at paces of their own", As::Process, 6, 75, 4, 700, nullptr},
    {"four threads", As::Thread, 4, 100, 1, 0, nullptr},
};
INSTANTIATE_TEST_SUITE_P(AtOnce, ProfileWriters, ::testing::ValuesIn(kAtOnce), CaseName);

// A network folder locks only a file open for writing, so the folder itself
// cannot be locked there; a file system without locks locks nothing, and
// only threads of one process can keep out of each other's way.
const WritersCase kOnOtherFileSystems[] = {
    {"six processes on a network folder", As::Process, 6, 100, 3, 0, &test::NetworkLockCall},
    {"four threads on a network folder", As::Thread, 4, 50, 1, 0, &test::NetworkLockCall},
    {"one process without locks", As::Process, 1, 100, 1, 0, &test::NoLockCall},
    {"four threads without locks", As::Thread, 4, 50, 1, 0, &test::NoLockCall},
    // Nobody's clean-up takes another running writer's new file.
    {"four processes without locks", As::Process, 4, 100, 1, 0, &test::NoLockCall, true},
};
INSTANTIATE_TEST_SUITE_P(OnOtherFileSystems, ProfileWriters, ::testing::ValuesIn(kOnOtherFileSystems), CaseName);

const WritersCase kOfAnotherUser[] = {
    {"two processes", As::OtherUser, 2, 150, 4, 0, nullptr},
    {"six processes at paces of their own", As::OtherUser, 6, 75, 2, 700, nullptr},
    {"three of root and three of the owner", As::RootAndOwner, 6, 100, 3, 0, nullptr},
    {"four in a folder they may not list", As::UnlistedFolder, 4, 75, 2, 0, nullptr},
    {"four in a network folder they may not list", As::UnlistedFolder, 4, 50, 2, 0, &test::NetworkLockCall},
    // Its owner and the others take one lock there too, so that neither's
    // clean-up takes the other's new file nor its write drops the other's.
    {"three of its owner and three others in a folder they may not list", As::UnlistedFolderAndItsOwner, 6, 100,
     2, 0, nullptr},
    {"three of its owner and three others each writing a file of its own in a folder they may not list",
     As::UnlistedFolderAndItsOwner, 6, 100, 2, 0, nullptr, false, Files::OwnEach},
};
INSTANTIATE_TEST_SUITE_P(OfAnotherUser, ProfileWriters, ::testing::ValuesIn(kOfAnotherUser), CaseName);

// The lock file of a folder that cannot be locked itself is made by whoever
// writes there first, under that user's umask; every other user who may
// write the folder must still be able to open it, or their writes fail.
TEST_F(ProfileTest, ALockFileMadeUnderAStrictUmaskServesEveryUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can switch users";
    const test::LockCallInPlace lockCall(&test::NetworkLockCall);
    fs::permissions(dir_, fs::perms::all);
    const mode_t oldMask = ::umask(077);
    const bool rootWrote = WritePrivateProfileString("Keys", "root", "1", file_);
    ::umask(oldMask);
    ASSERT_TRUE(rootWrote);
    ASSERT_TRUE(fs::exists(dir_ / kFolderLockFileName));
    fs::permissions(file_, fs::perms::all);
    const auto written = test::AsOtherUser([&] {
        return std::string(WritePrivateProfileString("Keys", "other", "2", file_) ? "written" : "refused");
    });
    EXPECT_EQ(written, "written");
    EXPECT_EQ(Read("Keys", "other"), "2");
}

TEST_F(ProfileTest, ReadOnlyFolderRefusesWrite) {
    Put("[A]\r\n");
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    std::ofstream probe(dir_ / "probe");
    const bool writable = probe.good();
    probe.close();
    if (!writable) {
        EXPECT_FALSE(WritePrivateProfileString("A", "k", "v", file_));
        EXPECT_EQ(Bytes(), "[A]\r\n");
    }
    fs::permissions(dir_, fs::perms::owner_all);
    if (writable) GTEST_SKIP() << "permissions do not bind this user";
}

}  // namespace
}  // namespace qarn
