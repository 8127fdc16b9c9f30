// The Metamerism Index window's controls, created once at the window
// coordinates of the layout (the patch marks relative to the canvas, whose
// children they are), their first look (grey result areas, empty marks and
// ambient summaries) and the wiring of their events to the window's handlers.
#include <QFrame>
#include <QMenu>

#include "app/exception_text.h"
#include "app/accessibility/accessible_names.h"
#include "app/widgets/content_placement.h"
#include "app/widgets/layout_fonts.h"
#include "tools/mi/mi_window.h"

namespace {

constexpr QRgb kAreaGrey = 0xDADADA;
constexpr QRgb kResultBlue = 0x0000A0;

struct Caption {
    int index, x, y, w, h;
    const char* text;
    bool small, bold;
    Qt::Alignment align;
    QRgb colour;
};

// The captions of the window (the ambient ones lie in their group box).
const Caption kCaptions[] = {
    {8, 2, 125, 89, 20, "CII/SMI formula:", true, false, Qt::AlignRight, 0},
    {9, 5, 195, 70, 35, "Ref.\nilluminant", true, false, Qt::AlignHCenter, 0},
    {10, 79, 204, 141, 20, "Reference (L*a*b*)", false, true, Qt::AlignHCenter, 0},
    {12, 375, 204, 141, 20, "Sample (L*a*b*)", false, true, Qt::AlignHCenter, 0},
    {11, 520, 198, 55, 15, "DeltaE*", true, false, Qt::AlignHCenter, 0},
    {6, 520, 210, 55, 20, "(SMI)", true, true, Qt::AlignHCenter, 0},
    {19, 5, 298, 70, 35, "Test\nilluminant", true, false, Qt::AlignHCenter, 0},
    {20, 375, 298, 141, 15, "(CIE15 corrected)", true, true, Qt::AlignHCenter, kResultBlue},
    {18, 505, 336, 69, 25, "MI (CIE15)", false, true, Qt::AlignRight, kResultBlue},
    {2, 238, 395, 119, 25, "MI (HunterLab)", false, true, Qt::AlignHCenter, kResultBlue},
    {3, 10, 447, 35, 20, "CII:", true, true, Qt::AlignRight, 0},
    {13, 50, 447, 350, 20, "Color Inconstancy Index. Recommended ref. illum.: D65.", true, false, Qt::AlignLeft, 0},
    {7, 400, 447, 80, 20, "CII ref. illum.:", true, true, Qt::AlignRight, 0},
    {4, 10, 474, 35, 20, "SMI:", true, true, Qt::AlignRight, 0},
    {14, 50, 474, 515, 20,
     "Special Metamerism Index: Valid if there is a match (DeltaE* near or =0) for one illuminant.", true, false,
     Qt::AlignLeft, 0},
};

}  // namespace

void MI::place(QWidget* control, int left, int top, int width, int height) {
    ContentPlacement::place(*content(), *control, left, top, width, height);
}

void MI::createControls() {
    QWidget* c = content();
    auto label = [&](QWidget* parent, int index, int x, int y, int w, int h, const QString& text, bool small, bool bold,
                     Qt::Alignment align, QRgb colour) {
        auto* l = MI_GenText.add(index, new QLabel(text, parent));
        l->setFont(LayoutFonts::of(small, bold));
        l->setAlignment(align | Qt::AlignTop);
        l->setWordWrap(false);
        if (colour) l->setStyleSheet(QStringLiteral("color: #%1;").arg(colour, 6, 16, QLatin1Char('0')));
        // A one-line caption wider than its box in this platform's font
        // grows away from its aligned edge rather than being clipped.
        const int need = text.contains(QLatin1Char('\n')) ? 0 : l->fontMetrics().horizontalAdvance(text) + 2;
        if (need > w) {
            if (align & Qt::AlignRight) x -= need - w;
            else if (align & Qt::AlignHCenter) x -= (need - w) / 2;
            w = need;
        }
        place(l, x, y, w, h);
        return l;
    };
    auto button = [&](QWidget* parent, const QString& text, int x, int y, int w, bool small, bool bold) {
        auto* b = new QPushButton(text, parent);
        b->setFont(LayoutFonts::of(small, bold));
        b->setAutoDefault(false);
        b->setDefault(false);
        place(b, x, y, w, 20);
        return b;
    };
    auto area = [&](int x, int y, int w, bool bold, QRgb colour) {
        auto* t = new TextField(c);
        t->setFont(LayoutFonts::of(true, bold));
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignCenter);
        t->setFocusRing(false);
        t->setBackgroundColor(QColor::fromRgb(kAreaGrey));  // the areas' Open handlers
        if (colour) t->setTextColor(QColor::fromRgb(colour));
        place(t, x, y, w, 20);
        return t;
    };
    auto group = [&](const QString& title, int x, int y, int w, int h) {
        auto* g = new QGroupBox(title, c);
        g->setFont(LayoutFonts::of(true, false));
        place(g, x, y, w, h);
        return g;
    };
    auto radio = [&](QWidget* parent, const QString& text, int x, int y, int w) {
        auto* r = new RadioButton(parent);
        r->setText(text);
        r->setFont(LayoutFonts::of(true, false));
        place(r, x, y, w, 20);
        return r;
    };
    auto oval = [&](int x, int y, QWidget* parent) {
        auto* o = new OvalLight(parent, QColor::fromRgb(MiModel::kRed), Qt::black, 1);
        place(o, x, y, 9, 9);
        return o;
    };

    // Measurement conditions, observer and formula.
    MI_MeasCondGroup = group(QStringLiteral("Measurement Conditions"), 5, 11, 180, 51);
    for (int i = 0; i < 3; ++i)
        MeasCondButton.add(i, radio(MI_MeasCondGroup, QStringLiteral("M%1").arg(i), 20 + 58 * i, 34, 40));
    MeasCondButton[2]->setValue(true);
    MI_ObsGroup = group(QStringLiteral("Observer"), 5, 65, 180, 51);
    MI_Observer.add(0, radio(MI_ObsGroup, QStringLiteral("2 deg."), 33, 88, 55));
    MI_Observer.add(1, radio(MI_ObsGroup, QStringLiteral("10 deg."), 105, 88, 60));
    MI_Observer[1]->setValue(true);
    MI_DeltaSel = new PopupMenu(c);
    MI_DeltaSel->setFont(LayoutFonts::of(true, false));
    MI_DeltaSel->setToolTip(QStringLiteral("Used for CII and SMI. MI is derived from CIELAB values."));
    place(MI_DeltaSel, 95, 125, 90, 20);

    // Measured illuminants: one row per ambient slot.
    MI_AmbientGroup = group(QStringLiteral("Measured illuminants"), 190, 11, 385, 141);
    for (int n = 0; n < 2; ++n) {
        const int dy = 63 * n;
        auto* get = MI_getAMBIENT.add(n, button(MI_AmbientGroup, QStringLiteral("Get Ambient-%1").arg(n + 1), 198,
                                                38 + dy, 98, true, false));
        get->setToolTip(QStringLiteral("Click to measure an AMBIENT source and to assign it as 'Ambient-%1'").arg(n + 1));
        AMBIENTstatus.add(n, oval(303, 43 + dy, MI_AmbientGroup));
        auto* summary = label(MI_AmbientGroup, n, 312, 29 + dy, 99, 48, QString(), true, false, Qt::AlignHCenter, 0);
        summary->setWordWrap(true);
        MI_loadAMBIENT.add(n, button(MI_AmbientGroup, QStringLiteral("Load..."), 413, 38 + dy, 70, true, false));
        auto* save = MI_saveAMBIENT.add(n, button(MI_AmbientGroup, QStringLiteral("Save..."), 495, 38 + dy, 70, true, false));
        save->setToolTip(QStringLiteral("Click to save the spectrum of Ambient-%1 in an external file").arg(n + 1));
        save->setEnabled(false);
        auto* file = label(MI_AmbientGroup, 16 + n, 404, 66 + dy, 170, 20, QStringLiteral("(Not loaded)"), true, false,
                           Qt::AlignHCenter, 0);
        file->setToolTip(QStringLiteral("Ambient source file name (if loaded or saved)"));
    }
    Separator1 = new QFrame(MI_AmbientGroup);
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    place(Separator1, 237, 85, 291, 4);

    // The data area: illuminant menus, L*a*b* columns, differences.
    for (int n = 0; n < 2; ++n) {
        auto* p = MI_illuminSel.add(n, new PopupMenu(c));
        p->setFont(LayoutFonts::of(true, false));
        place(p, 5, 232 + 40 * n, 70, 20);
        MI_data.add(n, area(79, 232 + 40 * n, 141, false, 0));
        MI_data.add(2 + n, area(375, 232 + 40 * n, 141, false, 0));
        MI_dataSMI.add(n, area(520, 232 + 40 * n, 55, true, 0));
    }
    MI_data.add(4, area(375, 315, 141, false, kResultBlue));
    MI_dataSMI.add(2, area(520, 315, 55, true, kResultBlue));
    MI_dataMI = area(270, 374, 55, true, kResultBlue);
    for (const Caption& cap : kCaptions)
        label(c, cap.index, cap.x, cap.y, cap.w, cap.h, QString::fromUtf8(cap.text), cap.small, cap.bold, cap.align,
              cap.colour);

    // The patch canvas, its CII labels, marks and connector ticks.
    const int ciiBox[4][2] = {{224, 163}, {224, 341}, {297, 163}, {297, 341}};
    for (int i = 0; i < 4; ++i) {
        auto* l = MI_CIIText.add(i, new Label(QStringLiteral("CII:"), c));
        l->setFont(LayoutFonts::of(true, true));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        place(l, ciiBox[i][0], ciiBox[i][1], 74, 20);
    }
    MI_Canvas = new Canvas(c);
    MI_Canvas->setFocusPolicy(Qt::NoFocus);
    place(MI_Canvas, 224, 188, 147, 147);
    const int markAt[4][2] = {{3, 56}, {3, 129}, {129, 56}, {129, 129}};
    for (int i = 0; i < 4; ++i) {
        auto* l = MI_PatchText.add(i, new QLabel(QString(), MI_Canvas));  // Open: the placeholder removed
        l->setFont(LayoutFonts::of(true, true));
        l->setAlignment((i < 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setGeometry(markAt[i][0], markAt[i][1], 15, 16);
    }
    auto line = [&](int x1, int x2) {
        auto* l = new LineControl(c);
        l->setBorderWidth(1);
        l->setBorderColor(Qt::black);
        l->setPoints(x1, 262, x2, 262);
        return l;
    };
    Line1 = line(213, 224);
    Line2 = line(371, 382);

    // Inputs: measure buttons, lamps, next-input flags and load buttons.
    const char* getText[2] = {"Get Ref.", "Get Sample"};
    for (int side = 0; side < 2; ++side) {
        const int dx = 296 * side;
        MI_getData.add(side, button(c, QString::fromLatin1(getText[side]), 81 + dx, 374, 90, true, true));
        MI_status.add(side, oval(178 + dx, 379, c));
        auto* f = nextMI_flag.add(side, new NextInputFlag(c));
        f->setToolTip(QStringLiteral("Click to switch sides for i1 key input, do a right-click to lock/unlock"));
        place(f, 193 + dx, 377, 13, 13);
        auto* load = MI_loadData.add(side, button(c, QStringLiteral("Load..."), 81 + dx, 404, 90, true, false));
        load->setToolTip(QStringLiteral("Click for the Open dialog or drag and drop one or more files on the button"));
    }
    for (int n = 0; n < 2; ++n)
        MI_loadAMBIENT[n]->setToolTip(
            QStringLiteral("Click for the Open dialog or drag and drop one (1) file on the button"));

    MI_illuminCII = new PopupMenu(c);
    MI_illuminCII->setFont(LayoutFonts::of(true, true));
    MI_illuminCII->setToolTip(QStringLiteral("D65 is the recommended reference illuminant"));
    place(MI_illuminCII, 484, 447, 70, 20);

    Calibrate = button(c, QStringLiteral("Calibrate"), 13, 510, 114, false, false);
    Export = button(c, QStringLiteral("Save report..."), 139, 510, 114, false, false);
    SaveMeas = button(c, QStringLiteral("Save meas..."), 265, 510, 114, false, false);
    Help = button(c, QStringLiteral("Help"), 416, 510, 70, false, false);
    OK = button(c, QStringLiteral("Close"), 498, 510, 70, false, false);

    // Names by row and column where the captions stand apart from the areas.
    const char* sides[2] = {"Reference", "Sample"};
    const char* lights[2] = {"ref. illuminant", "test illuminant"};
    for (int side = 0; side < 2; ++side)
        for (int n = 0; n < 2; ++n) {
            AccessibleNames::setName(MI_data[2 * side + n], QStringLiteral("%1 (L*a*b*) %2").arg(sides[side], lights[n]));
            AccessibleNames::setName(MI_CIIText[2 * side + n], QStringLiteral("%1 CII %2").arg(sides[side], lights[n]));
        }
    for (int n = 0; n < 2; ++n) {
        AccessibleNames::setName(MI_dataSMI[n], QStringLiteral("DeltaE* (SMI) %1").arg(lights[n]));
        AccessibleNames::setName(MI_loadAMBIENT[n], QStringLiteral("Load Ambient-%1").arg(n + 1));
        AccessibleNames::setName(MI_saveAMBIENT[n], QStringLiteral("Save Ambient-%1").arg(n + 1));
        AccessibleNames::setName(MI_loadData[n], QStringLiteral("Load %1").arg(QString::fromLatin1(sides[n]).toLower()));
    }
    AccessibleNames::setName(MI_data[4], QStringLiteral("Sample (CIE15 corrected) test illuminant"));
    AccessibleNames::setName(MI_dataSMI[2], QStringLiteral("MI (CIE15)"));
    AccessibleNames::setName(MI_dataMI, QStringLiteral("MI (HunterLab)"));

    // Keyboard focus in the layout's order.
    const std::initializer_list<QWidget*> focus = {
        Calibrate, MI_illuminSel[0], MI_illuminSel[1], MI_illuminCII, MI_Observer[0], MI_Observer[1],
        MI_getAMBIENT[0], MI_loadAMBIENT[0], MI_saveAMBIENT[0], MI_getAMBIENT[1], MI_loadAMBIENT[1],
        MI_saveAMBIENT[1], MI_getData[0], MI_getData[1], Export, Help, OK, MI_data[0], MI_data[1], MI_data[2],
        MI_data[3], MI_dataSMI[0], MI_dataSMI[1], MI_dataMI, MeasCondButton[0], MeasCondButton[1],
        MeasCondButton[2], MI_DeltaSel, MI_loadData[0], MI_loadData[1], MI_data[4], MI_dataSMI[2], SaveMeas};
    QWidget* previous = nullptr;
    for (QWidget* w : focus) {
        w->setFocusPolicy(Qt::TabFocus);
        if (previous) setTabOrder(previous, w);
        previous = w;
    }
    // The CII read-outs take the keys for their copy menus (always there):
    // after the MI read-out, not first in the window as they are built first.
    previous = MI_dataMI;
    for (int i = 0; i < 4; ++i) {
        MI_CIIText[i]->setFocusPolicy(Qt::TabFocus);  // a control without a stop keeps its place
        setTabOrder(previous, MI_CIIText[i]);
        previous = MI_CIIText[i];
    }

    MI_Timer = new QTimer(this);
    MI_Timer->setInterval(10);
    setAcceptDrops(true);
}

void MI::wireControls() {
    using Errors::guardedSlot;
    connect(Help, &QPushButton::clicked, this, guardedSlot([this] { Help_Action(); }));
    connect(OK, &QPushButton::clicked, this, guardedSlot([this] { OK_Action(); }));
    connect(Calibrate, &QPushButton::clicked, this, guardedSlot([this] { Calibrate_Action(); }));
    connect(Export, &QPushButton::clicked, this, guardedSlot([this] { MI_export(); }));
    connect(SaveMeas, &QPushButton::clicked, this, guardedSlot([this] { SaveMeas_Action(); }));
    connect(MI_Timer, &QTimer::timeout, this, guardedSlot([this] { MI_Timer_Action(); }));
    connect(MI_DeltaSel, &PopupMenu::Change, this, guardedSlot([this] { MI_DeltaSel_Change(); }));
    connect(MI_illuminCII, &PopupMenu::Change, this, guardedSlot([this] { MI_illuminCII_Change(); }));
    for (int i = 0; i < 3; ++i)
        connect(MeasCondButton[i], &RadioButton::Action, this, guardedSlot([this, i] { MeasCondButton_Action(i); }));
    for (int i = 0; i < 2; ++i) {
        connect(MI_Observer[i], &RadioButton::Action, this, guardedSlot([this, i] { MI_Observer_Action(i); }));
        connect(MI_illuminSel[i], &PopupMenu::Change, this, guardedSlot([this, i] { MI_illuminSel_Change(i); }));
        connect(MI_getData[i], &QPushButton::clicked, this, guardedSlot([this, i] { MI_getData_Action(i); }));
        connect(MI_loadData[i], &QPushButton::clicked, this, guardedSlot([this, i] { MI_loadData_Action(i); }));
        connect(MI_getAMBIENT[i], &QPushButton::clicked, this, guardedSlot([this, i] { MI_getAMBIENT_Action(i); }));
        connect(MI_loadAMBIENT[i], &QPushButton::clicked, this, guardedSlot([this, i] { MI_loadAMBIENT_Action(i); }));
        connect(MI_saveAMBIENT[i], &QPushButton::clicked, this, guardedSlot([this, i] { MI_saveAMBIENT_Action(i); }));
        NextInputFlag* f = nextMI_flag[i];
        f->MouseDown = [this, i](int, int) { return nextMI_flag_MouseDown(i, false); };
        f->ContextClicked = [this, i] { nextMI_flag_MouseDown(i, true); };
        f->MouseUp = [this, i](int x, int y) { nextMI_flag_MouseUp(i, x, y); };
    }
    MI_Canvas->Paint = [this](QPainter& g, const QRegion&) { MI_Canvas_Paint(g); };

    // Copy menus of the result areas and the CII labels.
    auto copyMenu = [this](ContextualMenuEvents& events) {
        events.ConstructContextualMenu = [this](QMenu& m, int, int) { return noDataMenu(m); };
        events.ContextualMenuAction = [this](QAction* a) { return copyMenu_.choose(a); };
    };
    for (int i = 0; i < 5; ++i) {
        copyMenu(MI_data[i]->menu);
        MI_data[i]->menu.ConstructContextualMenu = [this, i](QMenu& m, int, int) {
            return MI_data_ConstructContextualMenu(i, m);
        };
    }
    for (int i = 0; i < 3; ++i) {
        copyMenu(MI_dataSMI[i]->menu);
        MI_dataSMI[i]->menu.ConstructContextualMenu = [this, i](QMenu& m, int, int) {
            return MI_dataSMI_ConstructContextualMenu(i, m);
        };
    }
    copyMenu(MI_dataMI->menu);
    MI_dataMI->menu.ConstructContextualMenu = [this](QMenu& m, int, int) { return MI_dataMI_ConstructContextualMenu(m); };
    for (int i = 0; i < 4; ++i) {
        copyMenu(MI_CIIText[i]->menu);
        MI_CIIText[i]->menu.ConstructContextualMenu = [this, i](QMenu& m, int, int) {
            return MI_CIIText_ConstructContextualMenu(i, m);
        };
    }
}
