#include "colour/colour_difference.h"

#include "colour/difference_parts.h"
#include "state/GlobalVariables.h"

namespace GlobalVariables {

namespace {

Colour::ReferenceColour reference() { return Colour::referenceColour(GUImode, RefSampleMode); }

}  // namespace

double CIELAB() { return Colour::cie76Parts(DLxx[0], DLxx[1], 1).DE; }

double CIE94(Integer kL, Integer kC) {
    return Colour::cie94Parts(DLxx[0], DLxx[1], static_cast<double>(kL), static_cast<double>(kC), reference(), 1).DE;
}

double CMC(Integer l) { return Colour::cmcParts(DLxx[0], DLxx[1], static_cast<double>(l), 1, reference(), 1).DE; }

double CIEDE2000() { return Colour::ciede2000Primed(Colour::ciede2000Terms(DLxx[0], DLxx[1], 1)).DE; }

}  // namespace GlobalVariables
