// The preferences window's frame and controls, in focus order per container.
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "app/accessibility/accessible_names.h"
#include "app/widgets/layout_fonts.h"
#include "dialogs/options/options.h"

namespace {

using ReferenceTables::ReferenceDialog;

QRect at(QWidget* parent, int left, int top, int width, int height) {
    QRect r(left, top, width, height);
    if (parent == nullptr || parent->isWindow()) return r;
    return r.translated(-parent->mapTo(parent->window(), QPoint(0, 0)));
}

QPushButton* pushButton(QWidget* parent, const QString& caption, QRect r, bool systemFont) {
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(r);
    b->setFont(systemFont ? LayoutFonts::system() : LayoutFonts::smallSystem());
    b->setAutoDefault(false);
    return b;
}

CheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, QRect r, bool ticked) {
    auto* c = new CheckBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setText(caption);
    c->setGeometry(r);
    c->setFont(LayoutFonts::smallSystem());
    c->setValue(ticked);
    return c;
}

QGroupBox* groupBox(QWidget* parent, const char* name, const QString& caption, QRect r) {
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setGeometry(r);
    g->setFont(LayoutFonts::smallSystem());
    return g;
}

RadioButton* radio(QGroupBox* box, const QString& caption, QRect r, bool selected) {
    auto* b = new RadioButton(box);
    b->setText(caption);
    b->setGeometry(r);
    b->setFont(LayoutFonts::smallSystem());
    if (selected) b->setValue(true);
    return b;
}

PopupMenu* popup(QGroupBox* box, const char* name, QRect r) {
    auto* p = new PopupMenu(box);
    p->setObjectName(QString::fromLatin1(name));
    p->setGeometry(r);
    p->setFont(LayoutFonts::smallSystem());
    return p;
}

// The explanatory notes: Tahoma 9 points (Liberation Sans where it is
// missing), in pixels like the rest of the layout; centred, wrapping.
QLabel* note(QWidget* parent, const char* name, const QString& text, QRect r) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(r);
    QFont f;
    f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(10);
    l->setFont(f);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(true);
    return l;
}

}  // namespace

void Options::createControls() {
    // Window level: OK, Default-All, the tab panel.
    addOK(QRect(269, 497, 69, 20));
    disconnect(OK, &QPushButton::clicked, nullptr, nullptr);
    auto* all = DefaultOption.add(0, pushButton(this, QStringLiteral("Default-All"), QRect(44, 497, 94, 20), true));
    all->setObjectName(QStringLiteral("DefaultOption0"));
    OptionsTab = new OptionsTabPanel(
        {QStringLiteral("Color"), QStringLiteral("Math"), QStringLiteral("Instrument"), QStringLiteral("RGB vs RGB")},
        this);
    OptionsTab->setGeometry(17, 14, 361, 474);
    OptionsTab->setFont(LayoutFonts::smallSystem());
    OptionsTab->arrange();
    createColorTab(OptionsTab->page(0));
    createMathTab(OptionsTab->page(1));
    createInstrumentTab(OptionsTab->page(2));
    createRgbTab(OptionsTab->page(3));
    // The watch: off until the window opens.
    ProfileCheckTimer.setInterval(200);
    ProfileCheckTimer.setSingleShot(false);
}

void Options::createColorTab(QWidget* page) {
    ProfileListBox = new ListBox(3, page);
    ProfileListBox->setObjectName(QStringLiteral("ProfileListBox"));
    ProfileListBox->setGeometry(at(page, 39, 168, 316, 85));
    ProfileListBox->setFont(LayoutFonts::smallSystem());
    ProfileListBox->setHasHeading(true);
    const char* const heads[] = {"#", "Profile name", "File path"};
    const int widths[] = {20, 220, 500};
    for (int c = 0; c < 3; ++c) {
        ProfileListBox->setHeading(c, QString::fromLatin1(heads[c]));
        ProfileListBox->setColumnWidthPx(c, widths[c]);
    }
    ProfileListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    ProfileListBox->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ProfileListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ProfileListBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ProfileListBox->setShowGrid(true);

    ProfileTextArea = new QTextEdit(page);
    ProfileTextArea->setObjectName(QStringLiteral("ProfileTextArea"));
    ProfileTextArea->setGeometry(at(page, 39, 300, 316, 35));
    ProfileTextArea->setReadOnly(true);
    ProfileTextArea->setFont(LayoutFonts::smallSystem());
    ProfileTextArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette p = ProfileTextArea->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, QColor(0, 128, 0));
    ProfileTextArea->setPalette(p);

    const char* const folders[] = {"Open the USER profiles folder", "Open the LOCAL profiles folder",
                                   "Open the SYSTEM profiles folder", "Open the Orvanel profiles folder"};
    for (int i = 0; i < 4; ++i) {
        auto* b = FolderButton.add(
            i, pushButton(page, QString::fromLatin1(folders[i]), at(page, 87, 352 + 32 * i, 220, 20), false));
        b->setObjectName(QStringLiteral("FolderButton%1").arg(i));
    }
    ProfileListHelpLabel = addLabel(page, QRect(39, 54, 316, 80),
                                    QStringLiteral("Check that the proper color profile is recognized\r"
                                                   "for each active monitor. In case of problem, \r"
                                                   "use your OS color management control panel\r"
                                                   "to assign the correct profile.\r"
                                                   "(This dialog updates continuously.)"),
                                    Qt::AlignHCenter);
    ProfileListHelpLabel->setObjectName(QStringLiteral("ProfileListHelpLabel"));
    ProfileListHelpLabel->setWordWrap(true);
    ProfileListHelpLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ProfileListLabel = addLabel(page, QRect(39, 146, 100, 20), QStringLiteral("Display profile"), Qt::AlignLeft);
    ProfileListLabel->setObjectName(QStringLiteral("ProfileListLabel"));
    ProfileLabel = addLabel(page, QRect(39, 276, 316, 20), QStringLiteral("This monitor profile"), Qt::AlignHCenter);
    ProfileLabel->setObjectName(QStringLiteral("ProfileLabel"));
}

void Options::createMathTab(QWidget* page) {
    auto* def = DefaultOption.add(2, pushButton(page, QStringLiteral("Default"), at(page, 163, 456, 69, 20), true));
    def->setObjectName(QStringLiteral("DefaultOption2"));
    gammaOption = checkBox(page, "gammaOption", QStringLiteral("Always use a single parameter gamma (simple gamma)"),
                           at(page, 30, 48, 342, 20), false);
    clipZeroOption = checkBox(page, "clipZeroOption",
                              QStringLiteral("Clip \"xyY\" and \"XYZ\" to zero in the \"RGB vs RGB\" tool"),
                              at(page, 30, 80, 342, 20), true);
    GroupBox4 = groupBox(page, "GroupBox4", QStringLiteral("Chromatic Adaptation Transform"), at(page, 30, 115, 335, 73));
    CAToptionButton.add(0, radio(GroupBox4, QStringLiteral("Bradford"), at(GroupBox4, 85, 138, 100, 20), false));
    CAToptionButton.add(1, radio(GroupBox4, QStringLiteral("CIECAT02"), at(GroupBox4, 225, 138, 100, 20), true));
    StaticText14 = note(GroupBox4, "StaticText14",
                        QStringLiteral("Used in: \"RGB vs RGB\", \"Munsell\", and \"MI\" tools; display colors."),
                        at(GroupBox4, 31, 167, 333, 16));
    GroupBox5 = groupBox(page, "GroupBox5", QStringLiteral("CIE94/CMC reference mode"), at(page, 30, 201, 335, 87));
    DeltaE_refButton.add(
        1, radio(GroupBox5, QStringLiteral("Reference at Left, Sample at Right"), at(GroupBox5, 85, 227, 240, 20), true));
    DeltaE_refButton.add(
        0, radio(GroupBox5, QStringLiteral("Reference is mean of both patches"), at(GroupBox5, 85, 258, 240, 20), false));
    GroupBox7 = groupBox(page, "GroupBox7", QStringLiteral("CRI - CIECAT02 gamut"), at(page, 30, 301, 335, 73));
    CIECAT02gamutButton.add(
        0, radio(GroupBox7, QStringLiteral("Standard (no fix)"), at(GroupBox7, 85, 324, 120, 20), true));
    CIECAT02gamutButton.add(1, radio(GroupBox7, QStringLiteral("Gamut fix"), at(GroupBox7, 225, 324, 100, 20), false));
    Label01 = note(GroupBox7, "Label01",
                   QStringLiteral("Used for CIECAM02 computation in: TM-30-15, TM-30-20 / CIE 224."),
                   at(GroupBox7, 33, 353, 329, 16));
    GroupBox8 = groupBox(page, "GroupBox8", QStringLiteral("Spectral interpolation"), at(page, 30, 387, 335, 51));
    InterpolationButton.add(1, radio(GroupBox8, QStringLiteral("Cubic spline"), at(GroupBox8, 85, 410, 100, 20), false));
    InterpolationButton.add(0, radio(GroupBox8, QStringLiteral("Lagrange"), at(GroupBox8, 225, 410, 100, 20), true));
}

void Options::createInstrumentTab(QWidget* page) {
    auto* def = DefaultOption.add(3, pushButton(page, QStringLiteral("Default"), at(page, 163, 456, 69, 20), true));
    def->setObjectName(QStringLiteral("DefaultOption3"));
    GroupBox1 = groupBox(page, "GroupBox1", QStringLiteral("Display type - Eye-One Display / Eye-One Display2"),
                         at(page, 30, 48, 335, 51));
    DisplayTypeSelect = popup(GroupBox1, "DisplayTypeSelect", at(GroupBox1, 70, 69, 253, 20));
    GroupBox6 = groupBox(page, "GroupBox6", QStringLiteral("Display type - i1Display Pro"), at(page, 30, 112, 335, 51));
    DisplayTypeSelecti1D3 = popup(GroupBox6, "DisplayTypeSelecti1D3", at(GroupBox6, 70, 133, 253, 20));
    GroupBox2 = groupBox(page, "GroupBox2", QStringLiteral("Measurement speed - i1Display Pro && Spyder5"),
                         at(page, 30, 176, 335, 51));
    MeasSpeedSelect = popup(GroupBox2, "MeasSpeedSelect", at(GroupBox2, 70, 197, 253, 20));
    GroupBox3 = groupBox(page, "GroupBox3", QStringLiteral("Adaptive measurements - i1Pro / i1Pro 2 (XRGA)"),
                         at(page, 30, 240, 335, 72));
    StaticText10 = note(GroupBox3, "StaticText10", QStringLiteral("Used for Emission & Ambient Spot measurements only."),
                        at(GroupBox3, 33, 293, 329, 14));
    AdaptiveSelect = popup(GroupBox3, "AdaptiveSelect", at(GroupBox3, 70, 261, 253, 20));
    GroupBox9 = groupBox(page, "GroupBox9", QStringLiteral("Adaptive measurements - i1Pro 3"), at(page, 30, 325, 335, 72));
    Label02 = note(GroupBox9, "Label02", QStringLiteral("Used for Emission & Ambient Spot measurements only."),
                   at(GroupBox9, 33, 378, 329, 14));
    AdaptiveSelect_i1Pro3 = popup(GroupBox9, "AdaptiveSelect_i1Pro3", at(GroupBox9, 70, 346, 253, 20));
}

void Options::createRgbTab(QWidget* page) {
    auto* def = DefaultOption.add(4, pushButton(page, QStringLiteral("Default"), at(page, 163, 456, 69, 20), true));
    def->setObjectName(QStringLiteral("DefaultOption4"));
    dimOption = checkBox(page, "dimOption", QStringLiteral("Dim the chromaticity diagram background"),
                         at(page, 30, 48, 345, 20), false);
    hideCanvasOption = checkBox(page, "hideCanvasOption", QStringLiteral("Hide the extra patch displays"),
                                at(page, 30, 80, 345, 20), false);
    printOption = checkBox(page, "printOption",
                           QStringLiteral("Print data with the graphic in \"RGB vs RGB/Print Graphic...\""),
                           at(page, 30, 112, 345, 20), true);
    ListBorderOption = checkBox(page, "ListBorderOption", QStringLiteral("Decks List view : Draw borders around patches"),
                                at(page, 30, 168, 345, 20), false);
    LChBorderOption = checkBox(page, "LChBorderOption",
                               QStringLiteral("Decks L*C*h pad view : Draw borders around patches"),
                               at(page, 30, 200, 345, 20), true);
    LChPadGroup = groupBox(page, "LChPadGroup", QStringLiteral("L*C*h pad"), at(page, 30, 230, 335, 110));
    const auto bar = [this](int index, QRect r, int max, int value, int pageStep, double offset, double factor) {
        auto* s = LChPadScroll.add(index, new ScrollBar(Qt::Horizontal, LChPadGroup));
        s->setObjectName(QStringLiteral("LChPadScroll%1").arg(index));
        s->setGeometry(at(LChPadGroup, r.x(), r.y(), r.width(), r.height()));
        s->setRange(0, max);
        s->setValue(value);
        s->setLineStep(1);
        s->setPageStep(pageStep);
        s->setFocusPolicy(Qt::StrongFocus);
        s->setShownScale(offset, factor);
        s->installEventFilter(this);
    };
    bar(0, QRect(65, 268, 200, 16), 100, 2, 10, 0, 0.1);  // sensitivity in tenths, 0-10
    bar(1, QRect(65, 314, 200, 16), 55, 22, 5, 5, 1);     // hue search extent 5-60

    const auto box = [this](const char* name, QRect r) {
        TextField* t = addCell(LChPadGroup, r);
        t->setObjectName(QString::fromLatin1(name));
        t->setBackgroundColor(QColor(192, 192, 192));
        t->setFocusPolicy(Qt::StrongFocus);
        return t;
    };
    DeltaPadBox = box("DeltaPadBox", QRect(306, 263, 40, 22));
    const auto end = [this](int index, QRect r, const char* text, Qt::Alignment a) {
        LChOptionText.add(index, addLabel(LChPadGroup, r, QString::fromLatin1(text), a, true))
            ->setObjectName(QStringLiteral("LChOptionText%1").arg(index));
    };
    end(0, QRect(39, 266, 20, 20), "0", Qt::AlignRight);
    end(1, QRect(271, 266, 22, 20), "10", Qt::AlignLeft);
    LChPadStatic.add(0, addLabel(LChPadGroup, QRect(45, 248, 240, 20),
                                 QStringLiteral(" sensitivity (Delta L*, C* or h units)"), Qt::AlignHCenter));
    LChPadStatic.add(1, addLabel(LChPadGroup, QRect(45, 294, 240, 20), QStringLiteral("hue search extent (degrees)"),
                                 Qt::AlignHCenter));
    end(2, QRect(39, 313, 20, 20), "5", Qt::AlignRight);
    end(3, QRect(271, 313, 22, 20), "60", Qt::AlignLeft);
    DeltaExtentBox = box("DeltaExtentBox", QRect(306, 309, 40, 22));
    // Each box shows its slider's value: named as the slider.
    AccessibleNames::setSameAs(DeltaPadBox, LChPadScroll[0]);
    AccessibleNames::setSameAs(DeltaExtentBox, LChPadScroll[1]);
    Separator2 = new QFrame(page);
    Separator2->setObjectName(QStringLiteral("Separator2"));
    Separator2->setFrameShape(QFrame::HLine);
    Separator2->setFrameShadow(QFrame::Sunken);
    Separator2->setGeometry(at(page, 97, 148, 201, 4));
}
