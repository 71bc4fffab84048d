/*
 * Checks the behaviour of the area and volume windows headlessly: the shape list's entries and
 * captions, how picking a shape relabels form2 and shows or hides its boxes, and how Clear All
 * empties the boxes. Further tests cover Calculate after the list window is unloaded, the order of
 * answer clearing and messages on refusal, and the handbook note buttons on both windows.
 */
#include <string>
#include <vector>

#include "areavolume/ShapeCatalogue.h"
#include "areavolume/form1.h"
#include "areavolume/form2.h"
#include "common/WindowOps.h"
#include "tests/support/HeadlessTest.h"

namespace {

// The one note text that each note button must show.
const char* const kNote =
    "Any edition of Machinery's Handbook has diagrams and formulas in math section (areas and volumes) to "
    "use "
    "as needed, Velk follows these diagrams.";

class AreaVolumeWindowsTest : public HeadlessTest {
  protected:
    form2& Select(int shape) {
        TheForm<form1>().lstArea.UserPick(shape);
        return TheForm<form2>();
    }

    // Boxes and captions are listed in row order, so an index here matches a row of a case's
    // caption list.
    static std::vector<forms::TextBox*> Boxes(form2& f) {
        return {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5};
    }
    static std::vector<forms::Label*> Captions(form2& f) {
        return {&f.Label1, &f.Label2, &f.Label3, &f.Label4, &f.Label5};
    }

    // The captions as shown: the text of each visible caption, "-" for a hidden one.
    static std::vector<std::string> ShownCaptions(form2& f) {
        std::vector<std::string> shown;
        for (forms::Label* label : Captions(f)) shown.push_back(label->Visible() ? label->Caption() : "-");
        return shown;
    }

    static std::vector<bool> ShownBoxes(form2& f) {
        std::vector<bool> shown;
        for (forms::TextBox* box : Boxes(f)) shown.push_back(box->Visible());
        return shown;
    }

    // Hidden boxes are filled too, so a later Select is seen to empty even the boxes it leaves
    // hidden.
    static void FillEveryBox(form2& f) {
        for (forms::TextBox* box : Boxes(f)) box->UserType("7");
        f.txtAns.UserType("Area= 7.0000");
    }

    static bool AllEmpty(form2& f) {
        for (forms::TextBox* box : Boxes(f))
            if (!box->Text().empty()) return false;
        return f.txtAns.Text().empty();
    }
};

// The list entry for a frustum keeps its own spelling without "a", unlike form2's heading. The
// list label uses a backslash, while the window caption uses a slash.
TEST_F(AreaVolumeWindowsTest, TheListHoldsTheShapesInOrder) {
    const forms::ListBox& list = TheForm<form1>().lstArea;
    ASSERT_EQ(list.ListCount(), kShapeCount);
    EXPECT_EQ(list.List(0), "Acute Angle Triangle");
    EXPECT_EQ(list.List(kFrustumOfCone), "Frustrum of Cone");
    EXPECT_EQ(list.List(kSpandrel), "Spandrel or Fillet");
    EXPECT_EQ(list.List(kShapeCount - 1), "Wedge");
    EXPECT_EQ(TheForm<form1>().Label1.Caption(), "Area \\ Volume");
    EXPECT_EQ(TheForm<form1>().Caption(), "Area / Volume");
}

TEST_F(AreaVolumeWindowsTest, SelectingAShapeRelabelsAndEmptiesTheInputWindow) {
    const struct {
        const char* why;
        int shape;
        const char* heading;
        std::vector<std::string> captions;
    } cases[] = {
        {"five boxes",
         kTrapezium,
         "Trapezium",
         {"Height #1(H tall)", "Height #2(h short)", "Length a (H to h)", "Length b (left)",
          "Length c (right)"}},
        {"one box after five", kCube, "Cube", {"Size of Side", "-", "-", "-", "-"}},
        {"the heading differs from the entry",
         kFrustumOfCone,
         "Frustrum of a Cone",
         {"Height", "Base Diameter", "Top Diameter", "-", "-"}},
        {"the heading differs from the entry",
         kFrustumOfPyramid,
         "Frustrum of a Pyramid",
         {"Height", "Bottom Area", "Top Area", "-", "-"}},
        {"four boxes",
         kPolygon,
         "Polygon",
         {"Outside Diameter", "Inside Diameter", "# of Sides", "Side Length", "-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The window left by the previous case is filled only when it is loaded, so each selection
        // is checked for emptying boxes and the answer that it found full.
        if (IsLoaded(&TheForm<form2>())) FillEveryBox(TheForm<form2>());
        form2& f = Select(c.shape);
        EXPECT_TRUE(f.Visible());
        EXPECT_EQ(f.lblType.Caption(), c.heading);
        EXPECT_EQ(ShownCaptions(f), c.captions);
        // Each box must be visible exactly when its caption row is not "-".
        for (std::size_t row = 0; row < c.captions.size(); ++row)
            EXPECT_EQ(Boxes(f)[row]->Visible(), c.captions[row] != "-") << row;
        EXPECT_TRUE(AllEmpty(f));
    }
}

// Label5 starts with its design-time text. After the five-box trapezium and then the one-box cube,
// hidden rows 2 and 4 have empty captions, but the fifth caption is only hidden and still holds
// the trapezium's text.
TEST_F(AreaVolumeWindowsTest, HiddenCaptionsAreEmptyButTheFifthKeepsItsText) {
    form2& f = TheForm<form2>();
    EXPECT_EQ(f.Label5.Caption(), "Label5");
    Select(kTrapezium);
    Select(kCube);
    EXPECT_EQ(f.Label2.Caption(), "");
    EXPECT_EQ(f.Label4.Caption(), "");
    EXPECT_EQ(f.Label5.Caption(), "Length c (right)");
}

// Command2 is Clear All. It must empty the boxes and the answer while the heading, captions,
// visibility and list selection stay as the wedge left them.
TEST_F(AreaVolumeWindowsTest, ClearAllEmptiesTheBoxesAndKeepsTheShape) {
    form2& f = Select(kWedge);
    FillEveryBox(f);
    const std::vector<std::string> captions = ShownCaptions(f);
    const std::vector<bool> shown = ShownBoxes(f);
    f.Command2.UserClick();
    EXPECT_TRUE(AllEmpty(f));
    EXPECT_EQ(f.lblType.Caption(), "Wedge");
    EXPECT_EQ(ShownCaptions(f), captions);
    EXPECT_EQ(ShownBoxes(f), shown);
    EXPECT_EQ(TheForm<form1>().lstArea.ListIndex(), kWedge);
}

// With form1 unloaded, the click shows no message and the answer box keeps the text typed into it.
// Picking a shape again reloads the list, and Calculate then answers for the new shape.
TEST_F(AreaVolumeWindowsTest, CalculateReadsTheShapeFromTheListEveryTime) {
    form2& f = Select(kCube);
    f.Text1.UserType("2");
    UnloadForm(TheForm<form1>());
    f.txtAns.UserType("Volume= 8.0000");
    f.Command1.UserClick();
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(f.txtAns.Text(), "Volume= 8.0000");

    // Opening the list again and selecting a shape brings Calculate back.
    form2& again = Select(kSphere);
    again.Text1.UserType("2");
    again.Command1.UserClick();
    EXPECT_EQ(again.txtAns.Text(), "Area= 12.5664\r\nVolume= 4.1888");
}

// Entries that have no answer empty the answer box before the message shows; a check that keeps the
// answer leaves it standing behind the message.
TEST_F(AreaVolumeWindowsTest, RefusalsEmptyTheAnswerBeforeTheirMessage) {
    const struct {
        const char* why;
        int shape;
        std::vector<std::string> answered;
        std::vector<std::string> refused;
        const char* message;
        bool emptied;
    } kCases[] = {
        {"a box left empty",
         kCircularRing,
         {"3", "2"},
         {"3", ""},
         "Error, Please fill all data fields with values greater than zero.",
         true},
        {"an area beyond the range of numbers", kSquare, {"2"}, {"1e200"}, "Invalid Input!", true},
        {"a sector's zero radius",
         kCircularSector,
         {"1", "2", ""},
         {"1", "0", "5"},
         "Please fill data fields with values greater than zero.",
         false},
    };
    // Each case first produces a real answer, then types the refused entries over the same boxes.
    // Typing an empty text in a refused list blanks that box.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        form2& f = Select(c.shape);
        RecordAnswerWhileShown(f.txtAns);
        for (std::size_t box = 0; box < c.answered.size(); ++box) Boxes(f)[box]->UserType(c.answered[box]);
        f.Command1.UserClick();
        const std::string answer = f.txtAns.Text();
        ASSERT_FALSE(answer.empty());
        // Both logs are cleared after the first click, so only the refusal's message and the
        // answer seen while it was shown remain.
        boxes.ClearShown();
        answersWhileShown.clear();
        for (std::size_t box = 0; box < c.refused.size(); ++box) Boxes(f)[box]->UserType(c.refused[box]);
        f.Command1.UserClick();
        const std::string standing = c.emptied ? "" : answer;
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(answersWhileShown, std::vector<std::string>{standing});
        EXPECT_EQ(f.txtAns.Text(), standing);
    }
}

// The list window's note button is pressed before form2 is shown. Both buttons must show the same
// note titled Program Message, use the same picture, and leave the typed box untouched.
TEST_F(AreaVolumeWindowsTest, BothNoteButtonsShowTheHandbookNote) {
    TheForm<form1>().Command3.UserClick();
    form2& f = Select(kCube);
    f.Text1.UserType("3");
    f.Command3.UserClick();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{kNote, kNote}));
    EXPECT_EQ(boxes.Shown()[0].title, "Program Message");
    EXPECT_EQ(f.Text1.Text(), "3");
    EXPECT_EQ(TheForm<form1>().Command3.Picture(), "av_note.svg");
    EXPECT_EQ(f.Command3.Picture(), "av_note.svg");
}

}  // namespace
