#pragma once
// The conversion table: ten unit types, each an ordered list of conversions from one unit to another,
// every one a fixed handbook factor or formula. A conversion is found by its position in the table,
// never by its text; the text only labels the answer.

#include <optional>
#include <string>
#include <vector>

// "Length", "Force", ... "Mass", in list order.
std::vector<std::string> UnitTypeNames();

// The conversions of the unit type as the list shows them ("in->cm"); none for an index outside the table.
std::vector<std::string> ConversionItems(int unitType);

// The message that refuses the typed value or the missing unit type, or the empty text when the
// conversion can run.
std::string ConversionRefusal(const std::string& valueText, int unitType);

// The target unit of the item (its text after the first ">"), "= " and the converted value rounded to
// 4 places: "cm=  2.54". A conversion outside the table converts to 0. Nullopt when the result
// overflows.
std::optional<std::string> ConvertUnits(const std::string& valueText, int unitType, int conversion,
                                        const std::string& itemText);
