// The Munsell window's controls, created once at the window coordinates of
// the layout in its four zones (RGB to Munsell, Munsell to RGB and L*a*b*,
// L*a*b* to Munsell, measurement), the keyboard order, and the wiring of
// every control's events to the window's handlers.
#include <QFontMetrics>
#include <QMenu>

#include "app/exception_text.h"
#include "app/accessibility/accessible_names.h"
#include "app/widgets/button_step.h"
#include "app/widgets/content_placement.h"
#include "app/widgets/layout_fonts.h"
#include "colour/validate.h"
#include "tools/munsell/munsell_window.h"

namespace {

enum Align { AlignL, AlignC, AlignR };

struct Caption {
    int index, x, y, w, h;
    const char* text;
    bool heading;  // "System", bold
    Align align;
};

const Caption kCaptions[] = {
    {0, 45, 20, 140, 20, "RGB to Munsell", true, AlignC},
    {13, 35, 78, 38, 20, "R", false, AlignC},
    {14, 96, 78, 38, 20, "G", false, AlignC},
    {15, 157, 78, 38, 20, "B", false, AlignC},
    {7, 374, 78, 46, 20, "Hue", false, AlignC},
    {8, 431, 78, 46, 20, "Value", false, AlignC},
    {9, 483, 78, 56, 20, "Chroma", false, AlignC},
    {2, 25, 150, 180, 20, "Munsell to RGB and L*a*b*", true, AlignC},
    {19, 374, 144, 46, 20, "R", false, AlignC},
    {20, 431, 144, 46, 20, "G", false, AlignC},
    {21, 488, 144, 46, 20, "B", false, AlignC},
    {16, 30, 179, 48, 20, "Hue", false, AlignR},
    {17, 30, 211, 48, 20, "Value", false, AlignR},
    {22, 374, 208, 46, 20, "L*", false, AlignC},
    {23, 431, 208, 46, 20, "a*", false, AlignC},
    {24, 488, 208, 46, 20, "b*", false, AlignC},
    {18, 30, 243, 48, 20, "Chroma", false, AlignR},
    {1, 45, 280, 140, 20, "L*a*b* to Munsell", true, AlignC},
    {6, 22, 310, 63, 20, "Illuminant:", false, AlignR},
    {10, 35, 338, 46, 20, "L*", false, AlignC},
    {11, 92, 338, 46, 20, "a*", false, AlignC},
    {12, 149, 338, 46, 20, "b*", false, AlignC},
    {3, 374, 338, 46, 20, "Hue", false, AlignC},
    {4, 431, 338, 46, 20, "Value", false, AlignC},
    {5, 483, 338, 56, 20, "Chroma", false, AlignC},
    {25, 555, 430, 25, 20, "M0", false, AlignC},
    {26, 555, 461, 25, 20, "M1", false, AlignC},
    {27, 555, 492, 25, 20, "M2", false, AlignC},
};

struct DeltaLabel {
    int index, x, y, w;
    const char* text;
    Align align;
    bool visible;
};

const DeltaLabel kDelta[] = {
    {6, 541, 78, 12, "D", AlignR, false},    {7, 553, 78, 16, "VC", AlignL, false},
    {8, 538, 100, 36, "6,4", AlignC, false}, {0, 198, 338, 12, "D", AlignR, true},
    {1, 210, 338, 24, "Eab", AlignL, true},    {3, 541, 338, 12, "D", AlignR, false},
    {4, 553, 338, 16, "VC", AlignL, false},    {2, 199, 360, 36, "15.6", AlignC, true},
    {5, 538, 360, 36, "6,4", AlignC, false},
};

Qt::Alignment alignment(Align a) {
    return (a == AlignL ? Qt::AlignLeft : a == AlignR ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter;
}

constexpr int kColumns3[3] = {374, 431, 488};

}  // namespace

void Munsell::place(QWidget* control, int left, int top, int width, int height) {
    ContentPlacement::place(*content(), *control, left, top, width, height);
}

void Munsell::createControls() {
    QWidget* c = content();
    auto label = [&]<class L>(ControlArray<L>& array, int index, const QString& text, int x, int y, int w, int h,
                              const QFont& font, Align align) {
        auto* l = array.add(index, new L(text, c));
        // A caption wider than its place takes a smaller size of its font.
        QFont fitted = font;
        while (QFontMetrics(fitted).horizontalAdvance(text) > w && fitted.pixelSize() > 9)
            fitted.setPixelSize(fitted.pixelSize() - 1);
        l->setFont(fitted);
        l->setAlignment(alignment(align));
        place(l, x, y, w, h);
        return l;
    };
    auto field = [&](ControlArray<TextField>& array, int index, int x, int y, int w, bool readOnly, bool ring) {
        auto* t = array.add(index, new TextField(c));
        t->setFont(LayoutFonts::of(true, false));
        t->setReadOnly(readOnly);
        t->setAlignment(Qt::AlignCenter);
        t->setFocusRing(ring);
        place(t, x, y, w, 23);
        return t;
    };
    auto button = [&](const QString& text, QWidget* parent, int x, int y, int w, int h, bool small, bool bold) {
        auto* b = new QPushButton(text, parent);
        b->setFont(LayoutFonts::of(small, bold));
        b->setAutoDefault(false);
        b->setDefault(false);
        place(b, x, y, w, h);
        return b;
    };
    auto canvas = [&](int x, int y, int w, int h) {
        auto* k = new Canvas(c);
        k->setFocusPolicy(Qt::NoFocus);
        k->DoubleBuffer = false;
        place(k, x, y, w, h);
        return k;
    };
    auto separator = [&](int index, int x, int y, bool visible) {
        auto* l = ZoneSeparator.add(index, new LineControl(c));
        l->setBorderColor(QColor(0x80, 0x80, 0x80));
        l->setPoints(x, y + 2, x + 210, y + 2);
        l->setVisible(visible);
    };
    auto group = [&](const QString& caption, int x, int y) {
        auto* g = new QGroupBox(caption, c);
        g->setFont(LayoutFonts::of(true, false));
        place(g, x, y, 210, 51);
        return g;
    };
    auto autoInput = [&](int index, QGroupBox* parent, int y) {
        auto* box = AutoInputBox.add(index, new CheckBox(parent));
        box->setText(QStringLiteral("Auto-input"));
        box->setFont(LayoutFonts::of(true, false));
        place(box, 470, y, 90, 20);
        InsertButton.add(index, button(index == 0 ? QStringLiteral("Get RGB") : QStringLiteral("Get L*a*b*"), parent,
                                       370, y, 80, 22, true, false));
    };

    // Measurement zone buttons and lights.
    MunsellGet = button(QStringLiteral("Measure"), c, 13, 454, 85, 20, true, true);
    MunsellStatus = new OvalLight(c, QColor(255, 0, 0), Qt::black, 1);
    place(MunsellStatus, 105, 459, 9, 9);
    OK = button(QStringLiteral("Close"), c, 498, 530, 70, 20, false, false);
    Help = button(QStringLiteral("Help"), c, 416, 530, 70, 20, false, false);
    Calibrate = button(QStringLiteral("Calibrate"), c, 13, 530, 114, 20, false, false);
    next_flag = new Oval(c, QColor::fromRgb(0x79FFFF), QColor::fromRgb(0x0000FF), 2);
    next_flag->setToolTip(QStringLiteral("The next i1 key press will take a measurement for this tool!"));
    place(next_flag, 120, 457, 13, 13);
    for (const Caption& cap : kCaptions)
        label(MunsellText, cap.index, QString::fromUtf8(cap.text), cap.x, cap.y, cap.w, cap.h,
              LayoutFonts::of(!cap.heading, cap.heading), cap.align);
    Export = button(QStringLiteral("Save to file..."), c, 139, 530, 114, 20, false, false);
    PatchCanvas = canvas(139, 415, 301, 100);

    // RGB to Munsell.
    RGBspaceList = new PopupMenu(c);
    RGBspaceList->setFont(LayoutFonts::of(true, false));
    place(RGBspaceList, 35, 50, 160, 20);
    for (int i = 0; i < 3; ++i) {
        TextField* t = field(RGBbox, i, 35 + 61 * i, 100, 38, false, true);
        t->setText(QStringLiteral("0"));
        t->setLimitText(3);
    }
    for (int i = 0; i < 3; ++i) field(HVC1out, i, kColumns3[i], 100, 46, true, false);
    PatchCanvas1 = canvas(240, 12, 100, 131);
    separator(0, 30, 140, true);
    separator(3, 340, 140, true);
    separator(1, 30, 270, true);
    separator(4, 340, 270, true);
    separator(2, 30, 400, false);
    separator(5, 340, 400, false);

    // L*a*b* to Munsell (inputs and results).
    for (int i = 0; i < 3; ++i) field(LabBox, i, 35 + 57 * i, 360, 46, false, true);
    illuminSel = new PopupMenu(c);
    illuminSel->setFont(LayoutFonts::of(true, false));
    place(illuminSel, 90, 310, 105, 20);
    const int hvc2x[3] = {374, 432, 488};
    for (int i = 0; i < 3; ++i) field(HVC2out, i, hvc2x[i], 360, 46, true, false);
    PatchCanvas2 = canvas(240, 272, 100, 131);

    // Munsell to RGB and L*a*b*.
    for (int i = 0; i < 3; ++i) {
        field(HVCbox, i, 83, 178 + 32 * i, 38, false, false);
        auto* a = HVCarrows.add(i, new UpDownArrows(c));
        place(a, 125, 178 + 32 * i, 13, 23);
    }
    HueMenu = new PopupMenu(c);
    HueMenu->setFont(LayoutFonts::of(true, false));
    place(HueMenu, 147, 178, 50, 20);
    for (const char* f : {"R", "YR", "Y", "GY", "G", "BG", "B", "PB", "P", "RP", "N"}) HueMenu->AddRow(QString::fromLatin1(f));
    HueMenu->setCurrentIndex(0);  // the layout's row, before any handler is bound
    PatchCanvas3 = canvas(240, 142, 100, 131);
    for (int i = 0; i < 3; ++i) field(RGBout, i, kColumns3[i], 166, 46, true, false);
    for (int i = 0; i < 3; ++i) field(LabOut, i, kColumns3[i], 230, 46, true, false);
    auto greenLabel = [&](const QString& text, int y, int h) {
        auto* l = new QLabel(text, c);
        l->setFont(LayoutFonts::of(true, false));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0, 128, 0));
        l->setPalette(p);
        l->setAlignment(alignment(AlignC));
        place(l, 354, y, 200, h);
        return l;
    };
    LabIllumLabel = greenLabel(QStringLiteral("Illuminant: D50"), 252, 18);
    RGBspaceLabel = greenLabel(QStringLiteral("Adobe (1998)"), 188, 20);
    for (int i = 0; i < 3; ++i) {
        auto* a = RGBArrows.add(i, new UpDownArrows(c));
        place(a, 76 + 61 * i, 100, 13, 23);
    }

    // Group boxes of the Get buttons and auto-input.
    InsertLabBox = group(QStringLiteral("Get L*a*b* from \"Munsell to L*a*b*\""), 354, 287);
    autoInput(1, InsertLabBox, 310);
    InsertRGBbox = group(QStringLiteral("Get RGB from \"Munsell to RGB\""), 354, 27);
    autoInput(0, InsertRGBbox, 50);

    // Measured data and the remaining labels.
    for (int i = 0; i < 3; ++i) {
        TextField* t = field(MunsellData, i, 445, 430 + 31 * i, 110, true, false);
        t->setText(i < 2 ? QStringLiteral("10,0YR 8,8/35,8") : QStringLiteral("71,0/-15,4/-13,6"));
    }
    // Each field carries its array's name.
    for (const auto& [array, name] : {std::pair{&RGBbox, "RGBbox"}, {&HVC1out, "HVC1out"}, {&LabBox, "LabBox"},
                                      {&HVC2out, "HVC2out"}, {&HVCbox, "HVCbox"}, {&RGBout, "RGBout"},
                                      {&LabOut, "LabOut"}, {&MunsellData, "MunsellData"}})
        for (const auto& [i, t] : *array) t->setObjectName(QLatin1String(name));
    for (const DeltaLabel& d : kDelta) {
        QLabel* l = label(DeltaText, d.index, QString::fromLatin1(d.text), d.x, d.y, d.w, 20, LayoutFonts::of(true, false),
                          d.align);
        l->setVisible(d.visible);
    }
    const char* units[2] = {"HVC", "L*a*b* Ill-C"};
    const int unitBox[2][2] = {{531, 48}, {447, 80}};
    for (int i = 0; i < 2; ++i) {
        auto* r = UnitsButton.add(i, new RadioButton(c));
        r->setText(QString::fromLatin1(units[i]));
        r->setFont(LayoutFonts::of(true, false));
        place(r, unitBox[i][0], 405, unitBox[i][1], 20);
    }
    UnitsButton[0]->setValue(true);
    const int nacBox[4][4] = {{}, {1, 100, 33, 0}, {1, 360, 33, 0}, {143, 242, 80, 1}};
    for (int i = 1; i <= 3; ++i) {
        QLabel* l = label(NaC_label, i, i == 3 ? QStringLiteral("MAX for PB") : QStringLiteral("NaC"), nacBox[i][0],
                          nacBox[i][1], nacBox[i][2], 20, LayoutFonts::of(true, true), nacBox[i][3] ? AlignL : AlignC);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(255, 0, 0));
        l->setPalette(p);
    }
    for (auto& [i, l] : MunsellText) l->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The zones' names begin the names of their controls ("RGB to Munsell R").
    const auto zone = [](const QString& name, std::initializer_list<QWidget*> controls) {
        for (QWidget* w : controls) AccessibleNames::setGroup(w, name);
    };
    for (int i = 0; i < 3; ++i) {
        zone(QStringLiteral("RGB to Munsell"), {RGBbox[i], HVC1out[i]});
        zone(QStringLiteral("Munsell to RGB and L*a*b*"), {HVCbox[i], RGBout[i], LabOut[i]});
        zone(QStringLiteral("L*a*b* to Munsell"), {LabBox[i], HVC2out[i]});
        zone(QStringLiteral("Measured"), {MunsellData[i]});
        AccessibleNames::setName(MunsellData[i], QStringLiteral("M%1").arg(i));
    }
    zone(QStringLiteral("RGB to Munsell"), {RGBspaceList, DeltaText[8]});
    zone(QStringLiteral("Munsell to RGB and L*a*b*"), {HueMenu});
    zone(QStringLiteral("L*a*b* to Munsell"), {illuminSel, DeltaText[2], DeltaText[5]});
    zone(QStringLiteral("Measured"), {UnitsButton[0], UnitsButton[1]});
    // Each difference read-out by its caption ("Δ" and the formula's letters
    // beside it), which show and open what the read-out does.
    for (const auto& [value, delta, letters] : {std::tuple{2, 0, 1}, std::tuple{5, 3, 4}, std::tuple{8, 6, 7}}) {
        QLabel* d = DeltaText[delta];
        QLabel* l = DeltaText[letters];
        AccessibleNames::setName(DeltaText[value], [d, l] { return d->text() + l->text(); });
        AccessibleNames::setSameAs(d, DeltaText[value]);
        AccessibleNames::setSameAs(l, DeltaText[value]);
    }
    AccessibleNames::setName(RGBspaceList, QStringLiteral("RGB space"));
    AccessibleNames::setName(HueMenu, QStringLiteral("Hue family"));

    // Keyboard order: the focusable controls by their tab indexes.
    QWidget* previous = nullptr;
    for (QWidget* w : std::initializer_list<QWidget*>{
             RGBspaceList, RGBbox[0], RGBbox[1], RGBbox[2], HVCbox[0], HueMenu, HVCbox[1], HVCbox[2], illuminSel,
             LabBox[0], LabBox[1], LabBox[2], Calibrate, MunsellGet, Export, Help, OK, AutoInputBox[0],
             InsertButton[0], HVC1out[0], HVC1out[1], HVC1out[2], RGBout[0], RGBout[1], RGBout[2], LabOut[0],
             LabOut[1], LabOut[2], AutoInputBox[1], InsertButton[1], HVC2out[0], HVC2out[1], HVC2out[2],
             UnitsButton[0], UnitsButton[1], MunsellData[0], MunsellData[1], MunsellData[2]}) {
        if (previous) setTabOrder(previous, w);
        previous = w;
    }

    // Events.
    using Errors::guardedSlot;
    connect(MunsellGet, &QPushButton::clicked, this, guardedSlot([this] { MunsellGet_Action(); }));
    connect(OK, &QPushButton::clicked, this, guardedSlot([this] { OK_Action(); }));
    connect(Help, &QPushButton::clicked, this, guardedSlot([this] { Help_Action(); }));
    connect(Calibrate, &QPushButton::clicked, this, guardedSlot([this] { Calibrate_Action(); }));
    connect(Export, &QPushButton::clicked, this, guardedSlot([this] { Export_Action(); }));
    next_flag->MouseEnter = [this] { next_flag_MouseEnter(); };
    next_flag->MouseExit = [this] { next_flag_MouseExit(); };
    connect(RGBspaceList, &PopupMenu::Change, this, guardedSlot([this] { RGBspaceList_Change(); }));
    connect(illuminSel, &PopupMenu::Change, this, guardedSlot([this] { illuminSel_Change(); }));
    connect(HueMenu, &PopupMenu::Change, this, guardedSlot([this] { HueMenu_Change(); }));

    const auto menuOf = [](auto* t, auto construct, auto action) {
        t->menu.ConstructContextualMenu = [construct](QMenu& m, int, int) {
            bool shown = false;
            Errors::guarded(Errors::kHandlerHeadline, [&] { shown = construct(m); });
            return shown;
        };
        t->menu.ContextualMenuAction = [action](QAction* a) {
            bool handled = false;
            Errors::guarded(Errors::kHandlerHeadline, [&] { handled = action(a); });
            return handled;
        };
    };
    for (int i = 0; i < 3; ++i) {
        connect(RGBbox[i], &TextField::TextChange, this, guardedSlot([this, i] { RGBbox_TextChange(i); }));
        connect(RGBbox[i], &TextField::GotFocus, this, guardedSlot([this, i] { RGBbox_GotFocus(i); }));
        connect(RGBbox[i], &TextField::LostFocus, this, guardedSlot([this, i] { RGBbox_LostFocus(i); }));
        connect(LabBox[i], &TextField::TextChange, this, guardedSlot([this, i] { LabBox_TextChange(i); }));
        RGBbox[i]->setEntryRules(boxRules([] { return std::pair{0.0f, 255.0f}; }, 0));
        LabBox[i]->setEntryRules(boxRules([this, i] { return labLimits(i); }, -1));
        TextField::EntryRules hvc = boxRules([this, i] { return hvcLimits(i); }, 1, &chromaCut_[std::size_t(i)]);
        if (i == 2) {
            // A chroma cut to its family's most says so, also where the cut
            // leaves the box as it was (44.0 and a further digit): then no
            // change follows to read the cut. The line edit judges a cut text
            // once more before its change, so the text before the key, not
            // the box's text of the moment, tells the two apart.
            hvc.accept = [this, accept = hvc.accept](QString& text, int& caret) {
                const bool taken = accept(text, caret);
                if (chromaCut_[2] == 1) {
                    showChromaMax();
                    if (text == chromaHeld_) chromaCut_[2] = 0;
                }
                return taken;
            };
        }
        HVCbox[i]->setEntryRules(std::move(hvc));
        connect(LabBox[i], &TextField::GotFocus, this, guardedSlot([this, i] { LabBox_GotFocus(i); }));
        connect(LabBox[i], &TextField::LostFocus, this, guardedSlot([this, i] { LabBox_LostFocus(i); }));
        connect(HVCbox[i], &TextField::TextChange, this, guardedSlot([this, i] { HVCbox_TextChange(i); }));
        connect(HVCbox[i], &TextField::GotFocus, this, guardedSlot([this, i] { HVCbox_GotFocus(i); }));
        connect(HVCbox[i], &TextField::LostFocus, this, guardedSlot([this, i] { HVCbox_LostFocus(i); }));
        for (TextField* t : {HVC1out[i], HVC2out[i]})
            connect(t, &TextField::LostFocus, this, guardedSlot([t] {
                if (t->personLeft()) t->setSelLength(0);
            }));
        connect(RGBArrows[i], &UpDownArrows::Up, this, guardedSlot([this, i] { RGBArrows_Up(i); }));
        connect(RGBArrows[i], &UpDownArrows::Down, this, guardedSlot([this, i] { RGBArrows_Down(i); }));
        connect(HVCarrows[i], &UpDownArrows::Up, this, guardedSlot([this, i] { HVCarrows_Up(i); }));
        connect(HVCarrows[i], &UpDownArrows::Down, this, guardedSlot([this, i] { HVCarrows_Down(i); }));
        menuOf(RGBbox[i], [this](QMenu& m) { return RGBbox_ConstructContextualMenu(m); },
               [this](QAction* a) { return RGBbox_ContextualMenuAction(a); });
        menuOf(LabBox[i], [this](QMenu& m) { return LabBox_ConstructContextualMenu(m); },
               [this](QAction* a) { return LabBox_ContextualMenuAction(a); });
        menuOf(HVCbox[i], [this](QMenu& m) { return HVCbox_ConstructContextualMenu(m); },
               [this](QAction* a) { return HVCbox_ContextualMenuAction(a); });
        menuOf(HVC1out[i], [this](QMenu& m) { return HVC1out_ConstructContextualMenu(m); },
               [this](QAction* a) { return HVC1out_ContextualMenuAction(a); });
        menuOf(HVC2out[i], [this](QMenu& m) { return HVC2out_ConstructContextualMenu(m); },
               [this](QAction* a) { return HVC2out_ContextualMenuAction(a); });
        menuOf(RGBout[i], [this](QMenu& m) { return RGBout_ConstructContextualMenu(m); },
               [this](QAction* a) { return RGBout_ContextualMenuAction(a); });
        menuOf(LabOut[i], [this](QMenu& m) { return LabOut_ConstructContextualMenu(m); },
               [this](QAction* a) { return LabOut_ContextualMenuAction(a); });
        menuOf(MunsellData[i], [this, i](QMenu& m) { return MunsellData_ConstructContextualMenu(i, m); },
               [this](QAction* a) { return MunsellData_ContextualMenuAction(a); });
    }
    for (int i = 0; i < 2; ++i) {
        connect(AutoInputBox[i], &CheckBox::Action, this, guardedSlot([this, i] { AutoInputBox_Action(i); }));
        ButtonStep::onClick(InsertButton[i], [this, i] { InsertButton_Action(i); });
        connect(UnitsButton[i], &RadioButton::Action, this, guardedSlot([this, i] { UnitsButton_Action(i); }));
    }
    // The ΔE read-out's three labels (Δ, its formula's subscript and the
    // value) share the formula menu; the keys reach it once, at the value.
    for (int index = 0; index < 3; ++index) {
        menuOf(DeltaText[index], [this, index](QMenu& m) { return DeltaText_ConstructContextualMenu(index, m); },
               [this](QAction* a) { return DeltaText_ContextualMenuAction(a); });
        if (index != 2) DeltaText[index]->setFocusProxy(DeltaText[2]);
    }
    PatchCanvas->Paint = [this](QPainter& g, const QRegion&) { g.drawImage(0, 0, patchImage(0)); };
    PatchCanvas1->Paint = [this](QPainter& g, const QRegion&) { g.drawImage(0, 0, patchImage(1)); };
    PatchCanvas2->Paint = [this](QPainter& g, const QRegion&) { g.drawImage(0, 0, patchImage(2)); };
    PatchCanvas3->Paint = [this](QPainter& g, const QRegion&) { g.drawImage(0, 0, patchImage(3)); };
}
