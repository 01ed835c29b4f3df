#include <gtest/gtest.h>

#include <filesystem>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/mainform.h"
#include "language/messages.h"
#include "support/appfixture.h"
#include "support/asnobody.h"

namespace varnel::test {
namespace {

// The open and the save dialog must both offer this filter.
constexpr const char* kFilter = "Varnel Palette XML File (.xml)|*.xml";

// Three palettes: two colours, none, one unnamed colour.
const std::string kThreePalettes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                   "<Palette_Data>\r\n"
                                   "  <Palete Name=\"Warm\" Color=\"FFEEDD\">\r\n"
                                   "    <Color Name=\"Red\" Color=\"FF0000\"/>\r\n"
                                   "    <Color Name=\"Orange\" Color=\"ff8000\"/>\r\n"
                                   "  </Palete>\r\n"
                                   "  <Palete Name=\"Empty\" Color=\"000000\"/>\r\n"
                                   "  <Palete Name=\"Cold\" Color=\"FFFFFF\">\r\n"
                                   "    <Color Color=\"0000FF\"/>\r\n"
                                   "  </Palete>\r\n"
                                   "</Palette_Data>\r\n";

class FileCommands : public TAppFixture {
protected:
    // The test framework builds a new fixture for each test, so a test starts with a folder of its
    // own; the count of files after a failed save depends on that.
    TTempDir Dir;

    // Replaces a file that is already there, which the loops below use to begin each round with
    // the same contents. The path returned is what the dialogs are answered with.
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const std::string path = Dir.File(name);
        WriteFileBytes(path, bytes);
        return path;
    }
    std::vector<std::string> Captions()
    {
        std::vector<std::string> out;
        for (int i = 0; i < Form->Document().PageCount(); ++i) out.push_back(Form->Document().Page(i).Caption());
        return out;
    }
    // Execute returns true as soon as the command was allowed to run, even if the file turns out
    // unreadable or the user cancels, so callers must look at Errors, Boxes and the pages for the
    // result.
    void Open(const std::string& path)
    {
        Platform.OpenAnswers.push_back(path);
        EXPECT_TRUE(Form->Execute(TCommandId::acFileOpen));
    }
    // Starts the window with the settings an earlier run would have stored, so the file is read
    // during Start() and no dialog is involved.
    void StartWith(const std::string& lastFile, int lastPage)
    {
        TSettingsValues stored;
        stored.LastFile = lastFile;
        stored.LastPage = lastPage;
        Start(&stored);
    }
};

TEST_F(FileCommands, OpenReadsEveryPaletteAndBindsTheFile)
{
    const std::string path = Write("three.xml", kThreePalettes);
    // Joined with "and" at each pause of the reading, so one pause that lets something through
    // makes it false for good. It would also stay true if there were no pause, which is why
    // ProcessCalls is checked further down.
    bool commandsBlocked = true;
    Platform.OnProcessMessages = [&] {
        // Neither a command nor a close request may reach the half-read document.
        commandsBlocked = commandsBlocked && Form->Reading() && !Form->Execute(TCommandId::acPaletteAdd) &&
                          !Form->FormCloseQuery() && Platform.BusyDepth == 1;
    };
    Open(path);

    ASSERT_EQ(Platform.OpenDialogs.size(), 1u);
    EXPECT_EQ(Platform.OpenDialogs[0].DefaultExt, "xml");
    EXPECT_EQ(Platform.OpenDialogs[0].Filter, kFilter);
    EXPECT_TRUE(Platform.Boxes.empty());  // nothing was changed, so no save question
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Warm", "Empty", "Cold"}));
    const TPaletteDocument& doc = Form->Document();
    // The first page is active although the last one was read last.
    EXPECT_EQ(doc.ActivePageIndex(), 0);
    EXPECT_EQ(doc.Page(0).Background(), RGB(0xFF, 0xEE, 0xDD));
    ASSERT_EQ(doc.Page(0).Count(), 2);
    EXPECT_EQ(doc.Page(0).Item(1).Name, "Orange");
    // The file has "ff8000" in small letters, so either case of hexadecimal digits is accepted.
    EXPECT_EQ(doc.Page(0).Item(1).Color, RGB(255, 128, 0));
    EXPECT_EQ(doc.Page(2).Item(0).Name, "#0000FF");  // default name, OptionDefaultCaption 0
    EXPECT_EQ(doc.Page(2).Item(0).Frame, RGB(255, 255, 0));
    EXPECT_FALSE(doc.Changed());
    EXPECT_EQ(Form->Settings().LastFile, path);
    EXPECT_EQ(View.Caption, "Varnel Palette [" + path + "]");
    // The count is that of the active page, not the three colours of the whole file.
    EXPECT_EQ(Platform.Status(), "Total 2 Colors");

    EXPECT_TRUE(commandsBlocked);
    EXPECT_GT(Platform.ProcessCalls, 0);
    EXPECT_FALSE(Form->Reading());
    EXPECT_EQ(Platform.BusyDepth, 0);
    EXPECT_FALSE(View.ProgressVisible);
    EXPECT_EQ(View.PageProgress, (std::vector<std::string>{"1/3 팔레트", "2/3 팔레트", "3/3 팔레트"}));
    EXPECT_EQ(View.PageBars, (std::vector<std::string>{"1/3", "2/3", "3/3"}));
    // Progress is shown at the start and the end of a palette and not for each colour: two colours
    // give "0/2" and "2/2" without a "1/2", and an empty palette gives a single "0/0".
    EXPECT_EQ(View.ColorProgress,
              (std::vector<std::string>{"0/2 색상", "2/2 색상", "0/0 색상", "0/1 색상", "1/1 색상"}));
    EXPECT_EQ(View.ColorBars, (std::vector<std::string>{"0/2", "2/2", "0/0", "0/1", "1/1"}));
}

TEST_F(FileCommands, UnsavedChangesAskFirst)
{
    const std::string path = Write("three.xml", kThreePalettes);
    AddColors({clRed});
    ASSERT_TRUE(Form->Document().Changed());
    const std::vector<std::string> before = Captions();

    // Cancel: the chosen file is not read and nothing changes.
    Platform.BoxAnswers.push_back(TMsgResult::Cancel);
    Open(path);
    ASSERT_EQ(Platform.Boxes.size(), 1u);
    EXPECT_EQ(Platform.Boxes[0].Text, Form->Messages().msgSaveSure);
    EXPECT_EQ(Platform.Boxes[0].Buttons, TMsgButtons::YesNoCancel);
    EXPECT_EQ(Captions(), before);
    EXPECT_EQ(Active().Count(), 1);
    EXPECT_TRUE(Form->Document().Changed());
    // Messages are processed while a file is being read, so no call means that the reading never
    // began.
    EXPECT_EQ(Platform.ProcessCalls, 0);

    // Yes on a document without a file leads to Save As; cancelling that is a Cancel too,
    // for Open and for New: the unsaved palettes stay.
    Platform.BoxAnswers.push_back(TMsgResult::Yes);
    // No save answer is queued, so the Save As dialog that follows the Yes is cancelled.
    Open(path);
    EXPECT_EQ(Platform.SaveDialogs.size(), 1u);
    Platform.BoxAnswers.push_back(TMsgResult::Yes);
    EXPECT_TRUE(Form->Execute(TCommandId::acFileNew));
    EXPECT_EQ(Platform.SaveDialogs.size(), 2u);
    EXPECT_EQ(Captions(), before);
    EXPECT_EQ(Active().Count(), 1);
    EXPECT_TRUE(Form->Document().Changed());

    // No drops them and reads the file.
    Platform.BoxAnswers.push_back(TMsgResult::No);
    Open(path);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Warm", "Empty", "Cold"}));
    EXPECT_FALSE(Form->Document().Changed());
}

TEST_F(FileCommands, YesSavesToTheBoundFileBeforeNew)
{
    const std::string path = Write("three.xml", kThreePalettes);
    Open(path);
    // Makes the document changed, without which New would not ask and the Yes would stay in the
    // queue.
    Form->AddColorItem("Added", clBlue, false);
    Platform.BoxAnswers.push_back(TMsgResult::Yes);
    EXPECT_TRUE(Form->Execute(TCommandId::acFileNew));

    // The document has a file, so Yes writes there without a dialog.
    EXPECT_TRUE(Platform.SaveDialogs.empty());
    EXPECT_NE(ReadFileBytes(path).find("<Color Name=\"Added\" Color=\"0000FF\"/>"), std::string::npos);
    // New leaves one empty page with an automatic name, bound to no file.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"팔레트 1"}));
    EXPECT_EQ(View.Caption, "Varnel Palette");
    EXPECT_EQ(Form->Settings().LastFile, "");
    EXPECT_FALSE(Form->Document().Changed());

    // No: the old pages go without a save.
    Form->AddColorItem("Lost", clRed, false);
    const std::string saved = ReadFileBytes(path);
    Platform.BoxAnswers.push_back(TMsgResult::No);
    EXPECT_TRUE(Form->Execute(TCommandId::acFileNew));
    EXPECT_EQ(ReadFileBytes(path), saved);
    EXPECT_TRUE(Active().Empty());
}

TEST_F(FileCommands, SaveAsThenSaveThenReadBack)
{
    Form->AddColorItem("하늘색", RGB(0x87, 0xCE, 0xEB), false);
    Form->AddColorItem("A & B <\"x\">", clBlack, false);
    Form->acPaletteAddExecute();  // a second page on the window colour, saved as its value
    // Set after both pages were made, yet the file below has F0F0F0 for both: the window colour is
    // looked up when the file is written, not when a page is made.
    Platform.WindowColor = RGB(0xF0, 0xF0, 0xF0);

    // Save without a file asks for one; a cancelled dialog writes nothing and changes nothing.
    EXPECT_TRUE(Form->Execute(TCommandId::acFileSave));
    ASSERT_EQ(Platform.SaveDialogs.size(), 1u);
    EXPECT_EQ(Platform.SaveDialogs[0].DefaultExt, "xml");
    EXPECT_EQ(Platform.SaveDialogs[0].Filter, kFilter);
    EXPECT_TRUE(Form->Document().Changed());
    EXPECT_EQ(View.Caption, "Varnel Palette");
    // The command above returned true for the same cancelled dialog; only this result tells
    // cancelled, saved and failed apart.
    EXPECT_EQ(Form->SaveDocumentAs(), TMainForm::TSaveResult::Cancelled);

    const std::string path = Dir.File("mine.xml");
    Platform.SaveAnswers.push_back(path);
    EXPECT_EQ(Form->SaveDocumentAs(), TMainForm::TSaveResult::Saved);
    EXPECT_FALSE(Form->Document().Changed());
    EXPECT_FALSE(Form->IsEnabled(TCommandId::acFileSave));
    EXPECT_EQ(Form->Settings().LastFile, path);
    EXPECT_EQ(View.Caption, "Varnel Palette [" + path + "]");
    // The markup characters in a name are written as entities, lines end in CR and LF, and a page
    // without colours is closed in its own tag.
    EXPECT_EQ(ReadFileBytes(path), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                   "<Palette_Data>\r\n"
                                   "  <Palete Name=\"팔레트 1\" Color=\"F0F0F0\">\r\n"
                                   "    <Color Name=\"하늘색\" Color=\"87CEEB\"/>\r\n"
                                   "    <Color Name=\"A &amp; B &lt;&quot;x&quot;&gt;\" Color=\"000000\"/>\r\n"
                                   "  </Palete>\r\n"
                                   "  <Palete Name=\"팔레트 2\" Color=\"F0F0F0\"/>\r\n"
                                   "</Palette_Data>\r\n");

    // Save As starts with the name it held last; plain Save goes to the bound file.
    Platform.SaveAnswers.push_back(std::nullopt);
    Form->Execute(TCommandId::acFileSaveAs);
    EXPECT_EQ(Platform.SaveDialogs.back().FileName, path);
    Form->acPaletteRenameExecute();  // cancelled: the name stays, nothing to save
    EXPECT_FALSE(Form->IsEnabled(TCommandId::acFileSave));
    // Renamed and renamed back: the same names, but two steps away from the saved state.
    Platform.InputAnswers = {std::string("팔레트 9"), std::string("팔레트 2")};
    // Each rename takes one answer from the queue, so the active second page becomes "팔레트 9" and
    // then "팔레트 2" again.
    Form->acPaletteRenameExecute();
    Form->acPaletteRenameExecute();
    EXPECT_TRUE(Form->Execute(TCommandId::acFileSave));
    // Four dialogs so far: the plain Save without a file, the cancelled Save As, the one that
    // saved, and the cancelled command. The last Save wrote to the bound file and added none.
    EXPECT_EQ(Platform.SaveDialogs.size(), 4u);
    EXPECT_FALSE(Form->Document().Changed());

    Open(path);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"팔레트 1", "팔레트 2"}));
    ASSERT_EQ(Active().Count(), 2);
    EXPECT_EQ(Active().Item(0).Name, "하늘색");
    EXPECT_EQ(Active().Item(1).Name, "A & B <\"x\">");
    EXPECT_EQ(Active().Background(), RGB(0xF0, 0xF0, 0xF0));
}

TEST_F(FileCommands, FailedSaveKeepsTheOldFileAndTheState)
{
    const std::string path = Write("three.xml", kThreePalettes);
    Open(path);
    // Fifty more colours make the new contents far larger than the limit set below.
    for (int i = 0; i < 50; ++i) Form->AddColorItem("", RGB(i, i, i), false);
    const std::string caption = View.Caption;

    // A file size limit makes the write itself fail, as a full disk would; it binds root too.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Only the soft limit is lowered. The hard one stays as it was, so that a process without
    // special rights can raise the soft one again.
    rlimit small = old;
    // Leaves room for the old contents and 16 bytes more. With SIGXFSZ ignored, a write past the
    // limit returns an error; otherwise the signal would end the whole test program.
    small.rlim_cur = kThreePalettes.size() + 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const TMainForm::TSaveResult result = Form->SaveDocument();
    // Restored before anything is checked, since the limit holds for the whole process, including
    // whatever output the checks write to a file.
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_EQ(result, TMainForm::TSaveResult::Failed);
    ASSERT_EQ(Platform.Errors.size(), 1u);
    EXPECT_NE(Platform.Errors[0].find(path), std::string::npos) << Platform.Errors[0];
    EXPECT_EQ(ReadFileBytes(path), kThreePalettes);
    // The folder holds only three.xml, so a second entry could only be something the failed save
    // left there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.Path()), {}), 1);  // no temporary left
    EXPECT_TRUE(Form->Document().Changed());
    EXPECT_EQ(Form->Settings().LastFile, path);
    EXPECT_EQ(View.Caption, caption);

    // Into a missing folder: reported, the binding kept; closing keeps the window open, and
    // New keeps the palettes rather than drop them unsaved.
    Platform.SaveAnswers.push_back(Dir.File("missing/new.xml"));
    EXPECT_EQ(Form->SaveDocumentAs(), TMainForm::TSaveResult::Failed);
    EXPECT_EQ(Platform.Errors.size(), 2u);
    EXPECT_EQ(Form->Settings().LastFile, path);
    EXPECT_EQ(View.Caption, caption);

    Platform.SaveAnswers.push_back(Dir.File("missing/new.xml"));
    // With no bound file the Yes leads to Save As, which takes the path in the missing folder and
    // fails; the close request must then be refused.
    Form->Settings().LastFile.clear();
    Platform.BoxAnswers.push_back(TMsgResult::Yes);
    EXPECT_FALSE(Form->FormCloseQuery());
    Platform.SaveAnswers.push_back(Dir.File("missing/new.xml"));
    Platform.BoxAnswers.push_back(TMsgResult::Yes);
    Form->acFileNewExecute();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Warm", "Empty", "Cold"}));
    EXPECT_TRUE(Form->Document().Changed());
}

TEST_F(FileCommands, DamagedFilesAreReportedAndLeaveNothingBound)
{
    // Bound to a good file first: a damaged one read after it must not leave that binding.
    const std::string good = Write("three.xml", kThreePalettes);
    Open(good);
    ASSERT_EQ(Form->Settings().LastFile, good);

    // Not well-formed: the parser's message with the place, in the window's language (here
    // the built-in Korean); no page is made.
    const std::string broken = Write("broken.xml", "<Palette_Data>\r\n  <Palete Name=\"a\">\r\n  </Palet>\r\n");
    Open(broken);
    ASSERT_EQ(Platform.Errors.size(), 1u);
    // rfind from position 0 tests for a prefix. The wrong end tag stands on the third line, and
    // that is the line the message names.
    EXPECT_EQ(Platform.Errors[0].rfind(broken + ": 3행 ", 0), 0u) << Platform.Errors[0];
    EXPECT_TRUE(Platform.Errors[0].ends_with(": 시작 태그와 끝 태그가 짝이 맞지 않습니다")) << Platform.Errors[0];
    // Opening a damaged file leaves no page at all, whereas at startup the window falls back to a
    // new one.
    EXPECT_EQ(Form->Document().PageCount(), 0);
    EXPECT_EQ(Form->ActivePage(), nullptr);
    EXPECT_EQ(Platform.Status(), "Total 0 Colors");  // not the count of the file closed
    EXPECT_EQ(Form->Settings().LastFile, "");
    EXPECT_EQ(View.Caption, "Varnel Palette");
    EXPECT_FALSE(View.ProgressVisible);
    EXPECT_EQ(Platform.BusyDepth, 0);

    // A bad colour: the conversion error; what was read before it stays, but a save must
    // not put that part over the file.
    const std::string bad =
        Write("bad.xml", "<Palette_Data>\r\n"
                         "  <Palete Name=\"one\"><Color Name=\"a\" Color=\"000001\"/></Palete>\r\n"
                         "  <Palete Name=\"two\"><Color Name=\"b\" Color=\"000002\"/><Color Color=\"xyz\"/>"
                         "<Color Name=\"c\"/></Palete>\r\n"
                         "  <Palete Name=\"three\"/>\r\n"
                         "</Palette_Data>\r\n");
    // Binds the good file again, so that the bad one has a binding to clear.
    Open(good);
    Open(bad);
    ASSERT_EQ(Platform.Errors.size(), 2u);
    EXPECT_EQ(Platform.Errors[1], "'$xyz'은(는) 올바른 정수 값이 아닙니다");
    // Page "one" is read whole, and page "two" gets "b" before "xyz" stops the reading. The colour
    // "c" and the page "three" come later and are not reached.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(Form->Document().Page(1).Count(), 1);
    EXPECT_EQ(Form->Document().ActivePageIndex(), 0);
    // The part that was read counts as unchanged, so the next Open does not ask to save it; with
    // no file bound, a Save has to ask for a name.
    EXPECT_FALSE(Form->Document().Changed());
    EXPECT_EQ(Form->Settings().LastFile, "");
    EXPECT_EQ(View.Caption, "Varnel Palette");
    EXPECT_FALSE(View.ProgressVisible);
    EXPECT_FALSE(Form->Reading());

    // Something there that cannot be read: the system's reason, nothing bound.
    Open(good);
    // The folder itself is given as the file: it exists, but its contents cannot be read as a
    // file's.
    Open(Dir.Path().string());
    ASSERT_EQ(Platform.Errors.size(), 3u);
    EXPECT_NE(Platform.Errors[2].find(Dir.Path().string() + ": "), std::string::npos) << Platform.Errors[2];
    EXPECT_EQ(Form->Document().PageCount(), 0);
    EXPECT_EQ(Platform.Status(), "Total 0 Colors");
    EXPECT_EQ(Form->Settings().LastFile, "");
    EXPECT_EQ(View.Caption, "Varnel Palette");

    // A file without palettes leaves no page; the page commands then do nothing.
    Open(Write("empty.xml", "<Palette_Data/>"));
    EXPECT_EQ(Form->Document().PageCount(), 0);
    // A well-formed file without palettes is no error, so the count stays at three.
    EXPECT_EQ(Platform.Errors.size(), 3u);
    Form->acPaletteDelExecute();
    // Without an active page the colour is dropped; no page is made to hold it.
    Form->AddColorItem("", clRed, true);
    EXPECT_EQ(Form->Document().PageCount(), 0);
}

// A pipe that nobody writes to would block the reader, and /dev/zero has no end, so both must be
// refused by their kind before any reading. The second is reached through a symbolic link, so it
// is the target that has to be judged.
TEST_F(FileCommands, InputsThatNeverEndAreRefusedAtOnce)
{
    const std::string pipe = Dir.File("pipe.xml");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    const std::string zero = Dir.File("zero.xml");
    std::filesystem::create_symlink("/dev/zero", zero);
    struct TCase {
        std::string Path;
        std::string Error;
    };
    for (const TCase& c : {TCase{pipe, pipe + ": a named pipe, not a regular file"},
                           TCase{zero, zero + ": a character device, not a regular file"}}) {
        SCOPED_TRACE(c.Path);
        Platform.Errors.clear();
        Open(c.Path);
        EXPECT_EQ(Platform.Errors, std::vector<std::string>{c.Error});
        EXPECT_EQ(Form->Document().PageCount(), 0);
        EXPECT_EQ(Form->Settings().LastFile, "");
        EXPECT_EQ(Platform.BusyDepth, 0);
    }
}

// Another program writing the file in place while it is read: what was read may be part of
// one version and part of the other, so it is dropped and the file read again as it is now.
TEST_F(FileCommands, AFileWrittenInPlaceWhileItIsReadIsReadAgainAsItIsNow)
{
    const std::string first = "<Palette_Data><Palete Name=\"aaaa\"><Color Name=\"x\" Color=\"000001\"/></Palete>"
                              "<Palete Name=\"more\"/></Palette_Data>";
    const std::string second = "<Palette_Data><Palete Name=\"bbbb\"><Color Name=\"y\" Color=\"000002\"/></Palete>"
                               "<Palete Name=\"more\"/></Palette_Data>";
    ASSERT_EQ(first.size(), second.size());  // so only the file's time tells
    const struct {
        const char* Name;
        int Writes;  // how many pauses of the reading the other program writes in
    } cases[] = {{"written once", 1}, {"written all the time", 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = Write("busy.xml", first);
        int writes = 0;
        Platform.OnProcessMessages = [&] {
            // Writes only during the reading and only as often as the case allows; the messages
            // processed at other times must not touch the file.
            if (writes == c.Writes || !Form->Reading()) return;
            // Rewriting in place keeps the file's identity. The first write puts in the second
            // text, the next one the first again, and so on. The stream is a temporary, closed at
            // the end of this statement, so the time set below is not overwritten by a late flush.
            std::ofstream(path, std::ios::binary | std::ios::trunc) << (writes % 2 ? first : second);
            // Leaves the access time alone and gives each write its own modification time, 1000001
            // s for the first, so the change shows even when the writes come closer together than
            // the clock can tell.
            const timespec times[2] = {{0, UTIME_OMIT}, {1000000 + ++writes, 0}};
            ::utimensat(AT_FDCWD, path.c_str(), times, 0);
        };
        Platform.Errors.clear();
        Open(path);
        // The function refers to variables of this round, so it must be gone before they are.
        Platform.OnProcessMessages = nullptr;
        if (c.Writes == 1) {
            EXPECT_TRUE(Platform.Errors.empty());
            EXPECT_EQ(Captions(), (std::vector<std::string>{"bbbb", "more"}));
            ASSERT_EQ(Form->Document().Page(0).Count(), 1);
            EXPECT_EQ(Form->Document().Page(0).Item(0).Name, "y");
            EXPECT_EQ(Form->Settings().LastFile, path);
        } else {
            // The writes never stop during the reading, so repeating it has to end at some point:
            // with an error, no pages and no file bound.
            ASSERT_EQ(Platform.Errors.size(), 1u);
            EXPECT_EQ(Platform.Errors[0], path + ": " + Form->Messages().msgFileChangedWhileRead);
            EXPECT_EQ(Form->Document().PageCount(), 0);
            EXPECT_EQ(Form->Settings().LastFile, "");
        }
    }
}

TEST_F(FileCommands, AFileChangedOnDiskIsOverwrittenOnlyWhenTheUserSaysSo)
{
    const std::string other = "<Palette_Data><Palete Name=\"theirs\"/></Palette_Data>";
    struct TCase {
        const char* Name;
        std::function<void(const std::string&)> Change;
        bool Asks;
    };
    // Asks tells whether the save must put the question. Contents, identity and time each count as
    // a change on their own, but a deleted file is simply written again.
    const TCase cases[] = {
        {"untouched", [](const std::string&) {}, false},
        {"written again", [&](const std::string& path) { WriteFileBytes(path, other); }, true},
        {"replaced by another file",
         [&](const std::string& path) {
             // Same size, so only the file's identity tells.
             WriteFileBytes(path + ".new", ReadFileBytes(path));
             std::filesystem::rename(path + ".new", path);
         },
         true},
        {"only its time",
         [](const std::string& path) {
             const timespec times[2] = {{0, UTIME_OMIT}, {12345, 0}};
             ::utimensat(AT_FDCWD, path.c_str(), times, 0);
         },
         true},
        {"deleted", [](const std::string& path) { std::filesystem::remove(path); }, false},
    };
    for (const TCase& c : cases) {
        for (const bool overwrite : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (overwrite ? ", overwrite" : ", cancel"));
            const std::string path = Write("three.xml", kThreePalettes);
            Open(path);
            Form->AddColorItem("mine", clRed, false);
            c.Change(path);
            const std::string before = std::filesystem::exists(path) ? ReadFileBytes(path) : "";
            Platform.Boxes.clear();
            // Queued in the cases that do not ask as well, so both answers are tried there and
            // must make no difference.
            Platform.BoxAnswers.push_back(overwrite ? TMsgResult::Yes : TMsgResult::No);

            const TMainForm::TSaveResult result = Form->SaveDocument();
            // An answer that was not used would be taken by the first box of the next round.
            if (!c.Asks) Platform.BoxAnswers.clear();
            ASSERT_EQ(Platform.Boxes.size(), c.Asks ? 1u : 0u);
            if (c.Asks) {
                EXPECT_EQ(Platform.Boxes[0].Text, path + "\r\n" + Form->Messages().msgFileChanged);
                EXPECT_EQ(Platform.Boxes[0].Buttons, TMsgButtons::YesNoDefaultNo);
            }
            const bool saved = overwrite || !c.Asks;
            // Declining to overwrite counts as Failed, not as Cancelled.
            EXPECT_EQ(result, saved ? TMainForm::TSaveResult::Saved : TMainForm::TSaveResult::Failed);
            EXPECT_EQ(Form->Document().Changed(), !saved);
            if (saved) {
                EXPECT_NE(ReadFileBytes(path).find("mine"), std::string::npos);
                // What we wrote ourselves is no change.
                Form->AddColorItem("again", clRed, false);
                // After its own write the window must remember the file's new state; with the old
                // one kept, this second save would ask about a change that it made itself.
                EXPECT_EQ(Form->SaveDocument(), TMainForm::TSaveResult::Saved);
                EXPECT_EQ(Platform.Boxes.size(), c.Asks ? 1u : 0u);
            } else {
                EXPECT_EQ(ReadFileBytes(path), before);
            }
            EXPECT_TRUE(Platform.Errors.empty());
            // Otherwise the Open of the next round would ask to save first.
            Form->Document().SetChanged(false);
        }
    }
}

TEST_F(FileCommands, DecliningToOverwriteKeepsThePalettes)
{
    const std::string path = Write("three.xml", kThreePalettes);
    Open(path);
    Form->AddColorItem("mine", clRed, false);
    WriteFileBytes(path, "changed elsewhere");
    // Save before New? Yes; overwrite the other change? No: nothing may be thrown away.
    Platform.BoxAnswers = {TMsgResult::Yes, TMsgResult::No};
    Form->acFileNewExecute();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Warm", "Empty", "Cold"}));
    EXPECT_TRUE(Form->Document().Changed());
    // New used up the first pair of answers; the close request puts the same two questions again.
    Platform.BoxAnswers = {TMsgResult::Yes, TMsgResult::No};
    EXPECT_FALSE(Form->FormCloseQuery());
    EXPECT_EQ(ReadFileBytes(path), "changed elsewhere");
}

// The test needs to act as a user without special rights, because root may write to a file
// whatever its mode. Where that cannot be arranged it is skipped, with the reason.
TEST_F(FileCommands, AReadOnlyFileIsReportedAsSuch)
{
    const std::string path = Write("three.xml", kThreePalettes);
    std::string why;
    const std::optional<TNobody> nobody = FindNobody(why);
    if (!nobody) GTEST_SKIP() << why;
    ::chown(path.c_str(), nobody->Uid, nobody->Gid);
    ::chmod(path.c_str(), 0444);
    ::chown(Dir.Path().c_str(), nobody->Uid, nobody->Gid);
    // The folder now belongs to that user too, so it is the mode of the files, 0444, that forbids
    // the writing and not the folder.
    const std::string swatches = Write("three.aco", "old");
    ::chown(swatches.c_str(), nobody->Uid, nobody->Gid);
    ::chmod(swatches.c_str(), 0444);
    // Read before the change of user, so only the two writes happen with fewer rights.
    Open(path);
    Form->AddColorItem("mine", clRed, false);
    const std::optional<std::string> shown = RunAsNobody(
        [&] {
            // The palette file, then an export over a read-only swatch file.
            const bool saved = Form->SaveDocument() == TMainForm::TSaveResult::Saved;
            Platform.SaveAnswers.push_back(swatches);
            Form->Execute(TCommandId::acExportACO);
            // One string carries the whole result out. A save that went through would put "saved"
            // in front and break the comparison below.
            std::string report = saved ? "saved" : "";
            for (const std::string& error : Platform.Errors) report += error + "|";
            return report;
        },
        why);
    if (!shown) GTEST_SKIP() << why;
    const std::string readOnly = ": Permission denied\r\n" + Form->Messages().msgReadOnly + "|";
    EXPECT_EQ(*shown, path + readOnly + swatches + readOnly);
    EXPECT_EQ(ReadFileBytes(path), kThreePalettes);
    EXPECT_EQ(ReadFileBytes(swatches), "old");
}

TEST_F(FileCommands, RootIsAskedBeforeAReadOnlyFileIsSavedAnyway)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only root may write a file whose permissions say no";
    const std::string path = Write("three.xml", kThreePalettes);
    ::chmod(path.c_str(), 0444);
    const std::string swatches = Write("three.aco", "old");
    ::chmod(swatches.c_str(), 0444);
    Open(path);
    Form->AddColorItem("mine", clRed, false);

    // No keeps the file; the document stays unsaved.
    Platform.BoxAnswers = {TMsgResult::No};
    EXPECT_EQ(Form->SaveDocument(), TMainForm::TSaveResult::Failed);
    ASSERT_EQ(Platform.Boxes.size(), 1u);
    EXPECT_EQ(Platform.Boxes[0].Text, path + "\r\n" + Form->Messages().msgWriteProtected);
    EXPECT_EQ(ReadFileBytes(path), kThreePalettes);
    EXPECT_TRUE(Form->Document().Changed());

    // Yes writes it, and it stays read-only.
    Platform.BoxAnswers = {TMsgResult::Yes};
    EXPECT_EQ(Form->SaveDocument(), TMainForm::TSaveResult::Saved);
    EXPECT_NE(ReadFileBytes(path), kThreePalettes);
    EXPECT_FALSE(Form->Document().Changed());
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0444));

    // An export over a read-only file is refused as for anyone else.
    Platform.SaveAnswers.push_back(swatches);
    Form->Execute(TCommandId::acExportACO);
    ASSERT_EQ(Platform.Errors.size(), 1u);
    EXPECT_EQ(Platform.Errors[0], swatches + ": Permission denied\r\n" + Form->Messages().msgReadOnly);
    EXPECT_EQ(ReadFileBytes(swatches), "old");
}

TEST_F(FileCommands, ATornFileWithAWholeCopyBesideItOffersTheCopy)
{
    // As a save killed halfway through writing the file in place leaves it.
    const std::string path = Write("three.xml", std::string(kThreePalettes).substr(0, 40) + "<Palete Name=\"x");
    const std::string copy = Write(".three.xml.varnel-whole-Ab12Cd", kThreePalettes);

    // No opens the file as it is, which is damaged, and keeps the copy.
    Platform.BoxAnswers = {TMsgResult::No};
    Open(path);
    ASSERT_EQ(Platform.Boxes.size(), 1u);
    EXPECT_EQ(Platform.Boxes[0].Text, path + "\r\n" + FillIn(Form->Messages().msgTornFile, "%s", copy));
    EXPECT_EQ(Platform.Errors.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(copy));

    // Yes opens the copy for the file: saving makes the file whole and the copy goes.
    Platform.Boxes.clear();
    Platform.BoxAnswers = {TMsgResult::Yes};
    Open(path);
    ASSERT_EQ(Platform.Boxes.size(), 1u);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Warm", "Empty", "Cold"}));
    EXPECT_EQ(Form->Settings().LastFile, path);
    EXPECT_TRUE(Form->Document().Changed());
    EXPECT_EQ(Form->SaveDocument(), TMainForm::TSaveResult::Saved);
    EXPECT_FALSE(std::filesystem::exists(copy));
    Form->Execute(TCommandId::acFileNew);
    Open(path);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Warm", "Empty", "Cold"}));
}

TEST_F(FileCommands, NamesFromTheFileFollowTheProgramsRules)
{
    // Both options apply while the colours are being made, so they must be set before the file is
    // opened: 2 gives default names such as "(255,128,0)", and -2 gives no frame.
    Form->Settings().OptionDefaultCaption = 2;
    Form->Settings().OptionBorderColor = -2;
    Open(Write(
        "names.xml",
        "<Palette_Data>"
        "<Palete Name=\"\xFF\"><Color Name=\"\xFF\" Color=\"FF8000\"/><Color Name=\" \" Color=\"000000\"/></Palete>"
        "<Palete/>"
        "<Palete Name=\"\"/>"
        "</Palette_Data>"));
    // Undecodable and empty page names get automatic names; a missing one is the bare word.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"팔레트 1", "팔레트", "팔레트 2"}));
    EXPECT_EQ(Form->Document().Page(1).Background(), clWhite);
    const TPalettePage& page = Form->Document().Page(0);
    // An undecodable name and a single blank both count as missing, and FF8000 is 255, 128, 0.
    EXPECT_EQ(page.Item(0).Name, "(255,128,0)");
    EXPECT_EQ(page.Item(1).Name, "(0,0,0)");
    EXPECT_EQ(page.Item(0).Frame, clNoFrame);
}

class FileStartup : public FileCommands {};

// The file has pages 0 to 2. A stored page outside that range, here 3 and -1, falls back to the
// first, and the file is opened all the same.
TEST_F(FileStartup, LastFileAndLastPage)
{
    const std::string path = Write("three.xml", kThreePalettes);
    struct TCase {
        int LastPage;
        int Active;
    };
    for (const TCase c : {TCase{2, 2}, TCase{3, 0}, TCase{-1, 0}, TCase{1, 1}}) {
        SCOPED_TRACE(c.LastPage);
        StartWith(path, c.LastPage);
        EXPECT_EQ(Captions(), (std::vector<std::string>{"Warm", "Empty", "Cold"}));
        EXPECT_EQ(Form->Document().ActivePageIndex(), c.Active);
        EXPECT_FALSE(Form->Document().Changed());
        EXPECT_EQ(View.Caption, "Varnel Palette [" + path + "]");
    }
    EXPECT_TRUE(Platform.Errors.empty());
}

TEST_F(FileStartup, MissingFileStartsFreshWithoutAMessage)
{
    const std::string path = Dir.File("gone.xml");
    StartWith(path, 2);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"팔레트 1"}));
    EXPECT_TRUE(Platform.Errors.empty());
    EXPECT_TRUE(Platform.Boxes.empty());
    EXPECT_EQ(View.Caption, "Varnel Palette");
    // Unlike a damaged file, which is unbound, a missing one stays in the settings.
    EXPECT_EQ(Form->Settings().LastFile, path);  // kept for when the file comes back
    EXPECT_FALSE(Form->Document().Changed());
}

TEST_F(FileStartup, DamagedFileIsReportedAndNotOverwritten)
{
    struct TCase {
        const char* Bytes;
        const char* Error;  // the start of the message, in the built-in Korean
    };
    const TCase cases[] = {
        {"<Palette_Data><Palete Name=\"x\"><Color Color=\"red\"/></Palete></Palette_Data>",
         "'$red'은(는) 올바른 정수 값이 아닙니다"},
        {"<Palette_Data>\n<Palete Name=\"x\">\n</Palette_Data>\n", ""},  // path: line 3, column ...
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Bytes);
        const std::string path = Write("damaged.xml", c.Bytes);
        Platform.Errors.clear();
        StartWith(path, 0);
        ASSERT_EQ(Platform.Errors.size(), 1u);
        const std::string expected = *c.Error ? std::string(c.Error) : path + ": 3행 ";
        EXPECT_EQ(Platform.Errors[0].rfind(expected, 0), 0u) << Platform.Errors[0];
        // The page "x" that was begun is dropped for a new one, while the Open command keeps what
        // it read before a bad colour.
        EXPECT_EQ(Captions(), (std::vector<std::string>{"팔레트 1"}));
        EXPECT_EQ(Form->Settings().LastFile, "");
        EXPECT_EQ(View.Caption, "Varnel Palette");
        EXPECT_FALSE(Form->Document().Changed());
        // Starting up must not write to the file, so the user still has the damaged one to repair.
        EXPECT_EQ(ReadFileBytes(path), c.Bytes);
    }
}

}  // namespace
}  // namespace varnel::test
