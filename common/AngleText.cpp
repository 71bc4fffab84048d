#include "common/AngleText.h"

#include <cmath>

#include "common/NumberText.h"

namespace {

const std::string kDegreeSign = CharFromCode(176);
const std::string kSecondsSign = CharFromCode(34);

// The first character that is not a blank, tab or line feed: the one that carries the sign.
char FirstSignificantChar(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\n");
    return first == std::string::npos ? '\0' : text[first];
}

bool HasExponent(const std::string& text) {
    return text.find_first_of("Ee") != std::string::npos;
}

// No "." or one at the very end: the text is whole degrees.
bool HasNoFraction(const std::string& text) {
    return FindText(1, text, ".") == 0 || RightText(text, 1) == ".";
}

// The text the conversions work on, and whether it is whole degrees.
struct AngleDigits {
    std::string text;
    bool wholeDegrees;
};

// A text that is one number in exponent form ("1.5e2") is converted as the value it stands for,
// written out (" 150"), and beyond the double range as 0, as every box reads it; any other text,
// letters and all, as typed. A value still in exponent form once written out is whole degrees: its
// fraction of a degree lies below its last digit.
AngleDigits ReadAngleDigits(const std::string& typed) {
    if (HasExponent(typed) && HoldsOneNumber(typed)) {
        const std::string written = NumberToText(ParseLeadingNumber(typed));
        return {written, HasExponent(written) || HasNoFraction(written)};
    }
    return {typed, HasNoFraction(typed)};
}

std::string WithoutTrailingBlanks(const std::string& text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? "" : text.substr(0, last + 1);
}

}  // namespace

std::string DMStoDD(const std::string& text) {
    // Trailing blanks would stand in for the digit that pads "12.3" to 30 minutes.
    const AngleDigits angle = ReadAngleDigits(WithoutTrailingBlanks(text));
    std::string t = angle.text;
    double value = 0;
    if (angle.wholeDegrees) {
        value = ParseLeadingNumber(t);
    } else {
        const int point = FindText(1, t, ".");
        // One or three digits after the point: the last one stands for tens of minutes or seconds.
        const int afterPoint = TextLength(TrimText(MidText(t, point)));
        if (afterPoint == 2 || afterPoint == 4) t += "0";
        const double minutes = ParseLeadingNumber(MidText(t, point + 1, 2));
        const double seconds = ParseLeadingNumber(MidText(t, point + 3, 2));
        const double degrees = ParseLeadingNumber(LeftText(t, point));
        // The minutes and seconds of a negative angle lie on its negative side.
        if (FirstSignificantChar(t) == '-') {
            value = degrees - minutes / 60 - seconds / 3600;
        } else {
            value = degrees + minutes / 60 + seconds / 3600;
        }
    }
    return NumberToText(RoundHalfEven(value, 6));
}

bool IsWritableAsDMS(double degrees) {
    return std::fabs(degrees) < 1E15;
}

std::string DDtoDMS(const std::string& typed) {
    const AngleDigits angle = ReadAngleDigits(typed);
    const std::string& text = angle.text;
    std::string degrees;
    double minutes = 0;
    double seconds = 0;
    if (angle.wholeDegrees) {
        degrees = RightText(text, 1) == "." ? LeftText(text, TextLength(text) - 1) : text;
    } else {
        const int point = FindText(1, text, ".");
        degrees = TrimText(LeftText(text, point - 1));
        if (degrees.empty()) degrees = "0";
        if (degrees == "-") degrees = "-0";  // -.5 lies between -1 and 0
        minutes = ParseLeadingNumber("." + MidText(text, point + 1)) * 60;
        // An exponent among the digits after the point can take the minutes, or the seconds read from
        // them, beyond the double range: they have no digits, and the angle no display form.
        if (!std::isfinite(minutes)) return "";
        // The whole minutes and their fraction are read back from the minutes as written.
        const std::string written = NumberToText(minutes);
        const int minutesPoint = FindText(1, written, ".");
        if (minutesPoint != 0) {
            seconds = ParseLeadingNumber(MidText(written, minutesPoint)) * 60;
            minutes = ParseLeadingNumber(LeftText(written, minutesPoint - 1));
        }
        // Seconds that round to 60 stay 60: nothing is carried into the minutes.
        seconds = RoundHalfEven(seconds, 0);
        if (!std::isfinite(seconds)) return "";
    }
    return degrees + kDegreeSign + " " + NumberToText(minutes) + "'" + " " + NumberToText(seconds) +
           kSecondsSign;
}
