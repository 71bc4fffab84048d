/*
 * Holds the conversion table and the lookups the conversions window uses. The table is built once
 * as a static list of unit types, each holding labelled conversions whose formula is a plain
 * function pointer. Positions in this list are the indexes of the window's unit-type and
 * conversion lists. ConversionRefusal screens the typed value and unit-type index, and
 * ConvertUnits finds the formula by those indexes, applies it and labels the result with the
 * item's text after its arrow.
 */
#include "gauging/shopdata/UnitConversions.h"

#include <cmath>

#include "common/Messages.h"
#include "common/NumberText.h"

namespace {

// The refusal for a value IsNumericInput rejects or that reads beyond the double range.
const std::string kInvalidInput = "Error, Invalid input";
const std::string kSelectUnitType = "Error, Please select unit type.";

// Each factor makes its own function, so Times<2.54> converts to the plain function pointer a
// Conversion holds, as do the capture-free lambdas; a double template parameter needs C++20.
template <double factor>
double Times(double x) {
    return x * factor;
}

// One row of a unit type's list: the label the list box shows and the formula applied to the typed
// value.
struct Conversion {
    const char* item;
    double (*formula)(double x);
};

struct UnitType {
    const char* name;
    // This order is the list order and the index ConvertUnits takes, so inserting a row shifts the
    // index of every row after it.
    std::vector<Conversion> conversions;
};

// The characters \xB2 and \xB3 are the squared and cubed signs of Windows-1252.
const std::vector<UnitType>& Table() {
    // Built on the first call and kept for the program's life. Most rows are a single factor; the
    // rows with an offset or a division are lambdas. For example, fahrenheit to celsius turns 212
    // into (212 − 32) × 5/9 = 100, and reaumur to celsius turns 80 into 100. Centimeters to yards
    // goes to feet with 0.03281 and then divides by 3, so 91.44 gives 30.48 × 0.03281 ≈ 1.00005.
    // Acres to square miles divides 640 acres down to 1.
    static const std::vector<UnitType> table = {
        {"Length",
         {{"in->cm", Times<2.54>},
          {"cm->in", Times<0.3937>},
          {"microinch->micron", Times<0.0254>},
          {"micron->microinch", Times<39.370079>},
          {"in->mm", Times<25.4>},
          {"mm->in", Times<0.03937>},
          {"feet->meters", Times<0.3048006>},
          {"meters->feet", Times<3.2808333>},
          {"yards->centimeters", Times<91.44>},
          {"centimeters->yards", [](double x) { return (x / 3) * 0.03281; }},
          {"kilometers->miles", Times<0.6214>},
          {"miles->kilometers", Times<1.609>}}},
        {"Force",
         {{"pounds->kilograms", Times<0.4535923>},
          {"kilograms->pounds", Times<2.2046226>},
          {"ton[short]->ton[metric]", Times<0.9071847>},
          {"ton[metric]->ton[short]", Times<1.1023113>},
          {"foot lbs->newton m", Times<1.3558179>},
          {"newton m->foot lbs", Times<0.7375622>}}},
        {"Angle",
         {{"degrees->radians", Times<0.0174533>},
          {"radians->degrees", Times<57.29578>},
          {"quadrants->degrees", Times<90.0>},
          {"degrees->quadrants", Times<0.01111>},
          {"radians->quadrants", Times<0.6366>},
          {"quadrants->radians", Times<1.571>},
          {"grades->degrees", Times<0.9>},
          {"degrees->grades", Times<1.1111111>},
          {"revolutions->degrees", Times<360.0>},
          {"degrees->revolutions", Times<0.00277777>},
          {"radians->grades", Times<63.661977>},
          {"grades->radians", Times<0.015708>}}},
        {"Power", {{"horsepower->kilowatt", Times<0.7457>}, {"kilowatt->horsepower", Times<1.3410221>}}},
        {"Speed",
         {{"in/min->mm/min", Times<25.4>},
          {"mm/min->in/min", Times<0.03937>},
          {"ft/min->m/min", Times<0.3048>},
          {"m/min->ft/min", Times<3.2808399>},
          {"ft/sec->cm/sec", Times<30.48>},
          {"cm/sec->ft/sec", Times<0.03281>},
          {"ft/sec->km/hour", Times<1.097>},
          {"km/hour->ft/sec", Times<0.9113>},
          {"ft/sec->m/min", Times<18.29>},
          {"m/min->ft/sec", Times<0.05468>},
          {"mph->km/hour", Times<1.609>},
          {"km/hour->mph", Times<0.6214>}}},
        {"Volume",
         {{"oz->ml", Times<29.57353>},
          {"ml->oz", Times<0.033814>},
          {"quart->liter", Times<0.946353>},
          {"liter->quart", Times<1.0566882>},
          {"in\xB3->liters", Times<0.0163871>},
          {"liters->in\xB3", Times<61.023744>},
          {"gallons->liters", Times<3.785306>},
          {"liters->gallons", Times<0.2641721>},
          {"ft\xB3 liquid->gallons", Times<7.48052>},
          {"gallons->ft\xB3 liquid", Times<0.1336806>},
          {"m\xB3 liquid->gallons", Times<264.17205>},
          {"gallons->m\xB3 liquid", Times<0.0037854>},
          {"cm\xB3->in\xB3", Times<0.0610237>},
          {"in\xB3->cm\xB3", Times<16.387064>},
          {"hogshead->hl", Times<2.3848094>},
          {"hl->hogshead", Times<0.4193207>}}},
        {"Temperature",
         {{"fahrenheit->celsius", [](double x) { return (x - 32) * (5.0 / 9.0); }},
          {"celsius->fahrenheit", [](double x) { return x * 9 / 5 + 32; }},
          {"celsius->kelvin", [](double x) { return x + 273.15; }},
          {"kelvin->celsius", [](double x) { return x - 273.15; }},
          {"fahrenheit->rankine", [](double x) { return x + 459.67; }},
          {"rankine->fahrenheit", [](double x) { return x - 459.67; }},
          {"fahrenheit->kelvin", [](double x) { return (x - 32) / 1.8 + 273.15; }},
          {"kelvin->fahrenheit", [](double x) { return (x - 273.15) * 1.8 + 32; }},
          {"celsius->rankine", [](double x) { return x * 1.8 + 491.67; }},
          {"rankine->celsius", [](double x) { return (x - 491.67) / 1.8; }},
          {"reaumur->celsius", Times<1.25>},
          {"celsius->reaumur", [](double x) { return x / 1.25; }},
          {"fahrenheit->reaumur", [](double x) { return (x - 32) / 2.25; }},
          {"reaumur->fahrenheit", [](double x) { return x * 2.25 + 32; }},
          {"rankine->reaumur", [](double x) { return (x - 491.67) / 2.25; }},
          {"reaumur->rankine", [](double x) { return x * 2.25 + 491.67; }},
          {"kelvin->reaumur", [](double x) { return (x - 273.15) / 1.25; }},
          {"reaumur->kelvin", [](double x) { return x * 1.25 + 273.15; }}}},
        {"Pressure",
         {{"lbs/in\xB2->bar", Times<0.06895>},
          {"bar->lbs/in\xB2", Times<14.503774>},
          {"N/mm\xB2->lbs/in\xB2", Times<145.03774>},
          {"lbs/in\xB2->N/mm\xB2", Times<0.006895>},
          {"lbs/in\xB2->kgs/m\xB2", Times<703.06958>},
          {"kgs/m\xB2->lbs/in\xB2", Times<0.001422>},
          {"lbs/in\xB2->kgs/cm\xB2", Times<0.0703069>},
          {"kgs/cm\xB2->lbs/in\xB2", Times<14.223343>},
          {"lbs/in\xB2->kPa", Times<6.8947573>},
          {"kPa->lbs/in\xB2", Times<0.14503774>},
          {"kPa->bar", Times<0.01>},
          {"bar->kPa", Times<100.0>},
          {"dabar or MPa->lbs/in\xB2", Times<145.03774>},
          {"lbs/in\xB2->dabar or MPa", Times<0.00689476>},
          {"bar->MPa", Times<0.1>},
          {"MPa->bar", Times<10.0>}}},
        {"Area",
         {{"in\xB2->mm\xB2", Times<645.2>},
          {"mm\xB2->in\xB2", Times<0.00155>},
          {"in\xB2->cm\xB2", Times<6.452>},
          {"cm\xB2->in\xB2", Times<0.155>},
          {"feet\xB2->cm\xB2", Times<929.0>},
          {"cm\xB2->ft\xB2", Times<0.001076>},
          {"ft\xB2->m\xB2", Times<0.0929>},
          {"m\xB2->ft\xB2", Times<10.76>},
          {"yd\xB2->m\xB2", Times<0.8361>},
          {"m\xB2->yd\xB2", Times<1.196>},
          {"mi\xB2->km\xB2", Times<2.59>},
          {"km\xB2->mi\xB2", Times<0.3861>},
          {"acres->hectares", Times<0.4046856>},
          {"hectares->acres", Times<2.4710538>},
          {"acres->mi\xB2", [](double x) { return x / 640; }},
          {"mi\xB2->acres", Times<640.0>},
          {"ft\xB2->acres", Times<0.000023>},
          {"acres->ft\xB2", Times<43560.0>}}},
        {"Mass",
         {{"pounds->kilograms", Times<0.4535924>},
          {"kilograms->pounds", Times<2.2046226>},
          {"pounds->grams", Times<453.5924>},
          {"grams->pounds", Times<0.002205>},
          {"ounces->grams", Times<28.349523>},
          {"grams->ounces", Times<0.035274>},
          {"ounces->kilograms", Times<0.0283495>},
          {"kilograms->ounces", Times<35.273962>},
          {"ounces->pounds", Times<0.0625>},
          {"pounds->ounces", Times<16.0>},
          {"grain->centigram", Times<6.479891>},
          {"centigram->grain", Times<0.1543236>}}},
    };
    return table;
}

// Negative indexes, including -1 for no selection, and indexes past the end give nullptr.
const UnitType* FindUnitType(int unitType) {
    const std::vector<UnitType>& table = Table();
    if (unitType < 0 || unitType >= static_cast<int>(table.size())) return nullptr;
    return &table[static_cast<std::size_t>(unitType)];
}

// A value of only digits reads as 0 when it lies beyond the range of a double; one that starts with a
// whole part other than 0 cannot be 0.
bool BeyondDoubleRange(const std::string& valueText) {
    // With no '.', find gives npos and substr keeps the whole text. "0.000" reads as 0, but its
    // whole part "0" holds no digit 1-9, so it is not beyond range.
    const std::string whole = valueText.substr(0, valueText.find('.'));
    return ParseLeadingNumber(valueText) == 0 && whole.find_first_of("123456789") != std::string::npos;
}

std::string TargetUnit(const std::string& itemText) {
    // "in->cm" gives "cm"; an item with no '>' is returned whole.
    const std::size_t arrow = itemText.find('>');
    return arrow == std::string::npos ? itemText : itemText.substr(arrow + 1);
}

}  // namespace

std::vector<std::string> UnitTypeNames() {
    std::vector<std::string> names;
    // Table order is the unit-type list's order, so a list index is a table index.
    for (const UnitType& type : Table()) names.emplace_back(type.name);
    return names;
}

std::vector<std::string> ConversionItems(int unitType) {
    std::vector<std::string> items;
    // An index outside the table yields no items, and popUnitType_Click then leaves its list as it
    // was.
    if (const UnitType* type = FindUnitType(unitType))
        for (const Conversion& conversion : type->conversions) items.emplace_back(conversion.item);
    return items;
}

std::string ConversionRefusal(const std::string& valueText, int unitType) {
    // Only a return of exactly 1 from IsNumericInput passes; the value is checked before the unit
    // type, so a bad value is reported even with no type selected.
    if (IsNumericInput(valueText) != 1 || BeyondDoubleRange(valueText)) return kInvalidInput;
    // Only -1 is refused; any other index outside the table passes, and ConvertUnits then works
    // out 0.
    if (unitType == -1) return kSelectUnitType;
    return "";
}

std::optional<std::string> ConvertUnits(const std::string& valueText, int unitType, int conversion,
                                        const std::string& itemText) {
    const double x = ParseLeadingNumber(valueText);
    // Stays 0 when either index falls outside the table, so the answer is the target label
    // followed by 0.
    double result = 0;
    const UnitType* type = FindUnitType(unitType);
    if (type != nullptr && conversion >= 0 && conversion < static_cast<int>(type->conversions.size()))
        result = type->conversions[static_cast<std::size_t>(conversion)].formula(x);
    // A finite input can still overflow: 1e308 through in->cm times 2.54 gives infinity.
    if (!std::isfinite(result)) return std::nullopt;
    // The label comes from the itemText passed in, not from the row chosen by index, so the two
    // must name the same row.
    return TargetUnit(itemText) + "= " + RoundedText(result, 4);
}
