// The RereRadod window's controls, created once at the window coordinates
// of the layout (the patch marks relative to the canvas, whose children they
// are), their first look (grey data areas, empty marks, the connector lines)
// and the wiring of their events to the window's handlers.
#include <QMenu>

#include "app/exception_text.h"
#include "app/accessibility/accessible_names.h"
#include "app/widgets/content_placement.h"
#include "app/widgets/layout_fonts.h"
#include "tools/rereradod/fc_window.h"

namespace {

constexpr QRgb kAreaGrey = 0xDADADA;

struct Caption {
    int index, x, y, w, h;
    const char* text;
    bool small, bold;
    Qt::Alignment align;
};

// The fixed captions, drawn after the data areas so that the illuminant
// captions lie on top of the areas they reach into.
const Caption kCaptions[] = {
    {10, 150, 33, 70, 20, "FI formula:", true, false, Qt::AlignRight},
    {0, 345, 33, 210, 20, "Fluorescence Analysis", false, true, Qt::AlignHCenter},
    {1, 41, 121, 141, 20, "Reference (L*a*b*)", false, true, Qt::AlignHCenter},
    {3, 7, 163, 25, 20, "M0", false, true, Qt::AlignHCenter},
    {11, 7, 200, 25, 20, "M2", false, false, Qt::AlignHCenter},
    {12, 7, 258, 25, 20, "M2", false, false, Qt::AlignHCenter},
    {4, 7, 295, 25, 20, "M1", false, true, Qt::AlignHCenter},
    {2, 375, 121, 141, 20, "Sample (L*a*b*)", false, true, Qt::AlignHCenter},
    {8, 520, 149, 55, 31, "FMI\n(M0)", true, true, Qt::AlignHCenter},
    {9, 520, 244, 55, 31, "FMI\n(M1)", true, true, Qt::AlignHCenter},
    {5, 10, 420, 65, 20, "FI:", true, true, Qt::AlignRight},
    {13, 80, 420, 495, 20, "Fluorescence Index: DeltaE*, using FI formula, relative to M2/UV-cut.", true, false,
     Qt::AlignLeft},
    {6, 10, 447, 65, 20, "FMI (M0):", true, true, Qt::AlignRight},
    {14, 80, 447, 495, 20, "Fluorescence Metamerism Index (M0): Based on M0, M2, the Ref., and the Sample.", true,
     false, Qt::AlignLeft},
    {7, 10, 474, 65, 20, "FMI (M1):", true, true, Qt::AlignRight},
    {15, 80, 474, 495, 20, "Fluorescence Metamerism Index (M1): Based on M1, M2, the Ref., and the Sample.", true,
     false, Qt::AlignLeft},
};

const Caption kIlluminantCaptions[] = {
    {16, 43, 181, 141, 20, "(Illuminant-A)", true, false, Qt::AlignHCenter},
    {17, 375, 181, 141, 20, "(Illuminant-A)", true, false, Qt::AlignHCenter},
    {18, 41, 276, 141, 20, "(D50)", true, false, Qt::AlignHCenter},
    {19, 375, 276, 141, 20, "(D50)", true, false, Qt::AlignHCenter},
};

// Top of the data area of k (M0, M1, M2 under A, M2 under D50).
constexpr int kRowTop[4] = {163, 295, 200, 258};
// Canvas-relative top of the patch mark of k.
constexpr int kMarkTop[4] = {74, 256, 119, 165};

}  // namespace

void FC::place(QWidget* control, int left, int top, int width, int height) {
    ContentPlacement::place(*content(), *control, left, top, width, height);
}

void FC::createControls() {
    QWidget* c = content();
    auto label = [&](const Caption& cap) {
        auto* l = FC_GenText.add(cap.index, new QLabel(QString::fromUtf8(cap.text), c));
        l->setFont(LayoutFonts::of(cap.small, cap.bold));
        l->setAlignment(cap.align | Qt::AlignTop);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        place(l, cap.x, cap.y, cap.w, cap.h);
    };
    auto button = [&](const QString& text, int x, int y, int w, int h, bool small, bool bold) {
        auto* b = new QPushButton(text, c);
        b->setFont(LayoutFonts::of(small, bold));
        b->setAutoDefault(false);
        b->setDefault(false);
        place(b, x, y, w, h);
        return b;
    };
    auto area = [&](int x, int y, int w, bool bold) {
        auto* t = new TextField(c);
        t->setFont(LayoutFonts::of(true, bold));
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignCenter);
        t->setFocusRing(false);
        t->setBackgroundColor(QColor::fromRgb(kAreaGrey));  // the areas' Open handlers
        place(t, x, y, w, 20);
        return t;
    };

    // Observer and formula bar.
    FC_ObsGroup = new QGroupBox(QStringLiteral("Observer"), c);
    FC_ObsGroup->setFont(LayoutFonts::of(true, false));
    place(FC_ObsGroup, 10, 11, 133, 51);
    const char* obsText[2] = {"2 deg.", "10 deg."};
    const int obsBox[2][3] = {{21, 34, 55}, {79, 34, 60}};
    for (int i = 0; i < 2; ++i) {
        auto* r = FC_Observer.add(i, new RadioButton(FC_ObsGroup));
        r->setText(QString::fromLatin1(obsText[i]));
        r->setFont(LayoutFonts::of(true, false));
        place(r, obsBox[i][0], obsBox[i][1], obsBox[i][2], 20);
    }
    FC_DeltaSel = new PopupMenu(c);
    FC_DeltaSel->setFont(LayoutFonts::of(true, false));
    place(FC_DeltaSel, 224, 33, 90, 20);

    // The L*a*b* areas of both sides and the FMI areas.
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < 4; ++k) FC_data.add(4 * side + k, area(side == 0 ? 41 : 375, kRowTop[k], 141, false));
    FC_FMIdata.add(0, area(520, 181, 55, true));
    FC_FMIdata.add(1, area(520, 276, 55, true));
    for (const Caption& cap : kCaptions) label(cap);
    for (const Caption& cap : kIlluminantCaptions) label(cap);

    // FI labels above and below the canvas.
    const int fiBox[4][2] = {{187, 77}, {187, 384}, {278, 77}, {278, 384}};
    for (int i = 0; i < 4; ++i) {
        auto* l = FC_FItext.add(i, new Label(QStringLiteral("FI:"), c));
        l->setFont(LayoutFonts::of(true, true));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        place(l, fiBox[i][0], fiBox[i][1], 92, 20);
    }

    // The patch canvas and its marks.
    FC_Canvas = new Canvas(c);
    FC_Canvas->setFocusPolicy(Qt::NoFocus);
    place(FC_Canvas, 187, 102, 183, 274);
    for (int row = 0; row < 8; ++row) {
        auto* l = FC_PatchText.add(row, new QLabel(QString(), FC_Canvas));  // Open: the placeholder removed
        l->setFont(LayoutFonts::of(true, true));
        l->setAlignment((row < 4 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setGeometry(row < 4 ? 3 : 165, kMarkTop[row % 4], 15, 16);
    }
    auto line = [&](int x1, int y1, int x2, int y2, int width) {
        auto* l = new LineControl(c);
        l->setBorderWidth(width);
        l->setBorderColor(Qt::black);
        l->setPoints(x1, y1, x2, y2);
        return l;
    };
    Line3 = line(19, 225, 19, 252, 1);
    Line1 = line(175, 239, 186, 239, 2);
    Line2 = line(370, 239, 381, 239, 2);

    // Measure buttons, status ovals and next-input flags.
    const char* getText[2] = {"Get Ref.", "Get Sample"};
    for (int side = 0; side < 2; ++side) {
        const int dx = side == 0 ? 0 : 334;
        FC_getData.add(side, button(QString::fromLatin1(getText[side]), 43 + dx, 339, 90, 20, true, true));
        auto* o = FC_status.add(side, new OvalLight(c, QColor::fromRgb(FcModel::kRed), Qt::black, 1));
        place(o, 140 + dx, 344, 9, 9);
        auto* f = nextFC_flag.add(side, new NextInputFlag(c));
        f->setToolTip(QStringLiteral("Click to switch sides for i1 key input, do a right-click to lock/unlock"));
        place(f, 155 + dx, 342, 13, 13);
    }

    Calibrate = button(QStringLiteral("Calibrate"), 13, 510, 114, 20, false, false);
    Export = button(QStringLiteral("Save to file..."), 139, 510, 114, 20, false, false);
    Help = button(QStringLiteral("Help"), 416, 510, 70, 20, false, false);
    OK = button(QStringLiteral("Close"), 498, 510, 70, 20, false, false);
    for (QWidget* w : std::initializer_list<QWidget*>{Calibrate, FC_DeltaSel, FC_Observer[0], FC_Observer[1],
                                                      FC_getData[0], FC_getData[1], Export, Help, OK, FC_data[0],
                                                      FC_data[1], FC_data[4], FC_data[5], FC_FMIdata[0],
                                                      FC_FMIdata[1], FC_data[2], FC_data[6], FC_data[3], FC_data[7]})
        w->setFocusPolicy(Qt::TabFocus);
    QWidget* previous = Calibrate;
    for (QWidget* w : std::initializer_list<QWidget*>{FC_DeltaSel, FC_Observer[0], FC_Observer[1], FC_getData[0],
                                                      FC_getData[1], Export, Help, OK, FC_data[0], FC_data[1],
                                                      FC_data[4], FC_data[5], FC_FMIdata[0], FC_FMIdata[1],
                                                      FC_data[2], FC_data[6], FC_data[3], FC_data[7]}) {
        setTabOrder(previous, w);
        previous = w;
    }

    // The data areas by side and condition; the FI read-outs by side and FMI base.
    const char* sides[2] = {"Reference", "Sample"};
    const char* rows[4] = {"M0", "M1", "M2 (Illuminant-A)", "M2 (D50)"};
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < 4; ++k)
            AccessibleNames::setName(FC_data[4 * side + k], QStringLiteral("%1 %2").arg(sides[side], rows[k]));
        for (int j = 0; j < 2; ++j)
            AccessibleNames::setName(FC_FItext[2 * side + j], QStringLiteral("%1 FI (M%2)").arg(sides[side]).arg(j));
    }
    AccessibleNames::setName(FC_FMIdata[0], QStringLiteral("FMI (M0)"));
    AccessibleNames::setName(FC_FMIdata[1], QStringLiteral("FMI (M1)"));

    FC_Timer = new QTimer(this);
    FC_Timer->setInterval(10);

    // Events.
    connect(Help, &QPushButton::clicked, this, Errors::guardedSlot([this] { Help_Action(); }));
    connect(OK, &QPushButton::clicked, this, Errors::guardedSlot([this] { OK_Action(); }));
    connect(Calibrate, &QPushButton::clicked, this, Errors::guardedSlot([this] { Calibrate_Action(); }));
    connect(Export, &QPushButton::clicked, this, Errors::guardedSlot([this] { Export_Action(); }));
    connect(FC_Timer, &QTimer::timeout, this, Errors::guardedSlot([this] { FC_Timer_Action(); }));
    connect(FC_DeltaSel, &PopupMenu::Change, this, Errors::guardedSlot([this] { FC_DeltaSel_Change(); }));
    for (int side = 0; side < 2; ++side) {
        connect(FC_getData[side], &QPushButton::clicked, this, Errors::guardedSlot([this, side] { FC_getData_Action(side); }));
        NextInputFlag* f = nextFC_flag[side];
        f->MouseDown = [this, side](int, int) { return nextFC_flag_MouseDown(side, false); };
        f->ContextClicked = [this, side] { nextFC_flag_MouseDown(side, true); };
        f->MouseUp = [this, side](int x, int y) { nextFC_flag_MouseUp(side, x, y); };
    }
    for (int i = 0; i < 2; ++i)
        connect(FC_Observer[i], &RadioButton::Action, this, Errors::guardedSlot([this, i] { FC_Observer_Action(i); }));
    for (int i = 0; i < 8; ++i) {
        FC_data[i]->menu.ConstructContextualMenu = [this, i](QMenu& m, int, int) {
            return FC_data_ConstructContextualMenu(i, m);
        };
        FC_data[i]->menu.ContextualMenuAction = [this](QAction* a) { return copyMenuAction(a); };
    }
    for (int i = 0; i < 2; ++i) {
        FC_FMIdata[i]->menu.ConstructContextualMenu = [this, i](QMenu& m, int, int) {
            return FC_FMIdata_ConstructContextualMenu(i, m);
        };
        FC_FMIdata[i]->menu.ContextualMenuAction = [this](QAction* a) { return copyMenuAction(a); };
    }
    for (int i = 0; i < 4; ++i) {
        FC_FItext[i]->menu.ConstructContextualMenu = [this, i](QMenu& m, int, int) {
            return FC_FItext_ConstructContextualMenu(i, m);
        };
        FC_FItext[i]->menu.ContextualMenuAction = [this](QAction* a) { return copyMenuAction(a); };
    }
    FC_Canvas->Paint = [this](QPainter& g, const QRegion&) { FC_Canvas_Paint(g); };
}
