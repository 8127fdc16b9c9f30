// The Graph window's 74 controls, created once in the layout's order (later
// controls on top) at the window coordinates of the control tables; controls
// inside a group box are placed relative to it. Events are wired to the
// window's handlers here; the open handlers run afterwards.
#include <QMenu>

#include "app/desktop.h"
#include "app/exception_text.h"
#include "app/accessibility/accessible_names.h"
#include "app/widgets/content_placement.h"
#include "app/widgets/layout_fonts.h"
#include "tools/graph/graph_window.h"

namespace {

QFont smallFont(bool bold = false) {
    QFont f = LayoutFonts::smallSystem();
    f.setBold(bold);
    return f;
}

constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kGreenText = 0x008000;
const QString kFlagTip = QStringLiteral("Click to switch sides for i1 key input, do a right-click to lock/unlock");

void colourText(QLabel* l, QRgb rgb) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(rgb));
    l->setPalette(p);
}

}  // namespace

void Graph::place(QWidget* control, int left, int top, int width, int height) {
    ContentPlacement::place(*content(), *control, left, top, width, height);
}

void Graph::createControls() {
    QWidget* w = content();
    auto button = [this](const char* name, QRect r, const QString& caption, QFont font) {
        auto* b = new QPushButton(caption, content());
        b->setObjectName(QLatin1String(name));
        b->setFont(font);
        b->setAutoDefault(false);
        place(b, r.x(), r.y(), r.width(), r.height());
        return b;
    };
    auto group = [this](QWidget* parent, const char* name, QRect r, const QString& title) {
        auto* g = new QGroupBox(title, parent);
        g->setObjectName(QLatin1String(name));
        g->setFont(smallFont());
        place(g, r.x(), r.y(), r.width(), r.height());
        return g;
    };
    auto popup = [this](QWidget* parent, const char* name, QRect r) {
        auto* p = new PopupMenu(parent);
        p->setObjectName(QLatin1String(name));
        p->setFont(smallFont());
        place(p, r.x(), r.y(), r.width(), r.height());
        return p;
    };
    auto radio = [this](QWidget* parent, const char* name, QRect r, const QString& caption) {
        auto* b = new RadioButton(parent);
        b->setObjectName(QLatin1String(name));
        b->setText(caption);
        b->setFont(smallFont());
        place(b, r.x(), r.y(), r.width(), r.height());
        return b;
    };
    auto label = [this](QWidget* parent, const char* name, QRect r, const QString& text, Qt::Alignment align) {
        auto* l = new QLabel(text, parent);
        l->setObjectName(QLatin1String(name));
        l->setFont(smallFont());
        l->setAlignment(align | Qt::AlignVCenter);
        place(l, r.x(), r.y(), r.width(), r.height());
        return l;
    };
    auto field = [this](const char* name, QRect r, QRgb text, QRgb back) {
        auto* t = new TextField(content());
        t->setObjectName(QLatin1String(name));
        t->setFont(smallFont());
        t->setAlignment(Qt::AlignCenter);
        t->setReadOnly(true);
        t->setFocusRing(false);
        t->setTextColor(QColor::fromRgb(text));
        t->setBackgroundColor(QColor::fromRgb(back));
        place(t, r.x(), r.y(), r.width(), r.height());
        return t;
    };
    auto patch = [this](QWidget* parent, QRect r, QRgb fill) {
        auto* p = new RectangleBox(parent);
        p->setObjectName(QStringLiteral("GraphPatch"));
        p->setFillColor(QColor::fromRgb(fill));
        p->setBorderWidth(1);
        place(p, r.x(), r.y(), r.width(), r.height());
        return p;
    };
    auto arrows = [this](QWidget* parent, int index, QRect r) {
        auto* a = new UpDownArrows(parent);
        a->setObjectName(QStringLiteral("S_YmagArrow"));
        place(a, r.x(), r.y(), r.width(), r.height());
        S_YmagArrow.add(index, a);
        connect(a, &UpDownArrows::Up, this, Errors::guardedSlot([this, index] { S_YmagArrow_Step(index, true); }));
        connect(a, &UpDownArrows::Down, this, Errors::guardedSlot([this, index] { S_YmagArrow_Step(index, false); }));
        // A Tab stop (a click leaves the keys where they are): the arrow keys
        // double and halve the magnification, which a screen reader reads.
        a->setFocusPolicy(Qt::TabFocus);
        a->value = [this, index] { return UpDownArrows::Figure{data.S_Ymag[index], 1, kMaxMagnification}; };
        a->take = [this, index](double to) {
            bool taken = false;
            Errors::guarded(Errors::kHandlerHeadline, [&] { taken = S_YmagArrow_Take(index, to); });
            return taken;
        };
        AccessibleNames::setName(a, QStringLiteral("magnification"));
    };
    auto canvas = [this](const char* name, QRect r) {
        auto* c = new Canvas(content());
        c->setObjectName(QLatin1String(name));
        c->setFocusPolicy(Qt::NoFocus);
        c->DoubleBuffer = false;
        place(c, r.x(), r.y(), r.width(), r.height());
        return c;
    };
    auto textLabel = [&](int index, QRect r, QRgb colour, Qt::Alignment align, bool multi) {
        QLabel* l = GraphText.add(index, label(w, "GraphText", r, QString(), align));
        if (multi) l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        colourText(l, colour);
    };
    auto scaleButton = [&](QWidget* g, int index, QRect r, const QString& caption) {
        RadioButton* b = GraphScale.add(index, radio(g, "GraphScale", r, caption));
        connect(b, &RadioButton::Action, this, Errors::guardedSlot([this, index] { GraphScale_Action(index); }));
        return b;
    };
    auto dataField = [&](int index, QRect r, QRgb colour) {
        TextField* t = GraphData.add(index, field("GraphData", r, colour, 0xC0C0C0));
        t->menu.ConstructContextualMenu = [this, index](QMenu& m, int, int) {
            return GraphData_ConstructContextualMenu(index, m);
        };
        t->menu.ContextualMenuAction = [this](QAction* a) { return GraphData_ContextualMenuAction(a); };
        return t;
    };

    // Bottom buttons (1-5).
    Help = button("Help", {416, 510, 70, 20}, QStringLiteral("Help"), LayoutFonts::system());
    Calibrate = button("Calibrate", {13, 510, 114, 20}, QStringLiteral("Calibrate"), LayoutFonts::system());
    Export = button("Export", {139, 510, 114, 20}, QStringLiteral("Save to file..."), LayoutFonts::system());
    SaveImage = button("SaveImage", {265, 510, 114, 20}, QStringLiteral("Save image..."), LayoutFonts::system());
    OK = button("OK", {498, 510, 70, 20}, QStringLiteral("Close"), LayoutFonts::system());
    connect(Help, &QPushButton::clicked, this, Errors::guardedSlot([this] { Help_Action(); }));
    connect(Calibrate, &QPushButton::clicked, this, Errors::guardedSlot([this] { Calibrate_Action(); }));
    connect(Export, &QPushButton::clicked, this, Errors::guardedSlot([this] { Export_Action(); }));
    connect(SaveImage, &QPushButton::clicked, this, Errors::guardedSlot([this] { spectrumDraw(1); }));
    connect(OK, &QPushButton::clicked, this, Errors::guardedSlot([this] { OK_Action(); }));

    // "Next sample" group (6-12).
    GraphSampleGroup = group(w, "GraphSampleGroup", {6, 11, 368, 52}, QStringLiteral("Next sample"));
    Graph_modeSel = popup(GraphSampleGroup, "Graph_modeSel", {51, 33, 95, 20});
    connect(Graph_modeSel, &PopupMenu::Change, this, Errors::guardedSlot([this] { Graph_modeSel_Change(); }));
    GraphGenText.add(0, label(GraphSampleGroup, "GraphGenText", {11, 33, 35, 20}, QStringLiteral("Mode:"), Qt::AlignRight));
    for (int i = 0; i < 4; ++i) {
        RadioButton* b = MeasCondButton.add(
            i, radio(GraphSampleGroup, "MeasCondButton", {158 + 56 * i, 34, 46, 20}, QStringLiteral("M%1").arg(i)));
        b->hide();
        connect(b, &RadioButton::Action, this, Errors::guardedSlot([this, i] { MeasCondButton_Action(i); }));
    }

    // "Illuminant / Observer" group (13-16).
    GraphSpaceGroup = group(w, "GraphSpaceGroup", {384, 11, 190, 52}, QStringLiteral("Illuminant / Observer"));
    Graph_illSel = popup(GraphSpaceGroup, "Graph_illSel", {392, 33, 55, 20});
    connect(Graph_illSel, &PopupMenu::Change, this, Errors::guardedSlot([this] { Graph_illSel_Change(); }));
    GraphObserver.add(0, radio(GraphSpaceGroup, "GraphObserver", {455, 34, 53, 20}, QStringLiteral("2 deg.")))->setValue(true);
    GraphObserver.add(1, radio(GraphSpaceGroup, "GraphObserver", {509, 34, 60, 20}, QStringLiteral("10 deg.")));
    for (int i = 0; i < 2; ++i)
        connect(GraphObserver[i], &RadioButton::Action, this, Errors::guardedSlot([this, i] { GraphObserver_Action(i); }));

    // Sample plot (17).
    spCan = canvas("spCan", {62, 81, 448, 120});
    spCan->Paint = [this](QPainter& g, const QRegion&) { g.drawImage(0, 0, spectrumPict, 62, 81, 448, 120); };
    spCan->MouseMove = [this](int x, int y) { spCan_MouseMove(x, y); };
    spCan->MouseExit = [this] { spCan_MouseExit(); };

    // Colour-space menu and measure buttons (18-20).
    GraphList = popup(w, "GraphList", {7, 449, 95, 20});
    connect(GraphList, &PopupMenu::Change, this, Errors::guardedSlot([this] { GraphList_Change(); }));
    for (int s = 0; s < 2; ++s) {
        QPushButton* b = GraphGetData.add(s, button("GraphGetData", {108 + 230 * s, 474, 90, 20}, QStringLiteral("Get Sample"),
                                                    smallFont(true)));
        connect(b, &QPushButton::clicked, this, Errors::guardedSlot([this, s] { GraphGetData_Action(s); }));
    }

    // Data lines (21-24).
    dataField(0, {107, 426, 142, 20}, 0x000000);
    dataField(1, {107, 449, 142, 20}, 0x000000);
    dataField(2, {337, 426, 142, 20}, kRed);
    dataField(3, {337, 449, 142, 20}, kRed);

    // Sample titles and status lights (25-28).
    textLabel(0, {107, 385, 142, 20}, 0x000000, Qt::AlignHCenter, false);
    textLabel(1, {337, 385, 142, 20}, kRed, Qt::AlignHCenter, false);
    GraphText[0]->setText(QStringLiteral("Sample #1 (S1)"));
    GraphText[1]->setText(QStringLiteral("Sample #2 (S2)"));
    for (int s = 0; s < 2; ++s) {
        auto* o = new OvalLight(w, QColor::fromRgb(kRed), Qt::black, 1);
        o->setObjectName(QStringLiteral("GraphStatus"));
        place(o, 205 + 230 * s, 479, 9, 9);
        GraphStatus.add(s, o);
    }

    // S1 summary and scale group (29-34).
    textLabel(4, {6, 179, 55, 74}, 0x000000, Qt::AlignHCenter, true);
    GraphScaleGroup1 = group(w, "GraphScaleGroup1", {6, 78, 56, 101}, QStringLiteral("S1"));
    scaleButton(GraphScaleGroup1, 0, {10, 95, 50, 20}, QStringLiteral("Abs."))->setValue(true);
    GraphPatch.add(2, patch(GraphScaleGroup1, {32, 125, 17, 17}, 0x008080));
    scaleButton(GraphScaleGroup1, 1, {10, 153, 50, 20}, QStringLiteral("Nor."));
    arrows(GraphScaleGroup1, 0, {12, 122, 13, 23});

    // S2 scale group (35-39).
    GraphScaleGroup2 = group(w, "GraphScaleGroup2", {518, 78, 56, 101}, QStringLiteral("S2"));
    GraphPatch.add(3, patch(GraphScaleGroup2, {544, 125, 17, 17}, 0xFF8000));
    arrows(GraphScaleGroup2, 1, {524, 122, 13, 23});
    scaleButton(GraphScaleGroup2, 3, {522, 153, 50, 20}, QStringLiteral("Nor."));
    scaleButton(GraphScaleGroup2, 2, {522, 95, 50, 20}, QStringLiteral("Abs."))->setValue(true);

    // Formula menu, difference, math plot (40-42).
    GraphDeltaSel = popup(w, "GraphDeltaSel", {483, 401, 90, 20});
    connect(GraphDeltaSel, &PopupMenu::Change, this, Errors::guardedSlot([this] { GraphDeltaSel_Change(); }));
    dataField(4, {498, 426, 60, 20}, 0x000000);
    mathCan = canvas("mathCan", {62, 259, 448, 120});
    mathCan->Paint = [this](QPainter& g, const QRegion&) { g.drawImage(0, 0, spectrumPict, 62, 259, 448, 120); };
    mathCan->MouseMove = [this](int x, int y) { mathCan_MouseMove(x, y); };
    mathCan->MouseExit = [this] { mathCan_MouseExit(); };
    for (int plot = 0; plot < 2; ++plot) {
        Canvas* c = plot == 0 ? spCan : mathCan;
        c->menu.ConstructContextualMenu = [this, plot](QMenu& m, int, int) { return plotMenu_Construct(plot, m); };
        c->menu.ContextualMenuAction = [this, plot](QAction* a) { return plotMenu_Action(plot, a); };
    }

    // Math operations (43-48), summaries and units (49-51).
    const QStringList ops = {QStringLiteral("No operation"),        QStringLiteral("Multiply: (S1 x S2)"),
                             QStringLiteral("Add: (S1 + S2)"),      QStringLiteral("Avg.: (S1 + S2) / 2"),
                             QStringLiteral("Subtract: (S1 - S2)"), QStringLiteral("Subtract: (S2 - S1)"),
                             QStringLiteral("S1 vs Illum."),        QStringLiteral("S2 vs Illum.")};
    auto mathButton = [&](int i) {
        const QRect r = i < 6 ? QRect(66 + 125 * (i / 2), 211 + 20 * (i % 2), 124, 20) : QRect(441, 211 + 20 * (i - 6), 80, 20);
        RadioButton* b = graphMath.add(i, radio(w, "graphMath", r, ops[i]));
        b->setEnabled(i == 0);
        if (i == 0) b->setValue(true);  // the design's selection, before the handler is wired
        connect(b, &RadioButton::Action, this, Errors::guardedSlot([this] { graphMath_Action(); }));
    };
    for (int i = 0; i < 6; ++i) mathButton(i);
    textLabel(5, {518, 179, 55, 74}, kRed, Qt::AlignHCenter, true);
    textLabel(6, {107, 66, 120, 20}, 0x000000, Qt::AlignLeft, false);
    textLabel(7, {353, 66, 120, 20}, kRed, Qt::AlignRight, false);

    // Math scale group (52-59).
    GraphScaleGroup3 = group(w, "GraphScaleGroup3", {6, 256, 56, 101}, QStringLiteral("Math"));
    scaleButton(GraphScaleGroup3, 5, {10, 331, 50, 20}, QStringLiteral("Nor."));
    GraphPatch.add(4, patch(GraphScaleGroup3, {32, 304, 17, 17}, 0xC0C0C0));
    arrows(GraphScaleGroup3, 2, {12, 300, 13, 23});
    scaleButton(GraphScaleGroup3, 4, {10, 273, 50, 20}, QStringLiteral("Abs."))->setValue(true);
    GraphGenText.add(2, label(w, "GraphGenText", {7, 425, 95, 20}, QStringLiteral("L*a*b*:"), Qt::AlignRight));
    GraphMathAdapt = new CheckBox(w);
    GraphMathAdapt->setObjectName(QStringLiteral("GraphMathAdapt"));
    GraphMathAdapt->setText(QStringLiteral("W adapt."));
    GraphMathAdapt->setFont(smallFont());
    place(GraphMathAdapt, 509, 335, 69, 20);
    GraphMathAdapt->hide();
    connect(GraphMathAdapt, &CheckBox::Action, this, Errors::guardedSlot([this] { GraphMathAdapt_Action(); }));
    textLabel(9, {6, 358, 55, 45}, 0x000000, Qt::AlignHCenter, true);

    // Next-input flags (60-61).
    for (int s = 0; s < 2; ++s) {
        auto* f = new NextInputFlag(w);
        f->setObjectName(QStringLiteral("nextGraph_flag"));
        f->setToolTip(kFlagTip);
        place(f, 220 + 230 * s, 477, 13, 13);
        nextGraph_flag.add(s, f);
        f->Clicked = [this, s] { Errors::guarded(Errors::kHandlerHeadline, [&] { nextGraph_flag_Click(s); }); };
        f->ContextClicked = [this] { Errors::guarded(Errors::kHandlerHeadline, [&] { nextGraph_flag_Lock(); }); };
    }

    // Reference column (62-67).
    Graph_vsSel = popup(w, "Graph_vsSel", {498, 281, 75, 20});
    connect(Graph_vsSel, &PopupMenu::Change, this, Errors::guardedSlot([this] { spectrumMath(); }));
    mathButton(6);
    mathButton(7);
    TextField* ref = dataField(5, {498, 306, 75, 20}, kGreenText);
    ref->hide();
    textLabel(10, {508, 331, 55, 30}, kGreenText, Qt::AlignHCenter, true);
    GraphGenText.add(3, label(w, "GraphGenText", {498, 261, 75, 20}, QStringLiteral("Ref. Illum."), Qt::AlignHCenter));
    GraphGenText[3]->hide();
    Graph_vsSel->hide();

    // "Input: i1 key" labels (68-69) over the measure buttons.
    for (int s = 0; s < 2; ++s) {
        QLabel* l = GraphInputText.add(
            s, label(w, "GraphInputText", {103 + 230 * s, 473, 100, 20}, QStringLiteral("Input: i1 key"), Qt::AlignHCenter));
        l->setFont(smallFont(true));
        l->hide();
    }

    // Sample names (70-72).
    for (int s = 0; s < 2; ++s) {
        auto* t = new TextField(w);
        t->setObjectName(QStringLiteral("GraphSampleName"));
        t->setFont(smallFont());
        t->setAlignment(Qt::AlignCenter);
        t->setLimitText(23);
        t->setTextColor(QColor::fromRgb(s == 0 ? 0x000000 : kRed));
        t->setBackgroundColor(Qt::white);
        t->setText(QStringLiteral("sample%1").arg(s + 1));
        place(t, 107 + 230 * s, 403, 142, 20);
        GraphSampleName.add(s, t);
        connect(t, &TextField::TextChange, this, Errors::guardedSlot([this, s] { GraphSampleName_TextChange(s); }));
        TextField::EntryRules nameRules;
        nameRules.format = [s](const QString& typed) { return finishedSampleName(typed, s); };
        // A character the name cannot hold is refused with a beep: the text and caret stay.
        nameRules.accept = t->refusing(QString::fromLatin1(GraphModel::kRefusedInSampleName), [] { Desktop::beep(); });
        t->setEntryRules(std::move(nameRules));
    }
    GraphGenText.add(1, label(w, "GraphGenText", {7, 403, 95, 20}, QStringLiteral("Name:"), Qt::AlignRight));

    // Each sample's column by its title, the second data row by the format its menu shows.
    for (int s = 0; s < 2; ++s) {
        const QString sample = QStringLiteral("Sample #%1").arg(s + 1);
        AccessibleNames::setName(GraphSampleName[s], sample + QStringLiteral(" name"));
        AccessibleNames::setName(GraphData[2 * s], sample + QStringLiteral(" L*a*b*"));
        AccessibleNames::setName(GraphData[2 * s + 1], [this, sample] { return sample + QLatin1Char(' ') + GraphList->Text(); });
        // "Get Sample" (or "Clear" while the option key is down) of this column.
        AccessibleNames::setName(GraphGetData[s], [b = GraphGetData[s], sample] { return sample + QLatin1Char(' ') + b->text(); });
    }
    AccessibleNames::setName(GraphList, QStringLiteral("Values format"));
    AccessibleNames::setName(GraphDeltaSel, QStringLiteral("Difference formula"));
    AccessibleNames::setName(GraphData[4], QStringLiteral("Colour difference"));
    AccessibleNames::setName(spCan, QStringLiteral("Sample plot"));
    AccessibleNames::setName(mathCan, QStringLiteral("Math plot"));

    // Timer (73) and patch canvas (74).
    Graph_Timer = new QTimer(this);
    Graph_Timer->setInterval(10);
    connect(Graph_Timer, &QTimer::timeout, this, Errors::guardedSlot([this] { Graph_Timer_Action(); }));
    PatchCanvas = canvas("PatchCanvas", {253, 391, 79, 108});
    PatchCanvas->setAttribute(Qt::WA_TranslucentBackground);
    PatchCanvas->Paint = [this](QPainter& g, const QRegion&) { paintPatches(g); };
}
