#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <optional>
#include <sstream>
#include <string>

#include "common/AngleText.h"
#include "common/NumberText.h"

namespace {

// A desktop whose regional settings write 1,5 for one and a half.
class CommaDecimalPoint : public std::numpunct<char> {
  protected:
    char do_decimal_point() const override { return ','; }
};

// Every number text is read and written with "." even when the user's locale uses a comma. The C
// locale is switched too where the machine has a comma locale installed.
class CommaLocaleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedCLocale_ = std::setlocale(LC_ALL, nullptr);
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) break;
        }
        savedLocale_ = std::locale::global(std::locale(std::locale::classic(), new CommaDecimalPoint));
    }
    void TearDown() override {
        std::locale::global(savedLocale_);
        std::setlocale(LC_ALL, savedCLocale_.c_str());
    }

  private:
    std::string savedCLocale_;
    std::locale savedLocale_;
};

TEST_F(CommaLocaleTest, TheLocaleReallyWritesAComma) {
    std::ostringstream out;
    out << 1.5;
    EXPECT_EQ(out.str(), "1,5");
}

TEST_F(CommaLocaleTest, NumberTextsKeepThePoint) {
    EXPECT_EQ(ParseLeadingNumber("1.5"), 1.5);
    EXPECT_EQ(ParseLeadingNumber("1,5"), 1);
    EXPECT_EQ(NumberToText(12.5125), " 12.5125");
    EXPECT_EQ(NumberToText(1.25e-7), " .000000125");
    EXPECT_EQ(NumberToText(1234567890123456), " 1.23456789012346E+15");
    EXPECT_EQ(NumberToText(std::string("2.50")), std::optional<std::string>(" 2.5"));
    EXPECT_EQ(NumberToText(std::string("2,50")), std::nullopt);
    EXPECT_EQ(NumberToPlainText(-0.5), "-0.5");
    EXPECT_EQ(TextToInteger("4.5"), std::optional<std::int16_t>(4));
    EXPECT_EQ(IntegerToText(-32768), "-32768");
    EXPECT_EQ(FormatByPattern(1234.5, "########.00"), "1234.50");
    EXPECT_EQ(FormatByPattern(1.0 / 3, "####0.0######"), "0.3333333");
}

TEST_F(CommaLocaleTest, AngleTextsKeepThePoint) {
    EXPECT_EQ(DMStoDD("22.0322"), " 22.056111");
    EXPECT_EQ(DDtoDMS(" 36.869898"), "36\xB0  52'  12\"");
}

}  // namespace
