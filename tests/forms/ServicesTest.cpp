// The headless services: recorded message boxes, the settings store and the read-only registry.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/Settings.h"
#include "tests/support/HeadlessTest.h"

namespace {

class ServicesTest : public HeadlessTest {};

TEST_F(ServicesTest, BoxesAreRecordedAndAnsweredFromTheQueue) {
    std::vector<int> heard;
    // heard collects the answer each box ended with, in the order the boxes were shown.
    boxes.OnShown([&](const forms::ShownBox& box) { heard.push_back(box.answer); });
    // Queued answers are used in order: the OK box takes none, the first Yes/No box gets No and
    // the second gets Yes.
    boxes.QueueAnswer(forms::kAnswerNo);
    boxes.QueueAnswer(forms::kAnswerYes);

    EXPECT_EQ(forms::MessageBoxes().Show("Saved.", forms::kOkExclamation, "Program Message"),
              forms::kAnswerOk);
    EXPECT_EQ(forms::MessageBoxes().Show("Clear all?", forms::kYesNoExclamation, "Clear"), forms::kAnswerNo);
    EXPECT_EQ(forms::MessageBoxes().Show("Sure?", forms::kYesNoExclamation, "Clear"), forms::kAnswerYes);

    // All three boxes are recorded; index 1 is the first Yes/No box.
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[1].title, "Clear");
    EXPECT_EQ(boxes.Shown()[1].flags, forms::kYesNoExclamation);
    EXPECT_EQ(boxes.Shown()[1].prompt, "Clear all?");
    EXPECT_EQ(heard, (std::vector<int>{forms::kAnswerOk, forms::kAnswerNo, forms::kAnswerYes}));
    // Prompts() gives the prompts of all recorded boxes in the order they were shown.
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Saved.", "Clear all?", "Sure?"}));
}

TEST_F(ServicesTest, AYesNoBoxWithoutAQueuedAnswerFailsLoudly) {
    // With the queue empty, a Yes/No box throws forms::UnansweredBoxError and is not recorded.
    EXPECT_THROW(forms::MessageBoxes().Show("Clear all?", forms::kYesNoExclamation, "Clear"),
                 forms::UnansweredBoxError);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ServicesTest, AnOkBoxTakesNoAnswerFromTheQueue) {
    boxes.QueueAnswer(forms::kAnswerYes);
    // The OK box leaves the queued Yes for the Yes/No box that follows.
    forms::MessageBoxes().Show("Saved.", forms::kOkExclamation, "Program Message");
    EXPECT_EQ(forms::MessageBoxes().Show("Sure?", forms::kYesNoExclamation, "Clear"), forms::kAnswerYes);
}

TEST_F(ServicesTest, ReadSettingGivesTheDefaultOnlyWhenTheKeyIsAbsent) {
    struct Case {
        const char* why;
        std::optional<std::string> stored;
        const char* read;
    };
    const Case kCases[] = {
        {"absent key", std::nullopt, "4"},
        {"stored value", "2", "2"},
        {"a stored empty text is a value", "", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // Each case gets its own empty store, so a value written in one case cannot reach the
        // next; the fixture's store is put back at the end of the case.
        forms::MemorySettings store;
        forms::InstallSettings(&store);
        if (c.stored) {
            ASSERT_TRUE(WriteSetting("Velk", "Reg", "DecPlace", *c.stored));
        }
        // The default "4" comes back only when no value is stored; a stored empty text is returned
        // as it is.
        EXPECT_EQ(ReadSetting("Velk", "Reg", "DecPlace", "4"), c.read);
        forms::InstallSettings(&settings);
    }
}

TEST_F(ServicesTest, SettingsAreKeptApartByApplicationSectionAndKey) {
    // A value is found only when application, section and key all match; swapping section and key
    // is not enough.
    WriteSetting("Velk", "Xpos", "Xpos", "1200");
    EXPECT_EQ(ReadSetting("Velk", "Ypos", "Xpos", "absent"), "absent");
    EXPECT_EQ(ReadSetting("Velk", "Xpos", "Ypos", "absent"), "absent");
    EXPECT_EQ(ReadSetting("Other", "Xpos", "Xpos", "absent"), "absent");
    EXPECT_EQ(ReadSetting("Velk", "Xpos", "Xpos", "absent"), "1200");
}

TEST_F(ServicesTest, AFailedWriteIsReportedAndKeepsTheOldValue) {
    ASSERT_TRUE(WriteSetting("Velk", "Reg", "DecPlace", "3"));
    // Once writes fail, WriteSetting returns false and the stored "3" is still read back.
    settings.FailWrites(true);
    EXPECT_FALSE(WriteSetting("Velk", "Reg", "DecPlace", "5"));
    EXPECT_EQ(ReadSetting("Velk", "Reg", "DecPlace", "4"), "3");
}

TEST_F(ServicesTest, TheRegistryAnswersOnlyTheValuesItHolds) {
    const char* kKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
    forms::Registry& registry = forms::TheRegistry();
    // The registry holds no key until a value is set under it, and Clear removes the key again.
    EXPECT_FALSE(registry.KeyExists(forms::kLocalMachine, kKey));
    registry.SetValue(forms::kLocalMachine, kKey, "PATH", "/usr/bin/hardinfo");

    EXPECT_TRUE(registry.KeyExists(forms::kLocalMachine, kKey));
    EXPECT_EQ(registry.ReadValue(forms::kLocalMachine, kKey, "PATH"), "/usr/bin/hardinfo");
    EXPECT_EQ(registry.ReadValue(forms::kLocalMachine, kKey, "Path2"), std::nullopt);
    // The same key path under a different root gives no value.
    EXPECT_EQ(registry.ReadValue("HKEY_CURRENT_USER", kKey, "PATH"), std::nullopt);
    registry.Clear();
    EXPECT_FALSE(registry.KeyExists(forms::kLocalMachine, kKey));
}

}  // namespace
