#include "main_window/input_fields.h"

namespace mainwin {

QString fieldCaption(Field field)
{
    switch (field) {
    case Field::GP: return QStringLiteral("Masse totale de l'avion en ordre de vol (kg)");
    case Field::pa: return QStringLiteral("Masse de l'aile faisant l'objet du calcul (kg)");
    case Field::pl: return QStringLiteral("Distance entre centre d'arrondi et attache de hauban (m)");
    case Field::pl1: return QStringLiteral("Distance entre attache de hauban et attache de cabane (m)");
    case Field::d: return QStringLiteral("Distance entre attache de cabane et axe du fuselage (m)");
    case Field::fc: return QStringLiteral("Facteur de charge demandé à la rupture");
    }
    return {};
}

}  // namespace mainwin
