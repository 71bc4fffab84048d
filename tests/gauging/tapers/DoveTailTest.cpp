/*
 * Tests two windows: frmRoll, which turns a dovetail's sharp-corner size into its size over rolls
 * and back again, and frmDoveHelp, which shows a diagram chosen from a list. The roll fixture's
 * Calculate sets the mode, three check boxes and four text boxes, clears the recorded prompts and
 * presses Command1. The help tests swap in UnreadablePictures, so each picture file can be
 * present, missing or present but unreadable. That fixture installs its platform in its
 * constructor and puts the base fixture's platform back in its destructor.
 */
#include <set>
#include <string>
#include <vector>

#include "common/WindowOps.h"
#include "gauging/tapers/frmDoveHelp.h"
#include "gauging/tapers/frmRoll.h"
#include "tests/support/HeadlessTest.h"

namespace {

// The three messages are compared by equality with recorded prompts and must match the form's text
// exactly.
const std::string kFillAllFields =
    "Error, Please fill all data fields, only the riser can have a zero value.";
const std::string kInvalidRiser = "Error, Invalid input in data field #4";
const std::string kNoSolution = "Error, No solution for the values entered.";

// overRolls true clicks optOverRolls, which yields a "Size Over Rolls" answer from a sharp-corner
// size; false clicks optSC for the reverse. oneSided, internal and dms set chkNotConical,
// chkDoveID and chkDMSdove, and their false defaults keep the simple rows short.
struct Entry {
    bool overRolls;
    const char* size;
    const char* angle;
    const char* roll;
    const char* riser;
    bool oneSided = false;
    bool internal = false;
    bool dms = false;
};

class frmRollTest : public HeadlessTest {
  protected:
    // SetValue puts each check box into the wanted state whatever the previous row left, and
    // ClearShown runs just before the click so prompts come only from this calculation.
    frmRoll& Calculate(const Entry& e) {
        auto& f = TheForm<frmRoll>();
        (e.overRolls ? f.optOverRolls : f.optSC).UserClick();
        f.chkNotConical.SetValue(e.oneSided ? 1 : 0);
        f.chkDoveID.SetValue(e.internal ? 1 : 0);
        f.chkDMSdove.SetValue(e.dms ? 1 : 0);
        f.txtSizeRoll.UserType(e.size);
        f.txtAngleRoll.UserType(e.angle);
        f.txtRollRoll.UserType(e.roll);
        f.txtRiserRoll.UserType(e.riser);
        boxes.ClearShown();
        f.Command1.UserClick();
        return f;
    }
};

struct SizeCase {
    const char* why;
    Entry entry;
    const char* answer;
};

// Rows come in pairs, one way and then back: 1 at 60 degrees on .25 rolls gives 1.683, and typing
// 1.683 with the other option gives 1. A .1 riser lifts the result by 1.7985 − 1.683 = .1155, a
// riser of −.05 lowers it to 1.6253, and square 90 degree flanks add the roll twice, 1 + 2 × .25 =
// 1.5. Every answer has two blanks after the equals sign.
const SizeCase kSizes[] = {
    {"outside, over rolls", {true, "1", "60", ".25", "0"}, "Size Over Rolls=  1.683"},
    {"outside, back to the sharp corner", {false, "1.683", "60", ".25", "0"}, "Sharp Corner Size=  1"},
    {"inside, over rolls", {true, "2", "60", ".25", "0", false, true}, "Size Over Rolls=  1.317"},
    {"inside, back to the sharp corner",
     {false, "1.317", "60", ".25", "0", false, true},
     "Sharp Corner Size=  2"},
    {"one flank angled", {true, "1", "60", ".25", "0", true}, "Size Over Rolls=  1.3415"},
    {"one flank angled, back to the sharp corner",
     {false, "1.3415", "60", ".25", "0", true},
     "Sharp Corner Size=  1"},
    {"rolls on a riser", {true, "1", "60", ".25", ".1"}, "Size Over Rolls=  1.7985"},
    {"rolls on a riser, back to the sharp corner: the riser lifts the rolls both ways",
     {false, "1.7985", "60", ".25", ".1"},
     "Sharp Corner Size=  1"},
    {"inside, one flank, riser", {true, "1", "60", ".25", ".1", true, true}, "Size Over Rolls=  .6008"},
    {"inside, one flank, riser, back to the sharp corner",
     {false, ".6008", "60", ".25", ".1", true, true},
     "Sharp Corner Size=  1"},
    {"a riser below the corner", {true, "1", "60", ".25", "-0.05"}, "Size Over Rolls=  1.6253"},
    {"square flanks add the roll twice", {true, "1", "90", ".25", "0"}, "Size Over Rolls=  1.5"},
    {"59.3 in dd.mmss is 59 degrees 30 minutes",
     {true, "1", "59.3", ".25", "0", false, false, true},
     "Size Over Rolls=  1.6874"},
};

TEST_F(frmRollTest, SizesOverRollsAndSharpCorners) {
    for (const SizeCase& c : kSizes) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Calculate(c.entry).txtRollAns.Text(), c.answer);
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

// message refers to one of the string constants defined above, which exist for the whole program.
struct RefusalCase {
    const char* why;
    Entry entry;
    const std::string& message;
};

// An empty, zero, negative or non-numeric value gets the fill-all message, an empty riser
// included; a riser that is filled but is not a number, such as "1,5", gets the field #4 message
// instead.
const RefusalCase kRefusals[] = {
    {"an empty riser box", {true, "1", "60", ".25", ""}, kFillAllFields},
    {"a zero angle", {true, "1", "0", ".25", "0"}, kFillAllFields},
    {"a size without a number", {true, "abc", "60", ".25", "0"}, kFillAllFields},
    {"a negative roll", {true, "1", "60", "-.25", "0"}, kFillAllFields},
    {"an angle in dd.mmss that converts to zero",
     {true, "1", "0.00001", ".25", "0", false, false, true},
     kFillAllFields},
    {"a riser with a comma", {true, "1", "60", ".25", "1,5"}, kInvalidRiser},
    {"a riser of letters", {true, "1", "60", ".25", "abc"}, kInvalidRiser},
};

// Each row first computes a good answer, so the test can show that a refusal keeps it and leaves
// the typed riser text as it was, with exactly one prompt.
TEST_F(frmRollTest, RefusedValuesLeaveEveryBoxAsItWas) {
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.why);
        Calculate({true, "1", "60", ".25", "0"});
        const frmRoll& f = Calculate(c.entry);
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(f.txtRollAns.Text(), "Size Over Rolls=  1.683");
        EXPECT_EQ(f.txtRiserRoll.Text(), c.entry.riser);
    }
}

TEST_F(frmRollTest, FlanksLyingFlatHaveNoSize) {
    // At 180 degrees the flanks lie flat; the answer is emptied and only the no-solution message
    // appears.
    const frmRoll& f = Calculate({true, "1", "180", ".25", "0"});
    EXPECT_EQ(Prompts(), std::vector<std::string>{kNoSolution});
    EXPECT_EQ(f.txtRollAns.Text(), "");
}

TEST_F(frmRollTest, TheModeNamesTheGivenSize) {
    auto& f = TheForm<frmRoll>();
    // The caption names the size being typed, so it reads the opposite of the answer's label in
    // each mode.
    EXPECT_EQ(f.Field2125.Caption(), "Sharp Corner Size");
    f.optSC.UserClick();
    EXPECT_EQ(f.Field2125.Caption(), "Size Over Rolls");
    f.optOverRolls.UserClick();
    EXPECT_EQ(f.Field2125.Caption(), "Sharp Corner Size");
}

TEST_F(frmRollTest, ClearAllKeepsTheOptions) {
    // Over-rolls off and every check box on, so Clear All has options to keep.
    auto& f = Calculate({false, "1", "60", ".25", ".1", true, true, true});
    f.Command2.UserClick();
    for (const forms::TextBox* box :
         {&f.txtSizeRoll, &f.txtAngleRoll, &f.txtRollRoll, &f.txtRiserRoll, &f.txtRollAns})
        EXPECT_EQ(box->Text(), "");
    EXPECT_TRUE(f.optSC.Value());
    // A sum of 3 means each of the three check boxes is still set after Clear All.
    EXPECT_EQ(f.chkNotConical.Value() + f.chkDoveID.Value() + f.chkDMSdove.Value(), 3);
}

// A platform on which some picture files are present but cannot be read.
class UnreadablePictures : public forms::RecordingPlatform {
  public:
    void AddUnreadable(const std::string& path) { unreadable_.insert(path); }
    // Paths registered with AddUnreadable report Failed; every other path gets RecordingPlatform's
    // normal handling.
    forms::PictureLoad LoadPictureFile(const std::string& path) override {
        if (unreadable_.count(path) > 0) return forms::PictureLoad::Failed;
        return RecordingPlatform::LoadPictureFile(path);
    }

  private:
    std::set<std::string> unreadable_;
};

// File paths are plain concatenations of this folder and an entry of kFiles, whose leading slash
// supplies the separator.
const std::string kFolder = "/opt/fenrow";
const std::string kMissingPicture = "Error, Missing the picture file or the name of it was changed!";
const std::string kPictureFault = "An error has ocuured loading the picture.";
// The order matches popDps's list indexes, as the first help test checks entry i against
// kFiles[i].
const char* const kFiles[] = {"/sc_or.bmp", "/id over rolls.bmp", "/angle_plane.bmp", "/angle_planeID.bmp",
                              "/riser.bmp"};

class frmDoveHelpTest : public HeadlessTest {
  protected:
    // Installed before the test body, where TheForm first loads the window, so loading the first
    // picture already goes through this platform.
    frmDoveHelpTest() {
        pictures.SetProgramFolder(kFolder);
        forms::InstallPlatform(&pictures);
    }
    // Puts back the base fixture's platform so later tests do not use pictures once it is
    // destroyed.
    ~frmDoveHelpTest() override { forms::InstallPlatform(&platform); }
    // Adds every file in kFiles except the named one; a name not in the list adds them all.
    void AddAllBut(const std::string& absent) {
        for (const char* file : kFiles)
            if (file != absent) pictures.AddFile(kFolder + file);
    }
    UnreadablePictures pictures;
};

TEST_F(frmDoveHelpTest, EachEntryShowsItsFileFromTheProgramFolder) {
    AddAllBut("");
    auto& f = TheForm<frmDoveHelp>();
    EXPECT_EQ(f.Image1.Picture(), kFolder + "/sc_or.bmp");
    // Going from 4 down to 0 makes each pick differ from the one before it, and the loop ends back
    // on entry 0.
    for (int i = 4; i >= 0; --i) {
        f.popDps.UserPick(i);
        EXPECT_EQ(f.Image1.Picture(), kFolder + kFiles[i]);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(frmDoveHelpTest, AMissingFileBlanksThePictureUntilAPresentOneIsChosen) {
    AddAllBut("/riser.bmp");
    auto& f = TheForm<frmDoveHelp>();
    f.popDps.UserPick(4);
    // A missing file gives one prompt and blanks the picture.
    EXPECT_EQ(Prompts(), std::vector<std::string>{kMissingPicture});
    EXPECT_EQ(f.Image1.Picture(), "");
    f.popDps.UserPick(0);
    // Choosing a file that is present brings a picture back.
    EXPECT_EQ(f.Image1.Picture(), kFolder + "/sc_or.bmp");
}

TEST_F(frmDoveHelpTest, AnUnreadableFileKeepsThePictureShown) {
    AddAllBut("");
    pictures.AddUnreadable(kFolder + "/angle_plane.bmp");
    auto& f = TheForm<frmDoveHelp>();
    f.popDps.UserPick(1);
    f.popDps.UserPick(2);
    // An unreadable file gets its own message, different from the missing-file one.
    EXPECT_EQ(Prompts(), std::vector<std::string>{kPictureFault});
    // The picture stays on the previous choice instead of being blanked.
    EXPECT_EQ(f.Image1.Picture(), kFolder + "/id over rolls.bmp");
}

TEST_F(frmDoveHelpTest, LoadingWithoutTheFirstFileSaysSoAndStaysOpen) {
    AddAllBut("/sc_or.bmp");
    auto& f = TheForm<frmDoveHelp>();
    // The missing first file is reported while loading, yet the window stays usable.
    EXPECT_EQ(Prompts(), std::vector<std::string>{kMissingPicture});
    EXPECT_EQ(f.Image1.Picture(), "");
    f.popDps.UserPick(3);
    EXPECT_EQ(f.Image1.Picture(), kFolder + "/angle_planeID.bmp");
}

TEST_F(frmDoveHelpTest, HelpOpensTheWindowAtTheFirstPicture) {
    AddAllBut("");
    // Help on frmRoll opens the help window on its first entry.
    TheForm<frmRoll>().Command3.UserClick();
    auto& help = TheForm<frmDoveHelp>();
    EXPECT_TRUE(help.Visible());
    EXPECT_EQ(help.popDps.ListIndex(), 0);
    EXPECT_EQ(help.popDps.List(0), "Over Rolls or S/C Outside");
}

}  // namespace
