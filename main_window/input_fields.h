#pragma once
// The six input fields of the main window, by index of the E group, with their
// captions as shown (without the trailing " : ").
#include <QString>

#include <array>

namespace mainwin {

// Index of a field in the E group (the order of the group, not of the screen).
enum class Field {
    GP = 0,   // total mass of the aircraft
    pl = 1,   // overhang
    pl1 = 2,  // inner span
    d = 3,    // cabane attachment to fuselage axis
    fc = 4,   // load factor
    pa = 5,   // wing mass
};
inline constexpr int kFieldCount = 6;

// The fields from top to bottom on screen.
inline constexpr std::array<Field, kFieldCount> kFieldsOnScreen{Field::GP, Field::pa, Field::pl,
                                                                Field::pl1, Field::d, Field::fc};

QString fieldCaption(Field field);

}  // namespace mainwin
