#include "dialogs/space_data.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <cmath>
#include <iterator>

#include "app/widgets/copy_menu.h"
#include "app/accessibility/accessible_names.h"
#include "app/widgets/layout_fonts.h"
#include "dialogs/table_choices.h"
#include "state/GlobalVariables.h"

namespace ReferenceTables {

namespace GV = GlobalVariables;

namespace {

// The multi-line value area: read-only, selectable, centred, and without a
// selection once it has lost the focus.
class SimpleGammaArea : public QTextEdit {
public:
    explicit SimpleGammaArea(QWidget* parent) : QTextEdit(parent) {
        setReadOnly(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setFocusPolicy(Qt::StrongFocus);
        setTabChangesFocus(true);
        setAcceptRichText(false);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setLineWrapMode(QTextEdit::NoWrap);
        connect(this, &QTextEdit::textChanged, this, [this] { centre(); });
    }
    void setBackground(QColor colour) {
        QPalette p = palette();
        p.setColor(QPalette::Base, colour);
        p.setColor(QPalette::Text, Qt::black);
        setPalette(p);
    }

protected:
    void focusOutEvent(QFocusEvent* event) override {
        QTextCursor c = textCursor();
        c.setPosition(c.selectionStart());
        setTextCursor(c);
        QTextEdit::focusOutEvent(event);
    }

private:
    // Every new text stays centred, line by line.
    void centre() {
        const QSignalBlocker quiet(this);
        QTextCursor c(document());
        c.select(QTextCursor::Document);
        QTextBlockFormat f;
        f.setAlignment(Qt::AlignHCenter);
        c.mergeBlockFormat(f);
    }
};

}  // namespace

QPointer<SpaceData>& SpaceData::current() {
    static QPointer<SpaceData> d;
    return d;
}

SpaceData* SpaceData::existing() { return current().data(); }

SpaceData& SpaceData::instance() {
    if (!current()) current() = new SpaceData();
    return *current();
}

int SpaceData::showModal() { return instance().exec(); }

SpaceData::SpaceData() : ReferenceDialog(QStringLiteral("Space data"), QSize(450, 250), QPoint(120, 120)) {
    setObjectName(QStringLiteral("SpaceData"));
    createControls();
    spaceSel_Open();
    Event_Open();
}

void SpaceData::createControls() {
    addOK(QRect(190, 220, 70, 20));
    spaceSel = new PopupMenu(this);
    spaceSel->setGeometry(100, 12, 250, 20);
    spaceSel->setFont(LayoutFonts::smallSystem());
    connect(spaceSel, &PopupMenu::Change, this, [this] { spaceSel_Change(); });
    showOnUndo([this] { spaceSel_Change(); });
    StaticText1[0] = addLabel(this, QRect(29, 47, 66, 20), QStringLiteral("Illuminant:"), Qt::AlignRight);
    illuminID[0] = addCell(this, QRect(100, 47, 55, 20));
    illuminID[1] = addCell(this, QRect(160, 47, 250, 20));
    auto group = [this](int left, const char* title) {
        auto* g = new QGroupBox(QString::fromLatin1(title), this);
        g->setGeometry(left, 75, 149, 145);
        g->setFont(LayoutFonts::smallSystem());
        return g;
    };
    PrimariesGroup = group(15, "Primaries");
    for (int i = 0; i < 6; ++i) primary[i] = addCell(PrimariesGroup, QRect(i < 3 ? 44 : 102, 118 + 33 * (i % 3), 52, 20));
    StaticText1[6] = addLabel(PrimariesGroup, QRect(118, 96, 18, 18), QStringLiteral("y"), Qt::AlignHCenter);
    StaticText1[5] = addLabel(PrimariesGroup, QRect(61, 96, 18, 18), QStringLiteral("x"), Qt::AlignHCenter);
    StaticText1[3] = addLabel(PrimariesGroup, QRect(20, 151, 20, 20), QStringLiteral("G"), Qt::AlignHCenter);
    StaticText1[4] = addLabel(PrimariesGroup, QRect(20, 184, 20, 20), QStringLiteral("B"), Qt::AlignHCenter);
    StaticText1[2] = addLabel(PrimariesGroup, QRect(20, 118, 20, 20), QStringLiteral("R"), Qt::AlignHCenter);
    gammaGroup = group(286, "Detailed gamma");
    const char* const curve[] = {"offset:", "gamma:", "transition:", "slope:"};
    for (int i = 0; i < 4; ++i)
        StaticText1[7 + i] = addLabel(gammaGroup, QRect(293, 100 + 30 * i, i == 2 ? 54 : 50, 20), QString::fromLatin1(curve[i]),
                                      Qt::AlignLeft);
    for (int i = 0; i < 4; ++i) gammaInfo[i] = addCell(gammaGroup, QRect(352, 100 + 30 * i, 75, 20));
    auto* area = new SimpleGammaArea(this);
    area->setGeometry(179, 144, 92, 50);
    area->setFont(LayoutFonts::smallSystem());
    area->setBackground(QColor(0xC0, 0xC0, 0xC0));
    simpleGamma = area;
    StaticText1[1] = addLabel(this, QRect(179, 122, 92, 20), QStringLiteral("simple gamma"), Qt::AlignHCenter);
    AccessibleNames::setName(spaceSel, QStringLiteral("Space"));
    AccessibleNames::setName(illuminID[1], QStringLiteral("Illuminant description"));
    QWidget* order[] = {OK,         spaceSel,   illuminID[0], illuminID[1], primary[0],   primary[1],   primary[2],
                        primary[3], primary[4], primary[5],   gammaInfo[0], gammaInfo[1], gammaInfo[2], gammaInfo[3],
                        simpleGamma};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void SpaceData::Event_Open() {
    ReferenceDialog::Event_Open();
    static_cast<SimpleGammaArea*>(simpleGamma)->setBackground(QColor::fromRgb(kCellBackground));
}

void SpaceData::spaceSel_Open() {
    for (const QString& row : spaceRows()) spaceSel->AddRow(row);
    spaceSel->setListIndex(openingSpaceRow());
}

void SpaceData::spaceSel_Change() {
    const int s = spaceSel->ListIndex();
    if (s < 0 || s >= GV::kSpaceRows) return;
    GV::spaceID = s;
    GV::illuminantID = GV::spaceIlluminant[s];
    const int w = GV::illuminantID;
    const bool known = w >= 0 && w < GV::kIlluminantRows;
    for (int k = 0; k < 2; ++k) illuminID[k]->writeText(known ? QString::fromStdString(GV::illuminantIDStr[w][k]) : QString());
    // Signed, so that a negative chromaticity (ACES AP0 blue y) is not shown positive.
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 2; ++k) primary[c + 3 * k]->writeText(masked(double(GV::primaries[s][c][k]), "-#.0000"));
    for (int j = 0; j < 4; ++j) gammaInfo[j]->writeText(masked(GV::gamma[s][j], "-#.000000"));
    const double g = GV::gamma[s][4];
    const QString reciprocal = g != 0 && std::isfinite(1 / g) ? masked(1 / g, "#.000000") : kNotAvailable;
    simpleGamma->setPlainText(masked(g, "#.0000000") + CopyMenu::lineEnding() + QStringLiteral("or") +
                              CopyMenu::lineEnding() + QStringLiteral("1 / ") + reciprocal);
}

QString SpaceData::simpleGammaText() const { return simpleGamma->toPlainText(); }

}  // namespace ReferenceTables
