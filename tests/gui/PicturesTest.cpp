// Every picture a window names when it loads is built into the program: a misspelt name would show
// the missing-picture mark instead of the diagram.

#include <gtest/gtest.h>

#include <QFile>
#include <string>
#include <vector>

#include "forms/Headless.h"
#include "forms/Runtime.h"

namespace {

bool IsBuiltIn(const std::string& picture) {
    return QFile::exists(QStringLiteral(":/pictures/") + QString::fromStdString(picture));
}

// The built-in pictures a window names: its icon and those of its images and buttons. Files the user's
// folder holds are named by a full path and are not built in.
std::vector<std::string> PicturesOf(const forms::Form& form) {
    std::vector<std::string> pictures{form.Icon()};
    for (const forms::Control* control : form.Controls()) {
        if (const auto* image = dynamic_cast<const forms::Image*>(control))
            pictures.push_back(image->Picture());
        if (const auto* button = dynamic_cast<const forms::CommandButton*>(control))
            pictures.push_back(button->Picture());
    }
    std::erase_if(pictures, [](const std::string& picture) { return picture.empty() || picture[0] == '/'; });
    return pictures;
}

TEST(PicturesTest, EveryWindowNamesOnlyBuiltInPictures) {
    for (const std::string& name : forms::RegisteredFormClasses()) {
        SCOPED_TRACE(name);
        forms::HeadlessServices services;
        forms::Form* form = forms::FormByName(name);
        ASSERT_NE(form, nullptr);
        for (const std::string& picture : PicturesOf(*form)) EXPECT_TRUE(IsBuiltIn(picture)) << picture;
    }
}

}  // namespace
