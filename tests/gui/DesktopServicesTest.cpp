// The desktop's settings file, file checks and program starts.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "forms/qt/QtServices.h"
#include "tests/gui/GuiTest.h"

// Fixture giving each test an empty temporary folder and helpers to name and fill files in it. The
// tests below build their own IniSettingsStore and DesktopPlatform, so they work on real files and
// not on the fixture's in-memory services.
class DesktopServicesTest : public GuiTest {
  protected:
    // Joins a plain file name to the temporary folder; the name is read as Latin-1, which fits the
    // ASCII names these tests use.
    QString PathOf(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    // Creates or truncates the file and writes exactly the given bytes. An ASSERT_TRUE failure
    // here ends only this helper, so the calling test carries on.
    void WriteFile(const char* name, const QByteArray& content) const {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // QTemporaryDir removes itself and its contents when the fixture is destroyed, so each test
    // starts from an empty folder.
    QTemporaryDir folder;
};

TEST_F(DesktopServicesTest, SettingsReadBackExactlyAsWritten) {
    struct Case {
        const char* why;
        const char* section;
        const char* key;
        std::string value;
    };
    // Every value is written by one store and read by a second store opened afterwards, so the
    // checks cover what reached the file and not a copy held in one object.
    const Case kCases[] = {
        {"a whole number", "Reg", "DecPlace", "4"},
        {"a negative position", "Xpos", "Xpos", "-120"},
        {"a name with blanks and brackets", "Quicklaunch", "3", "Trigonometry (Right and Oblique)"},
        {"a comma is no list separator", "Quicklaunch", "1", "Balls, Rolls"},
        {"the empty text is a value, not an absence", "Quicklaunch", "2", ""},
        {"Windows-1252 characters survive", "Quicklaunch", "4", "\xD8 Drill 90\xB0"},
        {"an equals sign and a semicolon", "Reg", "Odd", "a=b; c"},
    };
    const std::string file = PathOf("settings.ini").toStdString();
    {
        // This store is destroyed at the end of the block, before the second store opens the same
        // path.
        forms::qtview::IniSettingsStore store(PathOf("settings.ini"));
        for (const Case& c : kCases) ASSERT_TRUE(store.Write("Velk", c.section, c.key, c.value)) << c.why;
    }
    forms::qtview::IniSettingsStore reopened(PathOf("settings.ini"));
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(reopened.Read("Velk", c.section, c.key), c.value);
    }
    // A key never written reads as nullopt, while the empty-text case above reads back as an empty
    // string.
    EXPECT_EQ(reopened.Read("Velk", "Reg", "Missing"), std::nullopt);
    EXPECT_EQ(reopened.Read("Other", "Reg", "DecPlace"), std::nullopt) << "applications are kept apart";
}

TEST_F(DesktopServicesTest, FailedSettingsWriteIsReported) {
    WriteFile("blocker", "a file where a folder should be");
    // The path runs through a regular file as though it were a folder, so no settings file can be
    // created there and Write has to return false.
    forms::qtview::IniSettingsStore store(PathOf("blocker") + QStringLiteral("/settings.ini"));
    EXPECT_FALSE(store.Write("Velk", "Reg", "DecPlace", "4"));
}

TEST_F(DesktopServicesTest, PictureFilesTellMissingFromUnreadable) {
    // Qt picks the bitmap format from the .bmp suffix, so this is a real, readable picture file.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(PathOf("riser.bmp")));
    WriteFile("broken.bmp", "no picture in here");
    struct Case {
        const char* why;
        const char* name;
        forms::PictureLoad result;
    };
    const Case kCases[] = {
        {"a bitmap loads", "riser.bmp", forms::PictureLoad::Loaded},
        {"a missing file is told apart", "sc_or.bmp", forms::PictureLoad::MissingFile},
        {"a file that is no picture fails otherwise", "broken.bmp", forms::PictureLoad::Failed},
    };
    forms::qtview::DesktopPlatform platform;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(platform.LoadPictureFile(PathOf(c.name).toStdString()), c.result);
    }
}

// A window reads a picture from the program's folder; an installed program keeps its pictures in the data
// folder the install folders give (../share/fenrow from bin/ by default), a build beside the program.
TEST_F(DesktopServicesTest, ProgramFilesAreFoundBesideTheProgramThenInTheDataFolder) {
    struct Case {
        const char* why;
        bool beside;
        bool inData;
        const char* asked;  // relative to the temporary folder, the program in bin/
        bool foundInData;   // else the path stays as asked
    };
    const Case kCases[] = {
        {"beside the program, as in a build", true, false, "bin/riser.bmp", false},
        {"in the data folder, as installed", false, true, "bin/riser.bmp", true},
        {"beside the program comes first", true, true, "bin/riser.bmp", false},
        {"in neither place the path stays as asked", false, false, "bin/riser.bmp", false},
        {"a file of another folder is not looked for there", false, true, "other/riser.bmp", false},
    };
    // The data folder is derived from the program folder with the build's relative path and
    // cleaned, which resolves any .. steps before paths are compared.
    const QString program = PathOf("bin");
    const QString data = QDir::cleanPath(program + QStringLiteral("/" FENROW_DATA_FROM_PROGRAM));
    const QString inData = data + QStringLiteral("/riser.bmp");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // Both folders are rebuilt from nothing in each case, so a file left by an earlier case
        // cannot make a later one pass.
        ASSERT_TRUE(QDir(folder.path()).removeRecursively() && QDir().mkpath(program) && QDir().mkpath(data));
        if (c.beside) WriteFile("bin/riser.bmp", "");
        if (c.inData) {
            // Opening for writing creates an empty file; only its existence matters here.
            ASSERT_TRUE(QFile(inData).open(QIODevice::WriteOnly));
        }
        // The data-folder copy is expected only when the case says so; otherwise the asked path
        // must come back unchanged.
        EXPECT_EQ(forms::qtview::LocateProgramFile(PathOf(c.asked), program).toStdString(),
                  (c.foundInData ? inData : PathOf(c.asked)).toStdString());
    }
}

TEST_F(DesktopServicesTest, FileExistsOnlyForFiles) {
    // An empty file with no extension is enough for FileExists to answer true.
    WriteFile("msinfo32", "");
    forms::qtview::DesktopPlatform platform;
    EXPECT_TRUE(platform.FileExists(PathOf("msinfo32").toStdString()));
    EXPECT_FALSE(platform.FileExists(PathOf("absent").toStdString()));
    EXPECT_FALSE(platform.FileExists(folder.path().toStdString())) << "a folder is no program file";
}

TEST_F(DesktopServicesTest, ProgramsStartWithoutAShell) {
    forms::qtview::DesktopPlatform platform;
    EXPECT_FALSE(platform.RunProgram(PathOf("absent").toStdString()));
    // Under a shell this text would run true; as a program name it names no file, so the start
    // fails.
    EXPECT_FALSE(platform.RunProgram("true; false")) << "no shell reads the name";
    // FirstInstalledProgram turns the bare name into a full path that RunProgram can start
    // directly.
    EXPECT_TRUE(
        platform.RunProgram(forms::qtview::FirstInstalledProgram({QStringLiteral("true")}).toStdString()));
}

TEST_F(DesktopServicesTest, InstalledProgramsAreFoundInTheSystemFolders) {
    // Names are tried in order: the unknown name is passed over and sh is found in whichever of
    // the two usual system folders holds it.
    const QString found =
        forms::qtview::FirstInstalledProgram({QStringLiteral("no-such-tool"), QStringLiteral("sh")});
    EXPECT_TRUE(found == "/usr/bin/sh" || found == "/bin/sh") << found.toStdString();
    // When no name is found, the result is an empty string.
    EXPECT_TRUE(forms::qtview::FirstInstalledProgram({QStringLiteral("no-such-tool")}).isEmpty());
}
