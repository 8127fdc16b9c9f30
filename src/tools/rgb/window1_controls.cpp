// The control tables of the RGB vs RGB window: every control with its kind,
// parent and page, design place (window coordinates, converted here once to
// its parent's), text, style, settings, tab index and handlers, in creation
// order. The right half is the left half moved right by 555 points with the
// exceptions the design lists (the right "M2" condition button at 716, the
// right "Input: i1 key" label not bold, the right illuminant caption without
// its trailing blank, the right page panel's place in the focus order).
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <map>

#include "app/widgets/layout_fonts.h"
#include "app/widgets/number_rules.h"
#include "app/widgets/next_input_flag.h"
#include "tools/rgb/task.h"
#include "app/accessibility/accessible_names.h"
#include "tools/rgb/window1.h"

namespace {

constexpr int kSep = 555;  // design distance between a left control and its right twin

enum class Font { System, Small };

struct Look {
    Font font = Font::System;
    bool bold = false;
    int align = 0;          // 0 default, 1 left, 2 centred, 3 right
    QRgb colour = 0x000000;
};

QFont fontOf(const Look& look) {
    QFont f = look.font == Font::Small ? LayoutFonts::smallSystem() : LayoutFonts::system();
    f.setBold(look.bold);
    return f;
}

Qt::Alignment alignmentOf(int align) {
    switch (align) {
        case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
        case 3: return Qt::AlignRight | Qt::AlignVCenter;
        default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

void setTextColour(QWidget* w, QRgb colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    p.setColor(QPalette::ButtonText, QColor::fromRgb(colour));
    w->setPalette(p);
}

QLabel* newLabel(QWidget* parent, const QString& text, const Look& look) {
    auto* l = new QLabel(text, parent);
    l->setFont(fontOf(look));
    l->setAlignment(alignmentOf(look.align));
    setTextColour(l, look.colour);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setFocusPolicy(Qt::NoFocus);
    return l;
}

// A text area: single line, border, white, centred unless told otherwise.
TextField* newBox(QWidget* parent, const Look& look, bool readOnly, bool focusRing, int limit = 0) {
    auto* t = new TextField(parent);
    t->setFont(fontOf(look));
    t->setAlignment(look.align == 0 ? Qt::AlignLeft : alignmentOf(look.align));
    t->setReadOnly(readOnly);
    t->setFocusRing(focusRing);
    t->setLimitText(limit);
    t->setBackgroundColor(Qt::white);
    return t;
}

PopupMenu* newPopup(QWidget* parent, Font font) {
    auto* p = new PopupMenu(parent);
    p->setFont(fontOf({font}));
    return p;
}

CheckBox* newCheck(QWidget* parent, const QString& text, Font font) {
    auto* c = new CheckBox(parent);
    c->setText(text);
    c->setFont(fontOf({font}));
    return c;
}

RadioButton* newRadio(QWidget* parent, const QString& text, const Look& look, bool on) {
    auto* r = new RadioButton(parent);
    r->setText(text);
    r->setFont(fontOf(look));
    r->setValue(on);
    return r;
}

BevelButton* newBevel(QWidget* parent, const QString& caption, bool bold, BevelButton::Bevel bevel,
                      BevelButton::ButtonType type, BevelButton::MenuStyle menu) {
    auto* b = new BevelButton(parent);
    b->setFont(LayoutFonts::system());
    b->setCaption(caption);
    b->setBold(bold);
    b->setBevel(bevel);
    b->setButtonType(type);
    b->setMenuStyle(menu);
    return b;
}

ScrollBar* newSlider(QWidget* parent, int pageStep) {
    auto* s = new ScrollBar(Qt::Vertical, parent);
    s->setRange(0, 255);
    s->setValue(0);
    s->setLineStep(1);
    s->setPageStep(pageStep);
    s->setFocusPolicy(Qt::StrongFocus);
    s->setShownScale(255, -1);  // the window keeps every channel inverted: 255 at the top
    return s;
}

Canvas* newCanvas(QWidget* parent, bool doubleBuffer) {
    auto* c = new Canvas(parent);
    c->DoubleBuffer = doubleBuffer;
    return c;
}

QPushButton* newPush(QWidget* parent, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setFont(LayoutFonts::smallSystem());
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

const char* pick(int side, const char* left, const char* right) { return side == 0 ? left : right; }

}  // namespace

// Wires a control's Qt signal to a window handler that takes the control.
#define WIRE(ctl, Signal, Handler) \
    connect(ctl, &std::remove_pointer_t<decltype(ctl)>::Signal, this, [this, c_ = ctl] { Handler(*c_); })
#define OPEN(ctl, Handler) onOpen([this, c_ = ctl] { Handler(*c_); })
#define MENU(ctl, Construct, Act)                                                                                 \
    do {                                                                                                          \
        ctl->menu.ConstructContextualMenu = [this, c_ = ctl](QMenu& m, int x, int y) { return Construct(*c_, m, x, y); }; \
        ctl->menu.ContextualMenuAction = [this, c_ = ctl](QAction* a) { return Act(*c_, a); };                   \
    } while (0)

namespace {

struct Row {
    QString key;
    std::function<void()> make;
};

std::vector<Row>& rows() {
    static std::vector<Row> r;
    return r;
}

QString keyOf(const char* name, int index = -1) {
    return index < 0 ? QString::fromLatin1(name) : QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

void row(QString key, std::function<void()> make) { rows().push_back({std::move(key), std::move(make)}); }

}  // namespace

template <class T>
T* Window1::add(T* c, const char* name, int index, int left, int top, int width, int height, int tab) {
    const QString n = QString::fromLatin1(name);
    c->setObjectName(keyOf(name, index));
    if (index >= 0) ControlIndex::set(c, index);
    if constexpr (std::is_base_of_v<QWidget, T>) {
        const QPoint o = windowOrigin(c->parentWidget());
        c->setGeometry(left - o.x(), top - o.y(), width, height);
    }
    controls_.push_back({n, index, c, tab, QRect(left, top, width, height)});
    return c;
}

QPoint Window1::windowOrigin(const QWidget* parent) const {
    if (!parent || parent == content()) return {0, 0};
    return parent->mapTo(content(), QPoint(0, 0));
}

// ---- The nine construction steps ----
//
// The rows of the tables are generated in creation order; each step runs the
// rows from its first control up to the first control of the next step.

void Window1::CreateControls() {
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    _CreateControls4();
    _CreateControls5();
    _CreateControls6();
    _CreateControls7();
    _CreateControls8();
    applyTabOrder();
}

namespace {

// First control of each step, and the position reached so far.
const char* const kStepStarts[] = {"w2", "RGBlabelsSp1(3)", "D1PadText(4)", "RGB_get(0)", "DeltaText(7)",
                                   "RGBlabelsSp2(0)", "D2PadText(1)", "MeasCondButtonSp2(1)", "CheckBoxC2"};

void runStep(int step) {
    auto& r = rows();
    const QString first = QString::fromLatin1(kStepStarts[step]);
    const QString next = step + 1 < 9 ? QString::fromLatin1(kStepStarts[step + 1]) : QString();
    auto it = std::find_if(r.begin(), r.end(), [&](const Row& row) { return row.key == first; });
    for (; it != r.end() && it->key != next; ++it) it->make();
}

}  // namespace

void Window1::_CreateControls0() {
    // All rows are generated first (cheap closures), then run step by step.
    rows().clear();

    row("w2", [this] {
        w2 = add(newCanvas(content(), true), "w2", -1, 239, 34, 316, 355, 1);
        w2->setFocusPolicy(Qt::StrongFocus);
        w2->MouseDown = [this](int x, int y) { return w2_MouseDown(*w2, x, y); };
        OPEN(w2, w2_Open);
        w2->Paint = [this](QPainter& g, const QRegion& r) { w2_Paint(*w2, g, r); };
        w2->menu.ConstructContextualMenu = [this](QMenu& m, int x, int y) { return w2_ConstructContextualMenu(*w2, m, x, y); };
        w2->MouseMove = [this](int x, int y) { w2_MouseMove(*w2, x, y); };
        w2->MouseExit = [this] { w2_MouseExit(*w2); };
        w2->MouseUp = [this](int x, int y) { w2_MouseUp(*w2, x, y); };
    });
    row("ModeButton", [this] {
        ModeButton = add(newBevel(content(), "Compare Mode", true, BevelButton::NormalBevel, BevelButton::Push,
                                  BevelButton::NoMenu),
                         "ModeButton", -1, 325, 4, 149, 21, 2);
        OPEN(ModeButton, ModeButton_Open);
        WIRE(ModeButton, Action, ModeButton_Action);
    });
    const int lrLeft[2] = {276, 484};
    const char* lrCaption[2] = {"==>", "<=="};
    for (int i = 0; i < 2; ++i)
        row(keyOf("ModeButtonLR", i), [this, i, lrLeft, lrCaption] {
            BevelButton* b = addMember(ModeButtonLR,
                                       newBevel(content(), lrCaption[i], true, BevelButton::NormalBevel,
                                                BevelButton::Push, BevelButton::NoMenu),
                                       "ModeButtonLR", i, lrLeft[i], 4, 39, 21, 3 + i);
            OPEN(b, ModeButtonLR_Open);
            WIRE(b, Action, ModeButtonLR_Action);
        });
    row("SpaceTab1", [this] {
        SpaceTab1 = add(newBevel(content(), "Space #1", true, BevelButton::SmallBevel, BevelButton::Sticky,
                                 BevelButton::MenuAtRight),
                        "SpaceTab1", -1, 74, 12, 88, 28, 5);
        WIRE(SpaceTab1, Action, SpaceTab1_Action);
        OPEN(SpaceTab1, SpaceTab1_Open);
    });
    row("SpaceTab2", [this] {
        SpaceTab2 = add(newBevel(content(), "Space #2", true, BevelButton::SmallBevel, BevelButton::Sticky,
                                 BevelButton::MenuAtRight),
                        "SpaceTab2", -1, 630, 12, 88, 28, 6);
        WIRE(SpaceTab2, Action, SpaceTab2_Action);
        OPEN(SpaceTab2, SpaceTab2_Open);
    });
    row("SpacePanel1", [this] {
        SpacePanel1 = add(new PagePanel(3, content()), "SpacePanel1", -1, 0, 40, 235, 520, 7);
        OPEN(SpacePanel1, SpacePanel1_Open);
        WIRE(SpacePanel1, Change, SpacePanel1_Change);
    });

    createSpacePage(0);
    createDeckPage(0, 1);
    createPadTexts(0);
    createDeckPage(0, 2);
    createMeasurementGroup(0);
    createChipCanvases(0);
    createMouseGroup();
    createDeltaGroupFirst();
    createDeltaGroupRest();
    row("SpacePanel2", [this] {
        SpacePanel2 = add(new PagePanel(3, content()), "SpacePanel2", -1, 555, 40, 235, 520, 10);
        OPEN(SpacePanel2, SpacePanel2_Open);
        WIRE(SpacePanel2, Change, SpacePanel2_Change);
    });
    createSpacePage(1);
    createDeckPage(1, 1);
    createPadTexts(1);
    createDeckPage(1, 2);
    createMeasurementGroup(1);
    createChipCanvases(1);
    createBottomRow();

    runStep(0);
}

void Window1::_CreateControls1() { runStep(1); }
void Window1::_CreateControls2() { runStep(2); }
void Window1::_CreateControls3() { runStep(3); }
void Window1::_CreateControls4() { runStep(4); }
void Window1::_CreateControls5() { runStep(5); }
void Window1::_CreateControls6() { runStep(6); }
void Window1::_CreateControls7() { runStep(7); }
void Window1::_CreateControls8() {
    runStep(8);
    rows().clear();
}

// ---- RGB-space page (page 0) ----

void Window1::createSpacePage(int side) {
    const int dx = side * kSep;
    auto page = [this, side] { return (side == 0 ? SpacePanel1 : SpacePanel2)->page(0); };
    ScrollBar*& yscroll = side == 0 ? YscrollSp1 : YscrollSp2;
    ControlArray<ScrollBar>& rgbScroll = side == 0 ? RGBscrollSp1 : RGBscrollSp2;
    ControlArray<TextField>& rgbBox = side == 0 ? RGBboxSp1 : RGBboxSp2;
    ControlArray<TextField>& xyzBox = side == 0 ? XYZsp1box : XYZsp2box;

    row(pick(side, "YscrollSp1", "YscrollSp2"), [=, this, &yscroll] {
        ScrollBar* s = yscroll = add(newSlider(page(), 8), pick(side, "YscrollSp1", "YscrollSp2"), -1, 23 + dx, 150, 22, 220, 4);
        if (side == 0) {
            OPEN(s, YscrollSp1_Open);
            WIRE(s, ValueChanged, YscrollSp1_ValueChanged);
            s->MouseWheel = [this, s](int x, int y, int ddx, int ddy) { YscrollSp1_MouseWheel(*s, x, y, ddx, ddy);
                return true;  // the handler moved the slider; Qt's own scrolling would move it again
            };
        } else {
            OPEN(s, YscrollSp2_Open);
            WIRE(s, ValueChanged, YscrollSp2_ValueChanged);
            s->MouseWheel = [this, s](int x, int y, int ddx, int ddy) { YscrollSp2_MouseWheel(*s, x, y, ddx, ddy);
                return true;  // the handler moved the slider; Qt's own scrolling would move it again
            };
        }
    });
    for (int i = 0; i < 3; ++i)
        row(keyOf(pick(side, "RGBscrollSp1", "RGBscrollSp2"), i), [=, this, &rgbScroll] {
            ScrollBar* s = addMember(rgbScroll, newSlider(page(), 10), pick(side, "RGBscrollSp1", "RGBscrollSp2"), i,
                                     80 + 57 * i + dx, 150, 22, 220, 5 + i);
            if (side == 0) {
                OPEN(s, RGBscrollSp1_Open);
                WIRE(s, ValueChanged, RGBscrollSp1_ValueChanged);
                s->MouseWheel = [this, s](int x, int y, int ddx, int ddy) { RGBscrollSp1_MouseWheel(*s, x, y, ddx, ddy);
                return true;  // the handler moved the slider; Qt's own scrolling would move it again
            };
            } else {
                OPEN(s, RGBscrollSp2_Open);
                WIRE(s, ValueChanged, RGBscrollSp2_ValueChanged);
                s->MouseWheel = [this, s](int x, int y, int ddx, int ddy) { RGBscrollSp2_MouseWheel(*s, x, y, ddx, ddy);
                return true;  // the handler moved the slider; Qt's own scrolling would move it again
            };
            }
        });
    for (int i = 0; i < 3; ++i)
        row(keyOf(pick(side, "RGBboxSp1", "RGBboxSp2"), i), [=, this, &rgbBox] {
            TextField* t = addMember(rgbBox, newBox(page(), {Font::System, false, 2}, false, true, 3),
                                     pick(side, "RGBboxSp1", "RGBboxSp2"), i, 72 + 57 * i + dx, 400, 38, 25, 8 + i);
            t->setEntryRules(NumberRules::wholeNumbers(0, 255));
            if (side == 0) {
                WIRE(t, LostFocus, RGBboxSp1_LostFocus);
                OPEN(t, RGBboxSp1_Open);
                WIRE(t, GotFocus, RGBboxSp1_GotFocus);
                WIRE(t, TextChange, RGBboxSp1_TextChange);
                MENU(t, RGBboxSp1_ConstructContextualMenu, RGBboxSp1_ContextualMenuAction);
            } else {
                WIRE(t, LostFocus, RGBboxSp2_LostFocus);
                OPEN(t, RGBboxSp2_Open);
                WIRE(t, GotFocus, RGBboxSp2_GotFocus);
                WIRE(t, TextChange, RGBboxSp2_TextChange);
                MENU(t, RGBboxSp2_ConstructContextualMenu, RGBboxSp2_ContextualMenuAction);
            }
        });
    for (int i = 0; i < 3; ++i)
        row(keyOf(pick(side, "XYZsp1box", "XYZsp2box"), i), [=, this, &xyzBox] {
            TextField* t = addMember(xyzBox, newBox(page(), {Font::System, false, 2}, true, false),
                                     pick(side, "XYZsp1box", "XYZsp2box"), i, 68 + 57 * i + dx, 441, 46, 25, 11 + i);
            if (side == 0) {
                WIRE(t, LostFocus, XYZsp1box_LostFocus);
                OPEN(t, XYZsp1box_Open);
                MENU(t, XYZsp1box_ConstructContextualMenu, XYZsp1box_ContextualMenuAction);
            } else {
                WIRE(t, LostFocus, XYZsp2box_LostFocus);
                OPEN(t, XYZsp2box_Open);
                MENU(t, XYZsp2box_ConstructContextualMenu, XYZsp2box_ContextualMenuAction);
            }
        });
    for (int i = 0; i < 3; ++i)
        row(keyOf("LabBox", 3 * side + i), [=, this] {
            TextField* t = addMember(LabBox, newBox(page(), {Font::System, false, 2}, false, true), "LabBox",
                                     3 * side + i, 68 + 57 * i + dx, 482, 46, 25, 14 + i);
            WIRE(t, LostFocus, LabBox_LostFocus);
            WIRE(t, GotFocus, LabBox_GotFocus);
            OPEN(t, LabBox_Open);
            WIRE(t, TextChange, LabBox_TextChange);
            MENU(t, LabBox_ConstructContextualMenu, LabBox_ContextualMenuAction);
            t->KeyDown = [this, t](const QString& key) { return LabBox_KeyDown(*t, key); };
            t->setEntryRules(labBoxRules(3 * side + i));
        });
    row(pick(side, "Sp1XYZlist", "Sp2XYZlist"), [=, this] {
        PopupMenu* p = add(newPopup(page(), Font::Small), pick(side, "Sp1XYZlist", "Sp2XYZlist"), -1, 0 + dx, 441, 67, 20, 17);
        if (side == 0) {
            Sp1XYZlist = p;
            OPEN(p, Sp1XYZlist_Open);
            WIRE(p, Change, Sp1XYZlist_Change);
        } else {
            Sp2XYZlist = p;
            OPEN(p, Sp2XYZlist_Open);
            WIRE(p, Change, Sp2XYZlist_Change);
        }
    });
    row(pick(side, "Sp1LabList", "Sp2LabList"), [=, this] {
        PopupMenu* p = add(newPopup(page(), Font::Small), pick(side, "Sp1LabList", "Sp2LabList"), -1, 0 + dx, 482, 67, 20, 18);
        if (side == 0) {
            Sp1LabList = p;
            WIRE(p, Change, Sp1LabList_Change);
            OPEN(p, Sp1LabList_Open);
        } else {
            Sp2LabList = p;
            OPEN(p, Sp2LabList_Open);
            WIRE(p, Change, Sp2LabList_Change);
        }
    });
    row(pick(side, "Sp1D50", "Sp2D50"), [=, this] {
        CheckBox* c = add(newCheck(page(), "L*a*b* / L*u*v* in D50", Font::Small), pick(side, "Sp1D50", "Sp2D50"), -1,
                          28 + dx, 511, 150, 23, 19);
        if (side == 0) {
            Sp1D50 = c;
            OPEN(c, Sp1D50_Open);
            WIRE(c, Action, Sp1D50_Action);
        } else {
            Sp2D50 = c;
            OPEN(c, Sp2D50_Open);
            WIRE(c, Action, Sp2D50_Action);
        }
    });
    row(pick(side, "Sp1LabIn", "Sp2LabIn"), [=, this] {
        CheckBox* c = add(newCheck(page(), "L*a*b* / L*u*v* input", Font::Small), pick(side, "Sp1LabIn", "Sp2LabIn"), -1,
                          28 + dx, 530, 130, 23, 20);
        if (side == 0) {
            Sp1LabIn = c;
            OPEN(c, Sp1LabIn_Open);
            WIRE(c, Action, Sp1LabIn_Action);
        } else {
            Sp2LabIn = c;
            OPEN(c, Sp2LabIn_Open);
            WIRE(c, Action, Sp2LabIn_Action);
        }
    });
    row(pick(side, "Sp1ListBack", "Sp2ListBack"), [=, this] {
        auto* r = add(new RectangleBox(page()), pick(side, "Sp1ListBack", "Sp2ListBack"), -1, 39 + dx, 46, 160, 65, 21);
        r->setFillColor(Qt::white);
        r->setBorderWidth(1);
        r->setTopLeftColor(Qt::black);
        r->setBottomRightColor(Qt::black);
        if (side == 0) {
            Sp1ListBack = r;
            OPEN(r, Sp1ListBack_Open);
        } else {
            Sp2ListBack = r;
            OPEN(r, Sp2ListBack_Open);
        }
    });
    row(pick(side, "Sp1SpaceList", "Sp2SpaceList"), [=, this] {
        RectangleBox* back = side == 0 ? Sp1ListBack : Sp2ListBack;
        PopupMenu* p = add(newPopup(back, Font::System), pick(side, "Sp1SpaceList", "Sp2SpaceList"), -1, 49 + dx, 55, 140, 20, 0);
        if (side == 0) {
            Sp1SpaceList = p;
            OPEN(p, Sp1SpaceList_Open);
            WIRE(p, Change, Sp1SpaceList_Change);
        } else {
            Sp2SpaceList = p;
            OPEN(p, Sp2SpaceList_Open);
            WIRE(p, Change, Sp2SpaceList_Change);
        }
    });
    row(pick(side, "Sp1IllumBox", "Sp2IllumBox"), [=, this] {
        RectangleBox* back = side == 0 ? Sp1ListBack : Sp2ListBack;
        QLabel* l = add(newLabel(back, side == 0 ? "Illuminant: " : "Illuminant:", {Font::System, true, 2}),
                        pick(side, "Sp1IllumBox", "Sp2IllumBox"), -1, 49 + dx, 85, 140, 20, 1);
        if (side == 0) {
            Sp1IllumBox = l;
            OPEN(l, Sp1IllumBox_Open);
        } else {
            Sp2IllumBox = l;
            OPEN(l, Sp2IllumBox_Open);
        }
    });
    const char* letters[4] = {"Y", "R", "G", "B"};
    const QRgb letterColours[4] = {0x004000, 0xFF0000, 0x008040, 0x0000FF};
    ControlArray<QLabel>& rgbLabels = side == 0 ? RGBlabelsSp1 : RGBlabelsSp2;
    for (int i = 0; i < 4; ++i)
        row(keyOf(pick(side, "RGBlabelsSp1", "RGBlabelsSp2"), i), [=, this, &rgbLabels] {
            QLabel* l = addMember(rgbLabels, newLabel(page(), letters[i], {Font::System, true, 2, letterColours[i]}),
                                  pick(side, "RGBlabelsSp1", "RGBlabelsSp2"), i, 23 + 57 * i + dx, 125, 22, 18, 22 + i);
            if (side == 0) OPEN(l, RGBlabelsSp1_Open);
            else OPEN(l, RGBlabelsSp2_Open);
        });
    // Each channel's clip mark, lit red while the channel is clipped.
    for (int i = 0; i < 3; ++i)
        row(keyOf("SpClipDisplay", 3 * side + i), [=, this] {
            auto* mark = new Mark(QStringLiteral("!"), QColor(0xFF0000), QColor(0xC0C0C0), page());
            const Look look{Font::System, true, 2, 0xFF0000};
            mark->setFont(fontOf(look));
            mark->setAlignment(alignmentOf(look.align));
            mark->setMarks(QStringLiteral("Space %1 %2 clipped").arg(side + 1).arg(QLatin1String(letters[i + 1])));
            Mark* m = addMember(SpClipDisplay, mark, "SpClipDisplay", 3 * side + i, 80 + 57 * i + dx, 380, 22, 20, 26 + i);
            OPEN(m, SpClipDisplay_Open);
        });
    row(pick(side, "RGBtitleSp1", "RGBtitleSp2"), [=, this] {
        QLabel* l = add(newLabel(page(), "RGB", {Font::System, true, 2}), pick(side, "RGBtitleSp1", "RGBtitleSp2"), -1,
                        18 + dx, 405, 40, 20, 29);
        if (side == 0) {
            RGBtitleSp1 = l;
            OPEN(l, RGBtitleSp1_Open);
        } else {
            RGBtitleSp2 = l;
            OPEN(l, RGBtitleSp2_Open);
        }
    });
    createGoButton(side);
}

void Window1::createGoButton(int side) {
    const int dx = side * kSep;
    auto page = [this, side] { return (side == 0 ? SpacePanel1 : SpacePanel2)->page(0); };
    row(pick(side, "GoButtonSp1", "GoButtonSp2"), [=, this] {
        BevelButton* b = add(newBevel(page(), "GO !", true, BevelButton::NormalBevel, BevelButton::Push, BevelButton::NoMenu),
                             pick(side, "GoButtonSp1", "GoButtonSp2"), -1, 183 + dx, 513, 45, 21, 30);
        if (side == 0) {
            GoButtonSp1 = b;
            OPEN(b, GoButtonSp1_Open);
            WIRE(b, Action, GoButtonSp1_Action);
        } else {
            GoButtonSp2 = b;
            OPEN(b, GoButtonSp2_Open);
            WIRE(b, Action, GoButtonSp2_Action);
        }
    });
    // The connector: member 0 horizontal, member 1 vertical.
    const int ends[2][4] = {{160, 543, 204, 543}, {204, 536, 204, 543}};
    ControlArray<LineControl>& goLine = side == 0 ? Sp1GoLine : Sp2GoLine;
    for (int i = 0; i < 2; ++i)
        row(keyOf(pick(side, "Sp1GoLine", "Sp2GoLine"), i), [=, this, &goLine] {
            auto* l = new LineControl(page());
            addMember(goLine, l, pick(side, "Sp1GoLine", "Sp2GoLine"), i, 0, 0, 0, 0, 27 + i);
            l->setBorderWidth(1);
            l->setBorderColor(Qt::black);
            setWindowLine(l, ends[i][0] + dx, ends[i][1], ends[i][2] + dx, ends[i][3]);
            if (side == 0) OPEN(l, Sp1GoLine_Open);
            else OPEN(l, Sp2GoLine_Open);
        });
}

// ---- Deck pages (page 1 pad, page 2 list) ----

void Window1::createPadTexts(int side) {
    const int dx = side * kSep;
    const char* texts[7] = {"", "+ sat.", "+ lum.", "+ hue", "- sat.", "- lum.", "- hue"};
    const int lefts[7] = {0, 40, 107, 177, 40, 107, 177};
    ControlArray<QLabel>& padText = side == 0 ? D1PadText : D2PadText;
    for (int i = 1; i <= 6; ++i)
        row(keyOf(pick(side, "D1PadText", "D2PadText"), i), [=, this, &padText] {
            QWidget* pg = (side == 0 ? SpacePanel1 : SpacePanel2)->page(1);
            QLabel* l = addMember(padText, newLabel(pg, texts[i], {Font::Small, false, 2}), pick(side, "D1PadText", "D2PadText"),
                                  i, lefts[i] + dx, i <= 3 ? 117 : 342, 40, 20, 52 + i);
            if (side == 0) OPEN(l, D1PadText_Open);
            else OPEN(l, D2PadText_Open);
        });
}

// The controls both deck pages carry: page 1 (pad) and page 2 (list).
void Window1::createDeckPage(int side, int pageNo) {
    const bool pad = pageNo == 1;
    const int m = pad ? 0 : 1;        // member of the single-per-page arrays
    const int tab = 30 * m;           // list-page tab indexes are 30 higher
    const int dx = side * kSep;
    const Font pageFont = pad ? Font::System : Font::Small;
    auto page = [this, side, pageNo] { return (side == 0 ? SpacePanel1 : SpacePanel2)->page(pageNo); };
    const bool L = side == 0;

    row(keyOf(pick(side, "D1deckList", "D2deckList"), m), [=, this] {
        PopupMenu* p = addMember(L ? D1deckList : D2deckList, newPopup(page(), pageFont), pick(side, "D1deckList", "D2deckList"),
                                 m, 10 + dx, 49, 218, 20, 29 + tab);
        if (L) {
            WIRE(p, Change, D1deckList_Change);
            OPEN(p, D1deckList_Open);
        } else {
            OPEN(p, D2deckList_Open);
            WIRE(p, Change, D2deckList_Change);
        }
    });
    for (int i = 0; i < 3; ++i)
        row(keyOf(pick(side, "D1XYZbox", "D2XYZbox"), 3 * m + i), [=, this] {
            TextField* t = addMember(L ? D1XYZbox : D2XYZbox, newBox(page(), {Font::System, false, 2}, true, false),
                                     pick(side, "D1XYZbox", "D2XYZbox"), 3 * m + i, 68 + 57 * i + dx, 441, 46, 25, 30 + i + tab);
            if (L) {
                OPEN(t, D1XYZbox_Open);
                MENU(t, D1XYZbox_ConstructContextualMenu, D1XYZbox_ContextualMenuAction);
            } else {
                OPEN(t, D2XYZbox_Open);
                MENU(t, D2XYZbox_ConstructContextualMenu, D2XYZbox_ContextualMenuAction);
            }
        });
    for (int i = 0; i < 3; ++i)
        row(keyOf(pick(side, "D1LabBox", "D2LabBox"), 3 * m + i), [=, this] {
            TextField* t = addMember(L ? D1LabBox : D2LabBox, newBox(page(), {Font::System, false, 2}, false, false),
                                     pick(side, "D1LabBox", "D2LabBox"), 3 * m + i, 68 + 57 * i + dx, 482, 46, 25, 33 + i + tab);
            if (L) {
                OPEN(t, D1LabBox_Open);
                MENU(t, D1LabBox_ConstructContextualMenu, D1LabBox_ContextualMenuAction);
            } else {
                OPEN(t, D2LabBox_Open);
                MENU(t, D2LabBox_ConstructContextualMenu, D2LabBox_ContextualMenuAction);
            }
        });
    row(keyOf(pick(side, "D1XYZlist", "D2XYZlist"), m), [=, this] {
        PopupMenu* p = addMember(L ? D1XYZlist : D2XYZlist, newPopup(page(), Font::Small), pick(side, "D1XYZlist", "D2XYZlist"),
                                 m, 0 + dx, 441, 67, 20, 36 + tab);
        if (L) {
            WIRE(p, Change, D1XYZlist_Change);
            OPEN(p, D1XYZlist_Open);
        } else {
            OPEN(p, D2XYZlist_Open);
            WIRE(p, Change, D2XYZlist_Change);
        }
    });
    row(keyOf(pick(side, "D1LabList", "D2LabList"), m), [=, this] {
        PopupMenu* p = addMember(L ? D1LabList : D2LabList, newPopup(page(), Font::Small), pick(side, "D1LabList", "D2LabList"),
                                 m, 0 + dx, 482, 67, 20, 37 + tab);
        if (L) {
            WIRE(p, Change, D1LabList_Change);
            OPEN(p, D1LabList_Open);
        } else {
            OPEN(p, D2LabList_Open);
            WIRE(p, Change, D2LabList_Change);
        }
    });
    row(keyOf(pick(side, "D1D50", "D2D50"), m), [=, this] {
        CheckBox* c = addMember(L ? D1D50 : D2D50, newCheck(page(), "L*a*b* / L*u*v* / L*C*h in D50", Font::Small),
                                pick(side, "D1D50", "D2D50"), m, 28 + dx, 510, 200, 25, 38 + tab);
        if (L) {
            OPEN(c, D1D50_Open);
            WIRE(c, Action, D1D50_Action);
        } else {
            WIRE(c, Action, D2D50_Action);
            OPEN(c, D2D50_Open);
        }
    });
    row(keyOf(pick(side, "D1illumList", "D2illumList"), m), [=, this] {
        PopupMenu* p = addMember(L ? D1illumList : D2illumList, newPopup(page(), pageFont),
                                 pick(side, "D1illumList", "D2illumList"), m, 114 + dx, 82, 90, 20, 39 + tab);
        if (L) {
            WIRE(p, Change, D1illumList_Change);
            OPEN(p, D1illumList_Open);
        } else {
            OPEN(p, D2illumList_Open);
            WIRE(p, Change, D2illumList_Change);
        }
    });
    row(keyOf(pick(side, "D1illumLabel", "D2illumLabel"), m), [=, this] {
        QLabel* l = addMember(L ? D1illumLabel : D2illumLabel, newLabel(page(), "Illuminant:", {pageFont, true, 3}),
                              pick(side, "D1illumLabel", "D2illumLabel"), m, 32 + dx, 82, 80, 20, 40 + tab);
        if (L) OPEN(l, D1illumLabel_Open);
        else OPEN(l, D2illumLabel_Open);
    });
    row(keyOf(pick(side, "D1chipName", "D2chipName"), m), [=, this] {
        TextField* t = addMember(L ? D1chipName : D2chipName, newBox(page(), {Font::System, true, 2}, true, false),
                                 pick(side, "D1chipName", "D2chipName"), m, 48 + dx, 400, 180, 25, 41 + tab);
        if (L) OPEN(t, D1chipName_Open);
        else OPEN(t, D2chipName_Open);
    });
    row(keyOf(pick(side, "D1chipLabel", "D2chipLabel"), m), [=, this] {
        QLabel* l = addMember(L ? D1chipLabel : D2chipLabel, newLabel(page(), "Name:", {Font::System, true, 3}),
                              pick(side, "D1chipLabel", "D2chipLabel"), m, 1 + dx, 403, 45, 20, 42 + tab);
        if (L) OPEN(l, D1chipLabel_Open);
        else OPEN(l, D2chipLabel_Open);
    });
    row(keyOf(pick(side, "D1deckStrip", "D2deckStrip"), m), [=, this] {
        Canvas* c = addMember(L ? D1deckStrip : D2deckStrip, newCanvas(page(), false), pick(side, "D1deckStrip", "D2deckStrip"),
                              m, 4 + dx, 103, 27, 262, 43 + tab);
        if (L) {
            c->Paint = [this, c](QPainter& g, const QRegion& r) { D1deckStrip_Paint(*c, g, r); };
            OPEN(c, D1deckStrip_Open);
            c->MouseDown = [this, c](int x, int y) { return D1deckStrip_MouseDown(*c, x, y); };
        } else {
            c->Paint = [this, c](QPainter& g, const QRegion& r) { D2deckStrip_Paint(*c, g, r); };
            OPEN(c, D2deckStrip_Open);
            c->MouseDown = [this, c](int x, int y) { return D2deckStrip_MouseDown(*c, x, y); };
        }
    });
    // In Tab order member 1 (pad page) or 2 (list page) first, then 0 or 3; the
    // Open places members 0 and 2 above the strip, 1 and 3 below it.
    const int lower = pad ? 1 : 2, upper = pad ? 0 : 3;
    for (const auto& [member, top, t] : {std::tuple{lower, 366, 44}, std::tuple{upper, 79, 45}})
        row(keyOf(pick(side, "D1deckArrows", "D2deckArrows"), member), [=, this] {
            UpDownArrows* a = addMember(L ? D1deckArrows : D2deckArrows, new UpDownArrows(page()),
                                        pick(side, "D1deckArrows", "D2deckArrows"), member, 11 + dx, top, 13, 23, t + tab);
            if (L) {
                WIRE(a, Up, D1deckArrows_Up);
                WIRE(a, Down, D1deckArrows_Down);
                OPEN(a, D1deckArrows_Open);
            } else {
                WIRE(a, Up, D2deckArrows_Up);
                OPEN(a, D2deckArrows_Open);
                WIRE(a, Down, D2deckArrows_Down);
            }
            // A Tab stop (a click leaves the keys where they are): the arrow
            // keys step six chips as the arrows do; a screen reader reads
            // the picked chip's place in the deck, and hears each step.
            a->setFocusPolicy(Qt::TabFocus);
            a->value = [this, side, a] { return deckArrowsFigure(side, *a); };
            a->take = [this, side, a](double figure) { return deckArrowsTake(side, *a, figure); };
            // Named where the Open places them: members 0 and 2 above the strip.
            AccessibleNames::setName(a, member % 2 == 0 ? QStringLiteral("Deck strip arrows above")
                                                        : QStringLiteral("Deck strip arrows below"));
        });
    const char* viewText[2] = {"L*C*h pad", "List"};
    const int viewLeft[2] = {61, 162}, viewWidth[2] = {98, 50};
    for (int v = 0; v < 2; ++v)
        row(keyOf(pick(side, "D1deckView", "D2deckView"), 2 * m + v), [=, this] {
            RadioButton* r = addMember(L ? D1deckView : D2deckView, newRadio(page(), viewText[v], {Font::Small, true}, v == 0),
                                       pick(side, "D1deckView", "D2deckView"), 2 * m + v, viewLeft[v] + dx, 370,
                                       viewWidth[v], 20, 46 + v + tab);
            if (L) {
                WIRE(r, Action, D1deckView_Action);
                OPEN(r, D1deckView_Open);
            } else {
                OPEN(r, D2deckView_Open);
                WIRE(r, Action, D2deckView_Action);
            }
        });
}

// ---- Measurement group (page 0) and chip canvases ----

void Window1::createMeasurementGroup(int side) {
    const int dx = side * kSep;
    auto page = [this, side] { return (side == 0 ? SpacePanel1 : SpacePanel2)->page(0); };

    row(keyOf("i1_LumCCT", side), [=, this] {
        QLabel* l = addMember(i1_LumCCT, newLabel(page(), "125 cd/m2\n6504 K", {Font::Small, false, 2}), "i1_LumCCT", side,
                              0 + dx, 367, 76, 35, 87);
        OPEN(l, i1_LumCCT_Open);
    });
    row(keyOf("RGBsampleGroup", side), [=, this] {
        auto* g = new QGroupBox(QStringLiteral("Next sample"), page());
        g->setFont(LayoutFonts::smallSystem());
        addMember(RGBsampleGroup, g, "RGBsampleGroup", side, 28 + dx, 121, 180, 81, 0);
        g->hide();
    });
    row(keyOf("RGB_modeSel", side), [=, this] {
        PopupMenu* p = addMember(RGB_modeSel, newPopup(RGBsampleGroup[side], Font::Small), "RGB_modeSel", side, 78 + dx, 143,
                                 115, 20, 0);
        OPEN(p, RGB_modeSel_Open);
        WIRE(p, Change, RGB_modeSel_Change);
    });
    row(keyOf("RGBlabel", side), [=, this] {
        addMember(RGBlabel, newLabel(RGBsampleGroup[side], "Mode:", {Font::Small, false, 3}), "RGBlabel", side, 33 + dx, 143,
                  40, 20, 1);
    });
    // The right "M2" stands two points further right than the mirror (716, not 714).
    const int condLeft[3] = {43, 101, side == 0 ? 159 : 161};
    ControlArray<RadioButton>& cond = side == 0 ? MeasCondButtonSp1 : MeasCondButtonSp2;
    for (int i = 0; i < 3; ++i)
        row(keyOf(pick(side, "MeasCondButtonSp1", "MeasCondButtonSp2"), i), [=, this, &cond] {
            RadioButton* r = addMember(cond, newRadio(RGBsampleGroup[side], QStringLiteral("M%1").arg(i), {Font::Small}, false),
                                       pick(side, "MeasCondButtonSp1", "MeasCondButtonSp2"), i, condLeft[i] + dx, 174, 40, 20,
                                       2 + i);
            r->hide();
            if (side == 0) WIRE(r, Action, MeasCondButtonSp1_Action);
            else WIRE(r, Action, MeasCondButtonSp2_Action);
        });
    row(keyOf("Calibrate", side), [=, this] {
        QPushButton* b = addMember(Calibrate, newPush(page(), "Calibrate"), "Calibrate", side, 54 + dx, 229, 127, 20, 1);
        b->hide();
        WIRE(b, clicked, Calibrate_Action);
    });
    for (const auto& [member, top, caption, t] :
         {std::tuple{side, 263, "Measure", 2}, std::tuple{side + 2, 297, "Measure-and-GO!", 3}})
        row(keyOf("RGB_get", member), [=, this] {
            QPushButton* b = addMember(RGB_get, newPush(page(), caption), "RGB_get", member, 54 + dx, top, 127, 20, t);
            b->hide();
            WIRE(b, clicked, RGB_get_Action);
        });
    row(keyOf("RGB_i1getText", side), [=, this] {
        QLabel* l = addMember(RGB_i1getText, newLabel(page(), "Input: i1 key", {Font::Small, side == 0, 2}), "RGB_i1getText",
                              side, 52 + dx, 263, 131, 20, 49);
        l->hide();
    });
    row(keyOf("nextRGB_flag", side), [=, this] {
        auto* flag = new NextInputFlag(page());
        Oval* o = addMember(nextRGB_flag, static_cast<Oval*>(flag), "nextRGB_flag", side, 111 + dx, 208, 13, 13, 92);
        flag->ContextClicked = [this, o] { nextRGB_flag_ContextClick(*o); };
        o->setToolTip(QStringLiteral("Click to switch sides for i1 key input, do a right-click to lock/unlock"));
        o->hide();
        o->MouseDown = [this, o](int x, int y) { return nextRGB_flag_MouseDown(*o, x, y); };
        o->MouseUp = [this, o](int x, int y) { nextRGB_flag_MouseUp(*o, x, y); };
        o->MouseExit = [this, o] { nextRGB_flag_MouseExit(*o); };
        o->MouseEnter = [this, o] { nextRGB_flag_MouseEnter(*o); };
    });
}

void Window1::createChipCanvases(int side) {
    const int dx = side * kSep;
    // The pad: centre cell 0, then upper left, top, upper right, lower left, bottom, lower right.
    const QRect pad[7] = {{87, 197, 85, 85},  {34, 136, 54, 104}, {87, 136, 85, 62}, {171, 136, 54, 104},
                          {34, 239, 54, 104}, {87, 281, 85, 62},  {171, 239, 54, 104}};
    // The list: the middle bar 0, three above (1-3) and three below (4-6).
    const QRect list[7] = {{40, 220, 180, 40}, {58, 118, 144, 35}, {50, 152, 160, 35}, {45, 186, 170, 35},
                           {45, 259, 170, 35}, {50, 293, 160, 35}, {58, 327, 144, 35}};
    const bool L = side == 0;
    for (int i = 0; i < 7; ++i)
        row(keyOf(pick(side, "D1PadCan", "D2PadCan"), i), [=, this] {
            QWidget* pg = (L ? SpacePanel1 : SpacePanel2)->page(1);
            Canvas* c = addMember(L ? D1PadCan : D2PadCan, newCanvas(pg, false), pick(side, "D1PadCan", "D2PadCan"), i,
                                  pad[i].x() + dx, pad[i].y(), pad[i].width(), pad[i].height(), 87 + i);
            if (L) {
                OPEN(c, D1PadCan_Open);
                c->MouseDown = [this, c](int x, int y) { return D1PadCan_MouseDown(*c, x, y); };
                c->Paint = [this, c](QPainter& g, const QRegion& r) { D1PadCan_Paint(*c, g, r); };
            } else {
                c->MouseDown = [this, c](int x, int y) { return D2PadCan_MouseDown(*c, x, y); };
                c->Paint = [this, c](QPainter& g, const QRegion& r) { D2PadCan_Paint(*c, g, r); };
                OPEN(c, D2PadCan_Open);
            }
            if (i > 0) chipKeys(side, *c, true);
        });
    for (int i = 0; i < 7; ++i)
        row(keyOf(pick(side, "D1PatchCan", "D2PatchCan"), i), [=, this] {
            QWidget* pg = (L ? SpacePanel1 : SpacePanel2)->page(2);
            Canvas* c = addMember(L ? D1PatchCan : D2PatchCan, newCanvas(pg, false), pick(side, "D1PatchCan", "D2PatchCan"), i,
                                  list[i].x() + dx, list[i].y(), list[i].width(), list[i].height(), 78 + i);
            if (L) {
                OPEN(c, D1PatchCan_Open);
                c->MouseDown = [this, c](int x, int y) { return D1PatchCan_MouseDown(*c, x, y); };
                c->Paint = [this, c](QPainter& g, const QRegion& r) { D1PatchCan_Paint(*c, g, r); };
            } else {
                OPEN(c, D2PatchCan_Open);
                c->MouseDown = [this, c](int x, int y) { return D2PatchCan_MouseDown(*c, x, y); };
                c->Paint = [this, c](QPainter& g, const QRegion& r) { D2PatchCan_Paint(*c, g, r); };
            }
            if (i > 0) chipKeys(side, *c, false);
        });
}

// ---- Groups between the sides ----

void Window1::createMouseGroup() {
    row("MouseGroup", [this] {
        MouseGroup = add(new RectangleBox(content()), "MouseGroup", -1, 401, 400, 144, 27, 8);
        OPEN(MouseGroup, MouseGroup_Open);
    });
    row("Sp1RadioButton", [this] {
        Sp1RadioButton = add(newRadio(MouseGroup, "<=", {Font::System, true}, true), "Sp1RadioButton", -1, 461, 404, 39, 20, 0);
        OPEN(Sp1RadioButton, Sp1RadioButton_Open);
    });
    row("Sp2RadioButton", [this] {
        Sp2RadioButton = add(newRadio(MouseGroup, "=>", {Font::System, true}, false), "Sp2RadioButton", -1, 505, 404, 39, 20, 1);
        OPEN(Sp2RadioButton, Sp2RadioButton_Open);
    });
    row("MouseINtext", [this] {
        MouseINtext = add(newLabel(MouseGroup, "Mouse IN:", {Font::Small, false, 2}), "MouseINtext", -1, 403, 404, 57, 20, 2);
        OPEN(MouseINtext, MouseINtext_Open);
    });
}

namespace {

struct DeltaLabel {
    int member, left, top, width, height;
    const char* text;
    bool bold;
    int align;
    int tab;
};

}  // namespace

void Window1::createDeltaGroupFirst() {
    row("DeltaGroup", [this] {
        DeltaGroup = add(new RectangleBox(content()), "DeltaGroup", -1, 401, 432, 144, 108, 9);
        OPEN(DeltaGroup, DeltaGroup_Open);
    });
    row("DeltaElistBox2", [this] {
        DeltaElistBox2 = add(newBevel(DeltaGroup, "delta E", false, BevelButton::SmallBevel, BevelButton::Push,
                                      BevelButton::MenuAtBottom),
                             "DeltaElistBox2", -1, 411, 436, 124, 21, 0);
        WIRE(DeltaElistBox2, Action, DeltaElistBox2_Action);
        OPEN(DeltaElistBox2, DeltaElistBox2_Open);
    });
    const QRect boxes[4] = {{433, 467, 50, 24}, {404, 500, 43, 22}, {450, 500, 43, 22}, {496, 500, 46, 22}};
    for (int i = 0; i < 4; ++i)
        row(keyOf("DeltaBox", i), [=, this] {
            const Look look = i == 0 ? Look{Font::System, true, 2} : Look{Font::Small, false, 2};
            TextField* t = addMember(DeltaBox, newBox(DeltaGroup, look, true, false), "DeltaBox", i, boxes[i].x(), boxes[i].y(),
                                     boxes[i].width(), boxes[i].height(), 1 + i);
            OPEN(t, DeltaBox_Open);
            MENU(t, DeltaBox_ConstructContextualMenu, DeltaBox_ContextualMenuAction);
        });
    for (const DeltaLabel& d : {DeltaLabel{1, 414, 523, 12, 15, "D", false, 3, 5}, DeltaLabel{6, 426, 523, 22, 15, "L*", false, 0, 6}})
        row(keyOf("DeltaText", d.member), [=, this] {
            QLabel* l = addMember(DeltaText, newLabel(DeltaGroup, d.text, {Font::Small, d.bold, d.align}), "DeltaText", d.member,
                                  d.left, d.top, d.width, d.height, d.tab);
            OPEN(l, DeltaText_Open);
        });
}

void Window1::createDeltaGroupRest() {
    const DeltaLabel before[] = {{7, 472, 523, 22, 15, "C*", false, 0, 7}, {2, 460, 523, 12, 15, "D", false, 3, 8},
                                 {3, 507, 523, 12, 15, "D", false, 3, 9},  {8, 519, 523, 22, 15, "H*", false, 0, 10},
                                 {0, 407, 471, 12, 17, "D", true, 3, 11},  {5, 419, 471, 14, 17, "E", true, 0, 12}};
    const DeltaLabel after[] = {{4, 507, 458, 12, 15, "D", false, 3, 14}, {10, 519, 458, 22, 15, "h", false, 0, 15}};
    auto label = [this](const DeltaLabel& d) {
        row(keyOf("DeltaText", d.member), [=, this] {
            QLabel* l = addMember(DeltaText, newLabel(DeltaGroup, d.text, {Font::Small, d.bold, d.align}), "DeltaText", d.member,
                                  d.left, d.top, d.width, d.height, d.tab);
            OPEN(l, DeltaText_Open);
        });
    };
    for (const DeltaLabel& d : before) label(d);
    row(keyOf("DeltaBox", 4), [this] {
        TextField* t = addMember(DeltaBox, newBox(DeltaGroup, {Font::Small, false, 2}, true, false), "DeltaBox", 4, 496, 474, 46,
                                 22, 13);
        OPEN(t, DeltaBox_Open);
        MENU(t, DeltaBox_ConstructContextualMenu, DeltaBox_ContextualMenuAction);
    });
    for (const DeltaLabel& d : after) label(d);
}

// ---- Bottom row and the non-visual controls ----

void Window1::createBottomRow() {
    for (int i = 0; i < 6; ++i)
        row(keyOf("LoremCan", i), [=, this] {
            Canvas* c = addMember(LoremCan, newCanvas(content(), false), "LoremCan", i, 572, 572 + 20 * i, 200, 15, -1);
            c->Paint = [this, c](QPainter& g, const QRegion& r) { LoremCan_Paint(*c, g, r); };
            MENU(c, LoremCan_ConstructContextualMenu, LoremCan_ContextualMenuAction);
        });
    row("MeasureThread", [this] {
        MeasureThread = new Task(this);
        add(MeasureThread, "MeasureThread", -1, 0, 0, 0, 0, -1);
    });
    row("w3", [this] {
        w3 = add(newCanvas(content(), true), "w3", -1, 250, 400, 140, 140, -1);
        w3->Paint = [this](QPainter& g, const QRegion& r) { w3_Paint(*w3, g, r); };
        OPEN(w3, w3_Open);
    });
    // Three hidden check boxes outside the window.
    for (auto [slot, name] : {std::pair{&CheckBoxC1, "CheckBoxC1"}, std::pair{&CheckBoxC2, "CheckBoxC2"},
                              std::pair{&CheckBoxL, "CheckBoxL"}})
        row(name, [=, this] {
            *slot = add(newCheck(content(), QString(), Font::System), name, -1, -69, 0, 20, 20, -1);
            (*slot)->hide();
        });
    row("Canvas1", [this] {
        Canvas1 = add(newCanvas(content(), true), "Canvas1", -1, 325, 572, 100, 100, -1);
        Canvas1->Paint = [this](QPainter& g, const QRegion& r) { Canvas1_Paint(*Canvas1, g, r); };
        OPEN(Canvas1, Canvas1_Open);
        Canvas1->MouseUp = [this](int x, int y) { Canvas1_MouseUp(*Canvas1, x, y); };
        Canvas1->MouseDown = [this](int x, int y) { return Canvas1_MouseDown(*Canvas1, x, y); };
    });
    row("Canvas2", [this] {
        Canvas2 = add(newCanvas(content(), false), "Canvas2", -1, 445, 572, 100, 100, -1);
        Canvas2->Paint = [this](QPainter& g, const QRegion& r) { Canvas2_Paint(*Canvas2, g, r); };
        OPEN(Canvas2, Canvas2_Open);
    });
    row("RefreshTimer", [this] {
        RefreshTimer = new QTimer(this);
        add(RefreshTimer, "RefreshTimer", -1, 0, 0, 0, 0, -1);
        RefreshTimer->setSingleShot(true);
        RefreshTimer->setInterval(100);
        connect(RefreshTimer, &QTimer::timeout, this, [this] { RefreshTimer_Action(*RefreshTimer); });
        RefreshTimer->start();
    });
}

// The keyboard order: within each parent by tab index (ties by creation
// order), descending into a container at its own place in its parent's order.
void Window1::applyTabOrder() {
    std::map<const QObject*, std::pair<int, int>> rank;  // tab index, creation order
    for (std::size_t i = 0; i < controls_.size(); ++i) rank[controls_[i].object] = {controls_[i].tabIndex, int(i)};
    std::vector<QWidget*> chain;
    std::function<void(QWidget*)> walk = [&](QWidget* parent) {
        std::vector<QWidget*> kids;
        for (QObject* o : parent->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) kids.push_back(w);
        std::stable_sort(kids.begin(), kids.end(), [&](QWidget* a, QWidget* b) {
            const auto ra = rank.count(a) ? rank[a] : std::pair{-1, -1};
            const auto rb = rank.count(b) ? rank[b] : std::pair{-1, -1};
            return ra < rb;
        });
        for (QWidget* w : kids) {
            if (rank.count(w) && (w->focusPolicy() & Qt::TabFocus)) chain.push_back(w);
            if (!qobject_cast<TextField*>(w) && !qobject_cast<PopupMenu*>(w) && !qobject_cast<ScrollBar*>(w)) walk(w);
        }
    };
    walk(content());
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}
