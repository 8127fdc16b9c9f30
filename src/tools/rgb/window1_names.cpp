// The names the RGB vs RGB window gives its controls where the labels beside
// them say less than they are: each side is "Space 1" or "Space 2"; the
// value and L*a*b* boxes are named by the format their row's menu shows;
// the R'G'B' boxes as the sliders above them, whose values they show, or
// by the letters over them while the sliders are hidden; the GO buttons by
// their side.
#include <QRegularExpression>

#include "app/accessibility/accessible_names.h"
#include "tools/rgb/window1.h"

namespace {

// A box of a row of three in the row's format: "L*C*h C*", "xyY Y",
// "Munsell value" (HVC), "Hex G".
QString component(const PopupMenu& format, int i) {
    const QString shown = format.currentText().simplified();
    if (shown.startsWith(QLatin1String("Hex"))) return QStringLiteral("Hex %1").arg(QStringLiteral("RGB").at(i));
    if (shown.startsWith(QLatin1String("HVC"))) {
        const char* parts[3] = {"hue", "value", "chroma"};
        return QStringLiteral("Munsell %1").arg(QLatin1String(parts[i]));
    }
    const QString word = shown.section(QLatin1Char(' '), 0, 0);
    QStringList parts;
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("\\p{L}[*']?")).globalMatch(word))
        parts << m.captured();
    return parts.size() == 3 ? word + QLatin1Char(' ') + parts[i] : QStringLiteral("%1 %2").arg(word).arg(i + 1);
}

void nameRow(const ControlArray<TextField>& boxes, int first, const PopupMenu* format) {
    for (int i = 0; i < 3; ++i)
        if (TextField* box = boxes[first + i])
            AccessibleNames::setName(box, [format, i] { return component(*format, i); });
}

}  // namespace

void Window1::nameControls() {
    using AccessibleNames::setName;
    AccessibleNames::setGroup(SpacePanel1, QStringLiteral("Space 1"));
    AccessibleNames::setGroup(SpacePanel2, QStringLiteral("Space 2"));
    setName(w2, QStringLiteral("Chromaticity diagram"));
    // A GO button shows its caption only while armed; the name stays.
    GoButtonSp1->setAccessibleName(QStringLiteral("Space 1 GO"));
    GoButtonSp2->setAccessibleName(QStringLiteral("Space 2 GO"));
    for (int s = 0; s < 2; ++s) {
        const SpaceSide sd = side(s);
        // Each R'G'B' box is named as the slider above it; while the side
        // takes L*a*b* entry the sliders hide and the letters come down
        // over the boxes, which are then named by them.
        for (int i = 0; i < 3; ++i) {
            AccessibleNames::setSameAs(sd.boxes[i], sd.sliders[i]);
            setName(sd.boxes[i], [letter = sd.labels[i + 1]] { return letter->text(); });
        }
        nameRow(s == 0 ? XYZsp1box : XYZsp2box, 0, sd.xyzList);
        nameRow(LabBox, 3 * s, sd.labList);
        setName(sd.xyzList, QStringLiteral("Values format"));
        setName(sd.labList, QStringLiteral("L*a*b* or L*u*v*"));
        setName(sd.spaceList, QStringLiteral("RGB space"));
        const ControlArray<PopupMenu>& decks = s == 0 ? D1deckList : D2deckList;
        const ControlArray<PopupMenu>& formats = s == 0 ? D1XYZlist : D2XYZlist;
        const ControlArray<PopupMenu>& labFormats = s == 0 ? D1LabList : D2LabList;
        for (int m = 0; m < 2; ++m) {
            setName(decks[m], QStringLiteral("Deck"));
            setName(formats[m], QStringLiteral("Values format"));
            setName(labFormats[m], QStringLiteral("L*a*b* or L*u*v*"));
            setName((s == 0 ? D1chipName : D2chipName)[m], QStringLiteral("Chip name"));
            nameRow(s == 0 ? D1XYZbox : D2XYZbox, 3 * m, formats[m]);
            nameRow(s == 0 ? D1LabBox : D2LabBox, 3 * m, labFormats[m]);
        }
    }
    AccessibleNames::setGroup(MouseGroup, QStringLiteral("Mouse IN"));
    setName(Sp1RadioButton, QStringLiteral("Space 1 (<=)"));
    setName(Sp2RadioButton, QStringLiteral("Space 2 (=>)"));
    setName(DeltaElistBox2, QStringLiteral("Difference formula"));
    const char* deltas[5] = {"ΔE", "ΔL*", "ΔC*", "ΔH*", "Δh"};
    for (int i = 0; i < 5; ++i) setName(DeltaBox[i], QString::fromUtf8(deltas[i]));
    for (const auto& [i, c] : LoremCan) setName(c, QStringLiteral("Text sample %1").arg(i + 1));
}
