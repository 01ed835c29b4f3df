#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <set>

#include "io/fileio.h"
#include "io/tempfile.h"
#include "io/wholecopy.h"
#include "support/appfixture.h"
#include "support/asnobody.h"

namespace varnel::test {
namespace {

namespace fs = std::filesystem;

// A failed call is reported with the path but does not stop the test: ASSERT macros cannot be used
// in a function that returns a value. The caller then gets an all-zero struct, so its own
// comparisons may fail too.
struct stat StatOf(const std::string& path, bool follow = true)
{
    struct stat st {};
    EXPECT_EQ(follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st), 0) << path;
    return st;
}

// Takes bare names, one level deep, hidden ones included, so a leftover temporary shows up. The
// set makes the order in which the folder is walked irrelevant.
std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// "ok", or the fault's number and message: what a child process reports of one write.
std::string Outcome(const std::string& path, const std::string& bytes)
{
    TFileError error;
    if (WriteFileAtomically(path, bytes, error)) return "ok";
    return std::to_string(static_cast<int>(error.Fault)) + " " + error.Message;
}

// Must build the same form as the failure branch of Outcome, number, space, message, or the
// comparisons fail. Fault number 3 with "p: Permission denied" gives "3 p: Permission denied".
std::string FaultText(TFileFault fault, const std::string& message)
{
    return std::to_string(static_cast<int>(fault)) + " " + message;
}

class FileIo : public ::testing::Test {
protected:
    TTempDir Dir;

    // Sets content up without going through the atomic write under test, and returns the full path
    // for later calls.
    std::string Write(const std::string& name, const std::string& bytes)
    {
        WriteFileBytes(Dir.File(name), bytes);
        return Dir.File(name);
    }
    // A folder nobody may use as the test needs, with the permission bits given.
    std::string Folder(const std::string& name, mode_t mode)
    {
        const std::string path = Dir.File(name);
        // The mode is set by a separate chmod because the umask would take bits away from a mode
        // given at creation.
        fs::create_directory(path);
        ::chmod(path.c_str(), mode);
        return path;
    }
    // Other users need the search bit here to reach anything below. The write bit stays with the
    // owner, so a test where nobody must create files in this folder has to change its owner
    // first.
    void SetUp() override { ::chmod(Dir.Path().c_str(), 0755); }
};

TEST_F(FileIo, SavingThroughALinkWritesTheFileItNames)
{
    fs::create_directory(Dir.File("real"));
    struct TCase {
        const char* Name;
        std::vector<std::pair<std::string, std::string>> Links;  // link -> what it holds
        std::string Target;                                      // the file that must receive the bytes
        bool TargetExists;
    };
    // The first link of a case is the one saved through. Relative link texts resolve from the
    // folder that holds the link, so "real/a.xml" in rel.xml means the file under Dir.
    const TCase cases[] = {
        {"relative", {{"rel.xml", "real/a.xml"}}, "real/a.xml", true},
        {"absolute", {{"abs.xml", Dir.File("real/b.xml")}}, "real/b.xml", true},
        {"chain", {{"chain1.xml", "chain2.xml"}, {"chain2.xml", "real/c.xml"}}, "real/c.xml", true},
        {"dangling", {{"dangling.xml", "real/new.xml"}}, "real/new.xml", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.TargetExists) Write(c.Target, "old");
        // A link may be made before its target exists, which the dangling case relies on.
        for (const auto& [link, to] : c.Links) fs::create_symlink(to, Dir.File(link));
        // For "chain" this is chain1.xml, which leads to chain2.xml and on to real/c.xml: the
        // bytes must land in c.xml while both links stay.
        const std::string saved = Dir.File(c.Links.front().first);

        std::string error;
        ASSERT_TRUE(WriteFileAtomically(saved, "new", error)) << error;
        EXPECT_EQ(ReadFileBytes(Dir.File(c.Target)), "new");
        for (const auto& [link, to] : c.Links) {
            EXPECT_TRUE(fs::is_symlink(Dir.File(link))) << link;
            // Compares the link's own text, so a link remade with an absolute path to the same
            // file would fail here.
            EXPECT_EQ(fs::read_symlink(Dir.File(link)).string(), to);
        }
    }
    // Nothing was left beside the links or beside the files.
    EXPECT_EQ(Names(Dir.Path()),
              (std::set<std::string>{"real", "rel.xml", "abs.xml", "chain1.xml", "chain2.xml", "dangling.xml"}));
    EXPECT_EQ(Names(Dir.File("real")), (std::set<std::string>{"a.xml", "b.xml", "c.xml", "new.xml"}));

    // A loop of links names no file.
    fs::create_symlink("loop2", Dir.File("loop1"));
    fs::create_symlink("loop1", Dir.File("loop2"));
    TFileError error;
    // The message must carry the path the caller gave, not the other link of the loop.
    EXPECT_FALSE(WriteFileAtomically(Dir.File("loop1"), "x", error));
    EXPECT_EQ(error.Message, Dir.File("loop1") + ": Too many levels of symbolic links");
}

TEST_F(FileIo, InASharedStickyFolderOnlyTrustedLinksAreFollowed)
{
    std::string why;
    const std::optional<TNobody> nobody = FindNobody(why);
    if (!nobody) GTEST_SKIP() << why;
    const std::string shared = Folder("shared", 01777);
    const std::string mine = Write("mine.xml", "mine");
    struct TCase {
        const char* Link;
        uid_t Owner;
        bool Followed;
    };
    // The two links differ only in name and owner. One belongs to nobody and must be refused even
    // though root does the writing; the other belongs to uid 0, like the writer, and must be
    // followed.
    for (const TCase& c : {TCase{"planted.xml", nobody->Uid, false}, TCase{"own.xml", 0, true}}) {
        SCOPED_TRACE(c.Link);
        // Puts the old bytes back so that each case starts alike, whatever the one before it
        // wrote.
        WriteFileBytes(mine, "mine");
        const std::string link = shared + "/" + c.Link;
        fs::create_symlink(mine, link);
        // lchown changes the link itself; chown would follow it and change the owner of mine.xml
        // instead.
        ASSERT_EQ(::lchown(link.c_str(), c.Owner, c.Owner), 0);
        TFileError error;
        EXPECT_EQ(WriteFileAtomically(link, "new", error), c.Followed);
        EXPECT_EQ(ReadFileBytes(mine), c.Followed ? "new" : "mine");
        if (!c.Followed) {
            EXPECT_EQ(error.Message, link + ": Permission denied");
        }
        EXPECT_TRUE(fs::is_symlink(link));
    }
}

TEST_F(FileIo, AReadOnlyFileIsRefusedInTheSystemsWords)
{
    const std::string path = Write("locked.xml", "old");
    std::string why;
    const std::optional<TNobody> nobody = FindNobody(why);
    if (!nobody) GTEST_SKIP() << why;
    ::chown(path.c_str(), nobody->Uid, nobody->Gid);
    ::chmod(path.c_str(), 0444);
    ::chown(Dir.Path().c_str(), nobody->Uid, nobody->Gid);  // the folder is the owner's to write in
    // Nobody now owns the folder, so the kernel would allow a rename over the locked file. The
    // refusal therefore has to come from the mode of the file itself, 0444.
    const std::optional<std::string> outcome = RunAsNobody([&] { return Outcome(path, "new"); }, why);
    if (!outcome) GTEST_SKIP() << why;

    EXPECT_EQ(*outcome, FaultText(TFileFault::ReadOnly, path + ": Permission denied"));
    EXPECT_EQ(ReadFileBytes(path), "old");
    // The mask drops the file type and keeps the permission, set-id and sticky bits.
    EXPECT_EQ(StatOf(path).st_mode & 07777, 0444u);
    EXPECT_EQ(Names(Dir.Path()), std::set<std::string>{"locked.xml"});
}

TEST_F(FileIo, AReadOnlyFileIsRefusedToRootTooUnlessItIsToBeWrittenAnyway)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only root may write a file whose permissions say no";
    struct TCase {
        const char* What;
        mode_t Mode;
        bool Linked;  // written in place
    };
    for (const TCase& c : {TCase{"no write bit", 0444, false}, TCase{"no bit at all", 0, false},
                           TCase{"another name too", 0444, true}}) {
        SCOPED_TRACE(c.What);
        const std::string path = Write("locked.xml", "old");
        if (c.Linked) fs::create_hard_link(path, Dir.File("other.xml"));
        ::chmod(path.c_str(), c.Mode);
        TFileError error;
        EXPECT_FALSE(WriteFileAtomically(path, "new", error));
        EXPECT_EQ(FaultText(error.Fault, error.Message),
                  FaultText(TFileFault::WriteProtected, path + ": Permission denied"));
        EXPECT_EQ(ReadFileBytes(path), "old");

        // Asked for in so many words, the file is written and stays as protected as it was.
        ASSERT_TRUE(WriteFileAtomically(path, "new", error, nullptr, TProtectedFiles::WriteAnyway)) << error.Message;
        EXPECT_EQ(ReadFileBytes(path), "new");
        EXPECT_EQ(StatOf(path).st_mode & 07777, c.Mode);
        fs::remove(path);
        fs::remove(Dir.File("other.xml"));
    }
    // A file only its group or others may write is not read-only to its owner's eyes.
    const std::string shared = Write("shared.xml", "old");
    ::chmod(shared.c_str(), 0464);
    std::string error;
    EXPECT_TRUE(WriteFileAtomically(shared, "new", error)) << error;
}

TEST_F(FileIo, OwnerGroupAndPermissionsAreKept)
{
    std::string why;
    const std::optional<TNobody> nobody = FindNobody(why);
    if (!nobody) GTEST_SKIP() << why;

    // Root saving a user's file leaves it the user's.
    const std::string users = Write("users.xml", "old");
    ::chown(users.c_str(), nobody->Uid, nobody->Gid);
    ::chmod(users.c_str(), 0640);
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(users, "new", error)) << error;
    EXPECT_EQ(ReadFileBytes(users), "new");
    // A file freshly made by root would belong to root, so these checks fail if a replacement does
    // not take over the old owner and group.
    EXPECT_EQ(StatOf(users).st_uid, nobody->Uid);
    EXPECT_EQ(StatOf(users).st_gid, nobody->Gid);
    EXPECT_EQ(StatOf(users).st_mode & 07777, 0640u);

    // A member of the group of a shared file, in a shared folder, leaves it to owner and group.
    const gid_t shared = 4242;
    const std::string folder = Folder("shared", 0775);
    ::chown(folder.c_str(), 0, shared);
    const std::string path = folder + "/team.xml";
    WriteFileBytes(path, "old");
    ::chown(path.c_str(), 0, shared);
    ::chmod(path.c_str(), 0664);
    // The writer is neither owner nor root and gets in only through the extra group: 0775 lets it
    // create in the folder, 0664 lets it write the file.
    const std::optional<std::string> outcome = RunAsNobody([&] { return Outcome(path, "new"); }, why, shared);
    if (!outcome) GTEST_SKIP() << why;
    EXPECT_EQ(*outcome, "ok");
    EXPECT_EQ(ReadFileBytes(path), "new");
    // An unprivileged process cannot give a new file to uid 0, so this owner can remain only if
    // the bytes went into the existing file.
    EXPECT_EQ(StatOf(path).st_uid, 0u);
    EXPECT_EQ(StatOf(path).st_gid, shared);
    EXPECT_EQ(StatOf(path).st_mode & 07777, 0664u);
    EXPECT_EQ(Names(folder), std::set<std::string>{"team.xml"});
}

TEST_F(FileIo, AFileWithOtherNamesKeepsThem)
{
    // The old text has 36 bytes and the new one 3, so writing over it without cutting the file
    // would leave a tail that the content checks catch.
    const std::string path = Write("a.xml", "the old content, longer than the new");
    fs::create_directory(Dir.File("other"));
    fs::create_hard_link(path, Dir.File("other/b.xml"));
    const ino_t inode = StatOf(path).st_ino;

    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, "new", error)) << error;
    EXPECT_EQ(ReadFileBytes(path), "new");
    EXPECT_EQ(ReadFileBytes(Dir.File("other/b.xml")), "new");
    // A rename would give a.xml a new inode and leave other/b.xml with the old bytes. The same
    // inode and a link count of 2 show that both names still share one file.
    EXPECT_EQ(StatOf(path).st_ino, inode);
    EXPECT_EQ(StatOf(path).st_nlink, 2u);
    EXPECT_EQ(Names(Dir.Path()), (std::set<std::string>{"a.xml", "other"}));  // the whole copy is gone
}

TEST_F(FileIo, AWritableFileInAFolderThatIsNotIsWrittenInPlace)
{
    std::string why;
    if (!FindNobody(why)) GTEST_SKIP() << why;
    // Nobody's temporary folder, for the whole copy made before writing in place.
    const std::string temp = Folder("temp", 0777);
    struct TCase {
        const char* Name;
        mode_t FolderMode;
    };
    // Each folder rules out replacement in its own way. With 0555 nobody can create or rename
    // there at all; with 01777 nobody can create files, but the sticky bit forbids replacing one
    // that root owns. The file mode 0666 still permits writing into it.
    for (const TCase& c : {TCase{"folder not writable", 0555}, TCase{"root's file in a sticky folder", 01777}}) {
        SCOPED_TRACE(c.Name);
        const std::string folder = Folder(c.Name, c.FolderMode);
        const std::string path = folder + "/shared.xml";
        WriteFileBytes(path, "the old content");
        ::chmod(path.c_str(), 0666);
        const ino_t inode = StatOf(path).st_ino;

        // TMPDIR is set inside the callback, so it applies where the write runs and the copy has a
        // folder that nobody can use.
        const std::optional<std::string> outcome = RunAsNobody(
            [&] {
                ::setenv("TMPDIR", temp.c_str(), 1);
                return Outcome(path, "new");
            },
            why);
        if (!outcome) GTEST_SKIP() << why;
        EXPECT_EQ(*outcome, "ok");
        EXPECT_EQ(ReadFileBytes(path), "new");
        EXPECT_EQ(StatOf(path).st_ino, inode);
        EXPECT_EQ(StatOf(path).st_uid, 0u);
        EXPECT_EQ(Names(folder), std::set<std::string>{"shared.xml"});
        // The copy made before writing in place must be removed once the write has succeeded.
        EXPECT_TRUE(fs::is_empty(temp));
    }

    // A new file cannot be made there: the system's reason.
    const std::string missing = Dir.File("folder not writable") + "/new.xml";
    // Uses the 0555 folder left by the first case. With no file there to write into, the fault is
    // System rather than ReadOnly.
    const std::optional<std::string> outcome = RunAsNobody([&] { return Outcome(missing, "new"); }, why);
    // A missing outcome fails here instead of skipping, since the loop above has already run as
    // nobody.
    ASSERT_TRUE(outcome) << why;
    EXPECT_EQ(*outcome, FaultText(TFileFault::System, missing + ": Permission denied"));
    EXPECT_FALSE(fs::exists(missing));
}

TEST_F(FileIo, ABindMountedFileIsWrittenInPlace)
{
    const std::string path = Write("mounted.xml", "the old content");
    const std::string source = Write("source.xml", "the source");
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // The child leaves through _exit, so it never returns into the test runner or runs the
    // parent's cleanup, such as removing Dir.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Its own mount table, so the bind mount dies with the child.
        std::string outcome = "skip";
        // The private, recursive remount must come before the bind, or the new mount could spread
        // back to the parent where "/" is shared. If a step fails, the later ones are not tried
        // and the outcome stays "skip".
        if (::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            ::mount(source.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0)
            outcome = Outcome(path, "new");
        (void)!::write(fds[1], outcome.data(), outcome.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    char buffer[512];
    // The parent has closed its own write end by now, so a child that dies silently ends this read
    // with 0 bytes instead of blocking it. The outcome is then empty and fails the "ok" check.
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    ::close(fds[0]);
    ::waitpid(pid, nullptr, 0);
    const std::string outcome(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    if (outcome == "skip") GTEST_SKIP() << "bind mounts need root and a mount namespace";
    EXPECT_EQ(outcome, "ok");
    // The write went through the mount to the file mounted there.
    EXPECT_EQ(ReadFileBytes(source), "new");
    // The parent's mount table has no bind mount, so the same path shows the covered file here,
    // which must be untouched.
    EXPECT_EQ(ReadFileBytes(path), "the old content");
    EXPECT_EQ(Names(Dir.Path()), (std::set<std::string>{"mounted.xml", "source.xml"}));
}

// Special files of each kind the test may make here.
std::vector<std::pair<std::string, std::string>> MakeSpecialFiles(const TTempDir& dir)
{
    // Holds only what could be made, so the caller's loop covers fewer kinds where the system
    // refuses one.
    std::vector<std::pair<std::string, std::string>> made;  // path, kind in the message
    if (::mkfifo(dir.File("pipe.xml").c_str(), 0666) == 0) made.emplace_back(dir.File("pipe.xml"), "a named pipe");
    // Making a device node needs privilege; an ordinary user's run goes on without this case.
    if (::mknod(dir.File("null.xml").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        made.emplace_back(dir.File("null.xml"), "a character device");
    fs::create_directory(dir.File("folder.xml"));
    made.emplace_back(dir.File("folder.xml"), "a folder");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = dir.File("socket.xml");
    // The strict comparison leaves room for the closing zero, which the zeroed struct already
    // holds. A longer temporary path just drops the socket case.
    if (socketPath.size() < sizeof address.sun_path) {
        std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
        // Binding creates the socket file, and it stays after the descriptor is closed.
        if (::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            made.emplace_back(socketPath, "a socket");
    }
    ::close(sock);
    // And a link to the endless device, as a palette would be named.
    fs::create_symlink("/dev/zero", dir.File("zero.xml"));
    // The kind is that of the link's target, while the path in the message stays the link's own.
    made.emplace_back(dir.File("zero.xml"), "a character device");
    return made;
}

TEST_F(FileIo, SpecialFilesAreNeitherReplacedNorRead)
{
    for (const auto& [path, kind] : MakeSpecialFiles(Dir)) {
        SCOPED_TRACE(path);
        // Looks at the entry without following it, so zero.xml must still be a link afterwards,
        // not merely lead to a device.
        const auto type = fs::symlink_status(path).type();
        TFileError error;
        EXPECT_FALSE(WriteFileAtomically(path, "new", error));
        EXPECT_EQ(error.Fault, TFileFault::NotRegular);
        EXPECT_EQ(error.Message, path + ": " + kind + ", not a regular file");
        EXPECT_EQ(fs::symlink_status(path).type(), type);

        // Reading one neither blocks (a pipe without a writer) nor runs on for ever.
        error = {};
        // The error is cleared first because read and write give the same fault and message; a
        // stale one would otherwise pass for the read's.
        EXPECT_FALSE(ReadWholeFile(path, error));
        EXPECT_EQ(error.Fault, TFileFault::NotRegular);
        EXPECT_EQ(error.Message, path + ": " + kind + ", not a regular file");
    }
    EXPECT_EQ(fs::read_symlink(Dir.File("zero.xml")), "/dev/zero");
}

TEST_F(FileIo, FilesAboveTheLimitAreNotRead)
{
    struct TCase {
        std::int64_t Size;
        bool Read;
    };
    for (const TCase& c : {TCase{0, true}, TCase{kMaxReadBytes + 1, false}}) {
        SCOPED_TRACE(c.Size);
        const std::string path = Write("sparse.xml", "");
        ASSERT_EQ(::truncate(path.c_str(), c.Size), 0);  // sparse: costs no disk
        TFileError error;
        // An empty file must give a value that holds no bytes, distinct from the missing value of
        // a refused read.
        EXPECT_EQ(ReadWholeFile(path, error).has_value(), c.Read);
        if (!c.Read) {
            EXPECT_EQ(error.Fault, TFileFault::TooLarge);
            EXPECT_EQ(error.Message, path + ": larger than 256 MB, the largest file this program reads");
        }
    }
}

TEST_F(FileIo, WhatWouldBeTooLargeToReadIsNotWritten)
{
    // One byte above what a read takes, made a piece at a time as a large palette is.
    const std::string piece(1u << 20, 'x');
    const TByteProducer tooLarge = [&](const TByteSink& write) {
        for (std::int64_t left = kMaxReadBytes + 1; left > 0; left -= static_cast<std::int64_t>(piece.size()))
            if (!write(std::string_view(piece).substr(
                    0, static_cast<std::size_t>(std::min<std::int64_t>(left, piece.size())))))
                return false;
        return true;
    };
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "written in place" : "replaced");
        const std::string path = Write("big.xml", "old");
        if (linked) fs::create_hard_link(path, Dir.File("other.xml"));
        TFileError error;
        EXPECT_FALSE(WriteFileAtomically(path, tooLarge, error));
        EXPECT_EQ(FaultText(error.Fault, error.Message),
                  FaultText(TFileFault::TooLarge,
                            path + ": larger than 256 MB, the largest file this program reads; nothing was written"));
        EXPECT_EQ(ReadFileBytes(path), "old");
        EXPECT_EQ(Names(Dir.Path()),
                  linked ? (std::set<std::string>{"big.xml", "other.xml"}) : std::set<std::string>{"big.xml"});
        fs::remove(Dir.File("other.xml"));
    }
    // What a read takes whole is written.
    const TByteProducer largest = [&](const TByteSink& write) {
        for (std::int64_t left = kMaxReadBytes; left > 0; left -= static_cast<std::int64_t>(piece.size()))
            if (!write(piece)) return false;
        return true;
    };
    TFileError error;
    ASSERT_TRUE(WriteFileAtomically(Dir.File("largest.xml"), largest, error)) << error.Message;
    EXPECT_TRUE(ReadWholeFile(Dir.File("largest.xml"), error)) << error.Message;
}

TEST_F(FileIo, TheStampTellsAnotherWriteApart)
{
    const std::string path = Write("a.xml", "one");
    TFileError error;
    TFileStamp read;
    ASSERT_TRUE(ReadWholeFile(path, error, &read));
    EXPECT_EQ(FileStampOf(path), read);

    TFileStamp written;
    // Four bytes replace three, so the two stamps differ in size even if both writes fall within
    // one tick of the file system's clock.
    ASSERT_TRUE(WriteFileAtomically(path, "two!", error, &written));
    EXPECT_EQ(FileStampOf(path), written);
    EXPECT_NE(written, read);
    EXPECT_EQ(written.Size, 4);
    EXPECT_FALSE(FileStampOf(Dir.File("missing.xml")));
}

TEST_F(FileIo, AKilledSaveLeavesTheOldFileWholeAndNothingElse)
{
    // Each save writes 8 MB of one letter; the child says when a save is done and is killed
    // in the middle of the next.
    const std::string path = Dir.File("big.xml");
    // 8u << 20 is 8,388,608 bytes, large enough that the kill is likely to land while a save is
    // under way.
    constexpr std::size_t kSize = 8u << 20;
    // The file stays between rounds, so from the second round on the first save also replaces an
    // existing one.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Made before, so that the next save begins the moment the last one is told.
            const std::string contents[] = {std::string(kSize, 'a'), std::string(kSize, 'b')};
            // Switches between 0 and 1, so neighbouring saves differ in every byte and a mixture
            // of two would show.
            for (int i = 0;; i = 1 - i) {
                std::string error;
                if (!WriteFileAtomically(path, contents[i], error)) ::_exit(1);
                (void)!::write(fds[1], "s", 1);
            }
        }
        ::close(fds[1]);
        char done = 0;
        // Waits for one finished save, so a whole file is sure to exist before the kill. If the
        // save fails, the child exits, the pipe closes and the read returns 0, which stops the
        // test.
        ASSERT_EQ(::read(fds[0], &done, 1), 1);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ::close(fds[0]);

        const std::string bytes = ReadFileBytes(path);
        ASSERT_EQ(bytes.size(), kSize);
        // Either letter is right, since the kill may come before or after the switch to the next
        // content. A second letter anywhere means a torn file.
        EXPECT_EQ(bytes.find_first_not_of(bytes[0]), std::string::npos);
        // SIGKILL leaves the child no chance to clean up, so an unfinished copy must not be left
        // under a name.
        EXPECT_EQ(Names(Dir.Path()), std::set<std::string>{"big.xml"});
    }
}

// Sets every file of the folder an hour back, as if the saves in it were long ago.
void AgeFolder(const fs::path& folder)
{
    const timespec old[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
    for (const auto& entry : fs::directory_iterator(folder))
        ::utimensat(AT_FDCWD, entry.path().c_str(), old, AT_SYMLINK_NOFOLLOW);
}

// Whether the bytes are `size` of one letter: one save's content, whole.
bool IsOneWholeSave(const std::string& bytes, std::size_t size)
{
    return bytes.size() == size && bytes.find_first_not_of(bytes[0]) == std::string::npos;
}

TEST_F(FileIo, AKilledInPlaceSaveLeavesAWholeVersionThatLaterSavesKeep)
{
    // A file with a second name is written in place, after a whole copy. A child's save
    // stops halfway through the copy or through the file and is killed there.
    constexpr std::size_t kHalf = 1u << 20;
    struct TCase {
        const char* What;
        int KilledInPass;  // the bytes are asked for twice: for the copy, then for the file
        bool Torn;
    };
    for (const TCase& c : {TCase{"inside the copy", 1, false}, TCase{"inside the file", 2, true}}) {
        SCOPED_TRACE(c.What);
        const std::string path = Write("linked.xml", std::string(2 * kHalf, 'a'));
        fs::create_hard_link(path, Dir.File("other.xml"));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const std::string half(kHalf, 'b');
            int pass = 0;
            TFileError error;
            WriteFileAtomically(
                path,
                [&](const TByteSink& write) {
                    if (!write(half)) return false;
                    if (++pass == c.KilledInPass) {
                        (void)!::write(fds[1], "h", 1);
                        ::pause();
                    }
                    return write(half);
                },
                error);
            ::_exit(1);
        }
        ::close(fds[1]);
        char halfway = 0;
        ASSERT_EQ(::read(fds[0], &halfway, 1), 1);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ::close(fds[0]);
        const std::string torn = std::string(kHalf, 'b') + std::string(kHalf, 'a');
        EXPECT_EQ(ReadFileBytes(path), c.Torn ? torn : std::string(2 * kHalf, 'a'));

        // Another save into the folder, long after, must not take the only whole version.
        AgeFolder(Dir.Path());
        std::string error;
        ASSERT_TRUE(WriteFileAtomically(Dir.File("unrelated.xml"), "x", error)) << error;
        const std::optional<std::string> copy = FindKeptWholeCopy(path);
        ASSERT_EQ(copy.has_value(), c.Torn);
        if (copy) {
            EXPECT_EQ(ReadFileBytes(*copy), std::string(2 * kHalf, 'b'));
            // A whole save of the file makes the copy worthless.
            ASSERT_TRUE(WriteFileAtomically(path, "whole", error)) << error;
            EXPECT_FALSE(fs::exists(*copy));
        }
        // Nothing else is left but a half-written temporary, which a later save clears away.
        std::set<std::string> names = Names(Dir.Path());
        std::erase_if(names, [](const std::string& name) { return name.starts_with(".varnel-"); });
        EXPECT_EQ(names, (std::set<std::string>{"linked.xml", "other.xml", "unrelated.xml"}));
        for (const auto& entry : fs::directory_iterator(Dir.Path())) fs::remove(entry.path());
    }
}

TEST_F(FileIo, InPlaceSavesAtOnceLeaveOneOfThemWhole)
{
    const std::string path = Write("linked.xml", "start");
    fs::create_hard_link(path, Dir.File("other.xml"));
    constexpr int kWriters = 8;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::vector<pid_t> writers;
        for (int w = 0; w < kWriters; ++w) {
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                // Each its own letter and length, so a mix or a wrong cut shows.
                const std::string bytes(std::size_t{1} << (16 + w % 4), static_cast<char>('a' + w));
                for (int i = 0; i < 5; ++i) {
                    std::string error;
                    if (!WriteFileAtomically(path, bytes, error)) ::_exit(1);
                }
                ::_exit(0);
            }
            writers.push_back(pid);
        }
        for (pid_t pid : writers) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        const std::string bytes = ReadFileBytes(path);
        ASSERT_FALSE(bytes.empty());
        const int w = bytes[0] - 'a';
        ASSERT_TRUE(w >= 0 && w < kWriters) << int(bytes[0]);
        EXPECT_TRUE(IsOneWholeSave(bytes, std::size_t{1} << (16 + w % 4)));
        EXPECT_EQ(Names(Dir.Path()), (std::set<std::string>{"linked.xml", "other.xml"}));
    }
}

TEST_F(FileIo, AnInPlaceSaveWaitsForTheOneWritingTheFile)
{
    // The first save stops halfway through the file; the second is started meanwhile, then
    // the first goes on. The second's save must come after the first's, not inside it.
    constexpr std::size_t kHalf = 1u << 16;
    const std::string path = Write("linked.xml", "start");
    fs::create_hard_link(path, Dir.File("other.xml"));
    int halfway[2], goOn[2];
    ASSERT_EQ(::pipe(halfway), 0);
    ASSERT_EQ(::pipe(goOn), 0);
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        const std::string half(kHalf, 'a');
        int pass = 0;
        TFileError error;
        const bool ok = WriteFileAtomically(
            path,
            [&](const TByteSink& write) {
                if (!write(half)) return false;
                if (++pass == 2) {
                    char go = 0;
                    (void)!::write(halfway[1], "h", 1);
                    (void)!::read(goOn[0], &go, 1);
                }
                return write(half);
            },
            error);
        ::_exit(ok ? 0 : 1);
    }
    char signal = 0;
    ASSERT_EQ(::read(halfway[0], &signal, 1), 1);
    const pid_t second = ::fork();
    ASSERT_GE(second, 0);
    if (second == 0) {
        std::string error;
        ::_exit(WriteFileAtomically(path, std::string(3 * kHalf, 'b'), error) ? 0 : 1);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    (void)!::write(goOn[1], "g", 1);
    for (pid_t pid : {first, second}) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (int fd : {halfway[0], halfway[1], goOn[0], goOn[1]}) ::close(fd);
    EXPECT_EQ(ReadFileBytes(path), std::string(3 * kHalf, 'b'));
    EXPECT_EQ(Names(Dir.Path()), (std::set<std::string>{"linked.xml", "other.xml"}));
}

TEST_F(FileIo, AWholeCopyIsOfferedOnlyWhereTheFileDiffersAndItsSaveIsGone)
{
    const std::string path = Write("torn.xml", "half of one, half of the other");
    struct TCase {
        const char* What;
        const char* Name;
        const char* Bytes;
        bool Locked;
        bool Offered;
        bool Kept;
    };
    const TCase cases[] = {
        {"a killed save's copy", ".torn.xml.varnel-whole-Ab12Cd", "whole", false, true, true},
        {"a live save's copy", ".torn.xml.varnel-whole-Live01", "whole, still writing", true, false, true},
        {"a copy the file holds already", ".torn.xml.varnel-whole-Same01", "half of one, half of the other", false,
         false, false},
        {"another file's copy", ".other.xml.varnel-whole-Ab12Cd", "other", false, false, true},
        {"not a copy's name", ".torn.xml.varnel-whole-toolong", "no", false, false, true},
    };
    std::vector<int> locks;
    for (const TCase& c : cases) {
        Write(c.Name, c.Bytes);
        if (c.Locked) {
            locks.push_back(::open(Dir.File(c.Name).c_str(), O_RDONLY | O_CLOEXEC));
            ::flock(locks.back(), LOCK_EX);
        }
    }
    EXPECT_EQ(FindKeptWholeCopy(path), Dir.File(".torn.xml.varnel-whole-Ab12Cd"));
    for (const TCase& c : cases) EXPECT_EQ(fs::exists(Dir.File(c.Name)), c.Kept) << c.What;
    EXPECT_EQ(FindKeptWholeCopy(Dir.File("none.xml")), std::nullopt);
    for (int fd : locks) ::close(fd);
}

TEST_F(FileIo, OnlyOurOwnStaleTemporariesAreRemoved)
{
    std::string why;
    const std::optional<TNobody> nobody = FindNobody(why);
    // The first entry leaves the access time alone; the second puts the modification time 3600
    // seconds back.
    const timespec old[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
    struct TCase {
        const char* Name;
        bool Removed;
        bool Old = true;  // last written an hour ago
        bool Locked = false;
        bool Nobodys = false;
        bool Linked = false;
    };
    // The first five names fit the pattern, ".varnel-" and six letters or digits, and four of them
    // are spared for a single reason each: locked, recent, a second hard link, another owner. The
    // last four are old but misnamed: five characters, seven, no leading dot, and a dash among the
    // six.
    const TCase cases[] = {
        {".varnel-aB3xyZ", true},
        {".varnel-locked", false, true, true},
        {".varnel-young1", false, false},
        {".varnel-linked", false, true, false, false, true},
        {".varnel-nobody", false, true, false, true},
        {".varnel-short", false},
        {".varnel-toolong", false},
        {"varnel-abcdef", false},
        {".varnel-ab-def", false},
    };
    std::vector<int> locks;
    for (const TCase& c : cases) {
        if (c.Nobodys && !nobody) continue;
        const std::string path = Write(c.Name, "left");
        // Comes after the write, which would set the time to now. The later change of owner and
        // the extra link leave the modification time as it is.
        if (c.Old) ::utimensat(AT_FDCWD, path.c_str(), old, 0);
        if (c.Nobodys) ::chown(path.c_str(), nobody->Uid, nobody->Gid);
        if (c.Linked) fs::create_hard_link(path, Dir.File("second-name"));
        if (c.Locked) {
            // The lock belongs to this open file, so it also holds against another open of the
            // same path within this process. The descriptor is kept until the save and the checks
            // are over.
            locks.push_back(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
            ::flock(locks.back(), LOCK_EX);
        }
    }
    std::string error;
    // An ordinary save in the same folder is what sets off the removal.
    ASSERT_TRUE(WriteFileAtomically(Dir.File("palette.xml"), "new", error)) << error;
    const std::set<std::string> names = Names(Dir.Path());
    for (const TCase& c : cases) {
        if (c.Nobodys && !nobody) continue;
        EXPECT_EQ(!names.contains(c.Name), c.Removed) << c.Name;
    }
    for (int fd : locks) ::close(fd);
}

TEST_F(FileIo, AWholePathIsTheFileAsTheCurrentFolderSeesIt)
{
    const fs::path before = fs::current_path();
    fs::current_path(Dir.Path());
    const std::string here = fs::current_path().string();
    const struct {
        const char* Typed;
        std::string Whole;
    } cases[] = {
        {"mine.xml", here + "/mine.xml"},
        {"./mine.xml", here + "/mine.xml"},
        {".//./sub/mine.xml", here + "/sub/mine.xml"},
        {"../up.xml", here + "/../up.xml"},  // a step up may cross a link, so it stays
        {".hidden.xml", here + "/.hidden.xml"},
        {"/already/whole.xml", "/already/whole.xml"},
    };
    for (const auto& c : cases) EXPECT_EQ(WholePath(c.Typed), c.Whole) << c.Typed;
    fs::current_path("/");
    EXPECT_EQ(WholePath("x.xml"), "/x.xml");
    fs::current_path(before);
}

TEST_F(FileIo, TemporaryFilesOfBothKinds)
{
    struct TCase {
        fileio::TTempFile::TKind Kind;
        bool NamedAtOnce;
    };
    // The unnamed kind must leave the folder empty until Name is called; the named kind shows up
    // straight after Create, and Name must succeed for it as well.
    for (const TCase& c :
         {TCase{fileio::TTempFile::TKind::Unnamed, false}, TCase{fileio::TTempFile::TKind::Named, true}}) {
        SCOPED_TRACE(c.NamedAtOnce);
        std::string path;
        {
            fileio::TTempFile temp;
            ASSERT_TRUE(temp.Create(Dir.Path().string(), 0644, c.Kind));
            EXPECT_EQ(fs::is_empty(Dir.Path()), !c.NamedAtOnce);
            ASSERT_TRUE(temp.Name());
            path = temp.Path();
            EXPECT_EQ(Names(Dir.Path()), std::set<std::string>{fs::path(path).filename().string()});
            EXPECT_TRUE(fs::path(path).filename().string().starts_with(".varnel-"));
            // Locked while it lives, so no other save takes it for a leftover.
            const int other = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            // A second open has a lock of its own to ask for, so this fails while temp holds the
            // file. LOCK_NB makes it fail at once instead of waiting for ever.
            EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
            ::close(other);
        }
        // Leaving the inner block destroys temp, which must take the name away with it for both
        // kinds.
        EXPECT_TRUE(fs::is_empty(Dir.Path()));
    }
}

}  // namespace
}  // namespace varnel::test
