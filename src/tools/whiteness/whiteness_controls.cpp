// The Whiteness window's controls from one table, in creation order (later
// rows draw above earlier ones): kind, member number, parent, window
// coordinates, caption, style, first state, tab place and help tag; then the
// tab order per parent and the wiring of the events to the handlers.
#include <QMenu>
#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

#include "app/desktop.h"
#include "app/exception_text.h"
#include "app/accessibility/accessible_names.h"
#include "app/widgets/content_placement.h"
#include "app/widgets/layout_fonts.h"
#include "tools/whiteness/whiteness_window.h"

namespace {

enum class Kind { Button, Canvas, Label, Field, Popup, Light, Flag, Group, Radio, Check, Swatch, Timer };
enum class Parent { Window, Backing, Show, ShowText };
enum Style : unsigned { None = 0, Bold = 1, Right = 2, Centre = 4, System = 8, Hidden = 16, Disabled = 32, Checked = 64, Pt9 = 128 };

struct Row {
    Kind kind;
    const char* name;  // the control's name, for the array or single control
    int index;         // member number, -1 for a single control
    Parent parent;
    int x, y, w, h;
    const char* caption;
    unsigned style;
    QRgb colour;  // text colour of labels, fill of swatches
    int tab;      // place in the focus order of its parent, -1 none
    const char* help;
};

constexpr QRgb kBlack = 0x000000;

// Creation order of the layout.
const Row kRows[] = {
    {Kind::Button, "Help", -1, Parent::Window, 416, 510, 70, 20, "Help", System, kBlack, 10, nullptr},
    {Kind::Button, "Calibrate", -1, Parent::Window, 13, 510, 114, 20, "Calibrate", System, kBlack, 0, nullptr},
    {Kind::Button, "Export", -1, Parent::Window, 139, 510, 114, 20, "Save to file...", System, kBlack, 8, nullptr},
    {Kind::Button, "SaveImage", -1, Parent::Window, 265, 510, 114, 20, "Save image...", System, kBlack, 9, nullptr},
    {Kind::Button, "OK", -1, Parent::Window, 498, 510, 70, 20, "Close", System, kBlack, 11, nullptr},
    {Kind::Canvas, "WhCanvas", -1, Parent::Window, 3, 127, 448, 174, nullptr, None, kBlack, -1, nullptr},
    {Kind::Label, "WhText", 0, Parent::Window, 3, 322, 95, 20, "Whiteness: ", Bold | Right, kBlack, 26, nullptr},
    {Kind::Button, "Wh_getData", 0, Parent::Window, 414, 474, 100, 20, "Paper on Bk", Bold, kBlack, 6, nullptr},
    {Kind::Button, "Wh_getData", 1, Parent::Window, 64, 474, 100, 20, "Paper on Wh", Bold, kBlack, 4, nullptr},
    {Kind::Button, "Wh_getData", 2, Parent::Window, 239, 474, 100, 20, "Paper w/filter", Bold, kBlack, 5, nullptr},
    {Kind::Field, "WhData", 0, Parent::Window, 414, 447, 142, 20, "", None, kBlack, 14, nullptr},
    {Kind::Field, "WhData", 1, Parent::Window, 64, 447, 142, 20, "", None, kBlack, 12, nullptr},
    {Kind::Field, "WhData", 2, Parent::Window, 239, 447, 142, 20, "", None, kBlack, 13, nullptr},
    {Kind::Label, "WhText", 2, Parent::Window, 4, 351, 95, 20, "Brightness: ", Bold | Right, kBlack, 27, nullptr},
    {Kind::Label, "WhText", 5, Parent::Window, 4, 411, 95, 20, "Opacity: ", Bold | Right, kBlack, 29, nullptr},
    {Kind::Popup, "WhiteFormSel", -1, Parent::Window, 104, 321, 140, 20, nullptr, None, kBlack, 2, nullptr},
    {Kind::Label, "WhText", 4, Parent::Window, 4, 381, 95, 20, "Fluorescence:", Bold | Right, kBlack, 28, nullptr},
    {Kind::Light, "WhStatus", 0, Parent::Window, 521, 479, 9, 9, nullptr, None, kBlack, -1, nullptr},
    {Kind::Flag, "WhNextFlag", 0, Parent::Window, 536, 477, 13, 13, nullptr, None, kBlack, -1,
     "Click to assign the next i1 key input to 'Paper w/filter', do a right-click to lock/unlock"},
    {Kind::Flag, "WhNextFlag", 1, Parent::Window, 186, 477, 13, 13, nullptr, None, kBlack, -1,
     "Click to assign the next i1 key input to 'Paper on Bk', do a right-click to lock/unlock"},
    {Kind::Flag, "WhNextFlag", 2, Parent::Window, 361, 477, 13, 13, nullptr, None, kBlack, -1,
     "Click to assign the next i1 key input to 'Paper on Wh', do a right-click to lock/unlock"},
    {Kind::Light, "WhStatus", 1, Parent::Window, 171, 479, 9, 9, nullptr, None, kBlack, -1, nullptr},
    {Kind::Light, "WhStatus", 2, Parent::Window, 346, 479, 9, 9, nullptr, None, kBlack, -1, nullptr},
    {Kind::Group, "Wh_BackingGroup", -1, Parent::Window, 9, 11, 562, 103, "Backings / UV filter", None, kBlack, 1, nullptr},
    {Kind::Button, "Wh_getBacking", 2, Parent::Backing, 402, 34, 120, 20, "Get new UV filter", None, kBlack, 2,
     "Click to measure a UV filter and to assign it as the new program default"},
    {Kind::Button, "Wh_loadFilter", -1, Parent::Backing, 402, 61, 70, 20, "Load...", None, kBlack, 5,
     "Click to load a UV filter spectrum from an external file"},
    {Kind::Button, "Wh_saveFilter", -1, Parent::Backing, 492, 61, 70, 20, "Save...", None, kBlack, 4,
     "Click to save the current UV filter spectrum in an external file"},
    {Kind::Button, "Wh_getBacking", 0, Parent::Backing, 19, 61, 120, 20, "Check Bk back.", None, kBlack, 1,
     "Click to check a BLACK backing average density and density uniformity"},
    {Kind::Button, "Wh_getBacking", 1, Parent::Backing, 19, 34, 120, 20, "Check Wh back.", None, kBlack, 0,
     "Click to check a WHITE backing chromaticity (C*, D50/2 deg.), and reflectance"},
    {Kind::Light, "WhBackingStatus", 0, Parent::Backing, 146, 66, 9, 9, nullptr, None, kBlack, -1, nullptr},
    {Kind::Light, "WhBackingStatus", 1, Parent::Backing, 146, 39, 9, 9, nullptr, None, kBlack, -1, nullptr},
    {Kind::Light, "WhBackingStatus", 2, Parent::Backing, 529, 39, 9, 9, nullptr, None, kBlack, -1, nullptr},
    {Kind::Label, "WhBackText", 1, Parent::Backing, 161, 34, 240, 20, "(Check also Fluorescence & Opacity)", None, kBlack,
     9, nullptr},
    {Kind::Label, "WhBackText", 0, Parent::Backing, 161, 61, 240, 20, "as per ISO 5-4", None, kBlack, 10, nullptr},
    {Kind::Field, "WhBackField", -1, Parent::Backing, 402, 89, 160, 20, "UV filter name", Centre, kBlack, 3, nullptr},
    {Kind::Radio, "WhFilterButton", 0, Parent::Backing, 19, 89, 160, 20, "Use an external UV filter", Checked, kBlack, 11,
     nullptr},
    {Kind::Radio, "WhFilterButton", 1, Parent::Backing, 180, 89, 160, 20, "Use the M2 mode UV filter", None, kBlack, 12,
     nullptr},
    {Kind::Group, "Wh_ShowGroup", -1, Parent::Window, 451, 120, 120, 180, "Show", None, kBlack, 7, nullptr},
    {Kind::Check, "WhShowBox", 1, Parent::Show, 455, 140, 75, 20, "on Wh", Disabled, kBlack, 0, nullptr},
    {Kind::Check, "WhShowBox", 3, Parent::Show, 455, 275, 75, 20, "Bk back.", Disabled, kBlack, 1, nullptr},
    {Kind::Check, "WhShowBox", 4, Parent::Show, 455, 225, 75, 20, "Wh back.", Disabled, kBlack, 2, nullptr},
    {Kind::Check, "WhShowBox", 5, Parent::Show, 455, 250, 75, 20, "UV filter", None, kBlack, 3, nullptr},
    {Kind::Check, "WhShowBox", 2, Parent::Show, 455, 165, 75, 20, "w/filter", Disabled, kBlack, 4, nullptr},
    {Kind::Label, "WhShowText", 1, Parent::Show, 523, 140, 43, 20, "", Bold | Centre, 0xFF0000, 5, nullptr},
    {Kind::Swatch, "WhShowColor", 1, Parent::ShowText, 536, 149, 17, 3, nullptr, Hidden, 0xFF0000, -1, nullptr},
    {Kind::Label, "WhShowText", 2, Parent::Show, 523, 165, 43, 20, "", Bold | Centre, 0x0000FF, 6, nullptr},
    {Kind::Swatch, "WhShowColor", 2, Parent::ShowText, 536, 174, 17, 3, nullptr, Hidden, 0x0000FF, -1, nullptr},
    {Kind::Label, "WhShowText", 3, Parent::Show, 523, 275, 43, 20, "", Bold | Centre, 0x48AC48, 7, nullptr},
    {Kind::Swatch, "WhShowColor", 3, Parent::ShowText, 536, 284, 17, 3, nullptr, Hidden, 0x48AC48, -1, nullptr},
    {Kind::Label, "WhShowText", 4, Parent::Show, 523, 225, 43, 20, "", Bold | Centre, 0xE07000, 8, nullptr},
    {Kind::Swatch, "WhShowColor", 4, Parent::ShowText, 536, 234, 17, 3, nullptr, Hidden, 0xE07000, -1, nullptr},
    {Kind::Label, "WhShowText", 5, Parent::Show, 523, 250, 43, 20, "", Bold | Centre, 0xBE52E0, 9, nullptr},
    {Kind::Swatch, "WhShowColor", 5, Parent::ShowText, 536, 259, 17, 3, nullptr, None, 0xBE52E0, -1, nullptr},
    {Kind::Check, "WhShowBox", 0, Parent::Show, 455, 190, 75, 20, "on Bk", Disabled, kBlack, 10, nullptr},
    {Kind::Label, "WhShowText", 0, Parent::Show, 523, 190, 43, 20, "", Bold | Centre, kBlack, 11, nullptr},
    {Kind::Swatch, "WhShowColor", 0, Parent::ShowText, 536, 199, 17, 3, nullptr, Hidden, kBlack, -1, nullptr},
    {Kind::Field, "WhData", 3, Parent::Window, 250, 321, 50, 20, "", None, kBlack, 15, nullptr},
    {Kind::Field, "WhData", 4, Parent::Window, 354, 321, 50, 20, "", None, kBlack, 16, nullptr},
    {Kind::Label, "WhText", 1, Parent::Window, 301, 321, 48, 20, "Tint:", Bold | Right, kBlack, 33, nullptr},
    {Kind::Field, "WhData", 5, Parent::Window, 250, 351, 50, 20, "", None, kBlack, 17, nullptr},
    {Kind::Field, "WhData", 7, Parent::Window, 250, 411, 50, 20, "", None, kBlack, 20, nullptr},
    {Kind::Field, "WhData", 8, Parent::Window, 250, 381, 50, 20, "", None, kBlack, 19, nullptr},
    {Kind::Label, "WhShowText", 6, Parent::Window, 520, 302, 50, 20, "450 nm", Centre, kBlack, 37, nullptr},
    {Kind::Label, "WhMsgText", 0, Parent::Window, 409, 321, 165, 20, "(Req.: Paper on Wh)", None, kBlack, 38, nullptr},
    {Kind::Label, "WhMsgText", 1, Parent::Window, 409, 351, 165, 20, "(Req.: Paper on Wh or w/filter)", None, kBlack, 39,
     nullptr},
    {Kind::Label, "WhMsgText", 2, Parent::Window, 305, 411, 230, 20, "(Req.: Paper on Wh, on Bk)", None, kBlack, 36,
     nullptr},
    {Kind::Label, "WhMsgText", 3, Parent::Window, 305, 381, 230, 20, "(Req.: Paper on Wh, w/filter)", None, kBlack, 35,
     nullptr},
    {Kind::Label, "WhText", 6, Parent::Window, 104, 351, 140, 20, "TAPPI T452, ASTM D985", None, kBlack, 30, nullptr},
    {Kind::Label, "WhText", 8, Parent::Window, 104, 411, 140, 20, "CGATS.5, ISO 2471 (D50)", None, kBlack, 32, nullptr},
    {Kind::Label, "WhText", 7, Parent::Window, 104, 381, 140, 20, "TAPPI T452, ASTM D985", None, kBlack, 31, nullptr},
    {Kind::Label, "WhText", 9, Parent::Window, 4, 447, 55, 20, "L*a*b*:", Right, kBlack, 40, nullptr},
    {Kind::Field, "WhData", 6, Parent::Window, 354, 350, 50, 20, "", None, kBlack, 18, nullptr},
    {Kind::Label, "WhText", 3, Parent::Window, 301, 351, 48, 20, "w/filter:", Bold | Right, kBlack, 34, nullptr},
    {Kind::Label, "WhText", 11, Parent::Window, 4, 463, 55, 20, "D50/2 deg.", Centre | Pt9, kBlack, 42, nullptr},
    {Kind::Label, "WhText", 10, Parent::Window, 48, 113, 100, 19, "Reflectance", None, kBlack, 41, nullptr},
    {Kind::Timer, "Wh_Timer", -1, Parent::Window, 0, 0, 0, 0, nullptr, None, kBlack, -1, nullptr},
    {Kind::Label, "PaperWithFilterLabel", -1, Parent::Window, 239, 495, 100, 20, "Paper w/filter", Bold | Centre | Hidden,
     kBlack, 50, nullptr},
};

bool is(const Row& r, const char* name) { return std::string_view(r.name) == name; }

}  // namespace

void Whiteness::place(QWidget* control, int left, int top, int width, int height) {
    ContentPlacement::place(*content(), *control, left, top, width, height);
}

void Whiteness::createControls() {
    QWidget* c = content();
    std::map<Parent, std::vector<std::pair<int, QWidget*>>> tabs;
    for (const Row& r : kRows) {
        QWidget* parent = c;
        if (r.parent == Parent::Backing) parent = Wh_BackingGroup;
        if (r.parent == Parent::Show) parent = Wh_ShowGroup;
        if (r.parent == Parent::ShowText) parent = WhShowText[r.index];
        const QString caption = r.caption ? QString::fromUtf8(r.caption) : QString();
        const QFont font = (r.style & Pt9) ? [] {
            QFont f = LayoutFonts::of(true, false);
            f.setPointSize(9);
            return f;
        }()
                                           : LayoutFonts::of(!(r.style & System), (r.style & Bold) != 0);
        QWidget* w = nullptr;
        switch (r.kind) {
            case Kind::Button: {
                auto* b = new QPushButton(caption, parent);
                b->setAutoDefault(false);
                b->setDefault(false);
                w = b;
                if (is(r, "Help")) Help = b;
                else if (is(r, "Calibrate")) Calibrate = b;
                else if (is(r, "Export")) Export = b;
                else if (is(r, "SaveImage")) SaveImage = b;
                else if (is(r, "OK")) OK = b;
                else if (is(r, "Wh_getData")) Wh_getData.add(r.index, b);
                else if (is(r, "Wh_getBacking")) Wh_getBacking.add(r.index, b);
                else if (is(r, "Wh_loadFilter")) Wh_loadFilter = b;
                else if (is(r, "Wh_saveFilter")) Wh_saveFilter = b;
                break;
            }
            case Kind::Canvas:
                WhCanvas = new Canvas(parent);
                WhCanvas->setFocusPolicy(Qt::NoFocus);
                w = WhCanvas;
                break;
            case Kind::Label: {
                auto* l = new QLabel(caption, parent);
                Qt::Alignment a = (r.style & Right) ? Qt::AlignRight : (r.style & Centre) ? Qt::AlignHCenter : Qt::AlignLeft;
                l->setAlignment(a | Qt::AlignVCenter);
                l->setTextFormat(Qt::PlainText);
                QPalette p = l->palette();
                p.setColor(QPalette::WindowText, QColor::fromRgb(r.colour));
                l->setPalette(p);
                w = l;
                if (is(r, "WhText")) WhText.add(r.index, l);
                else if (is(r, "WhBackText")) WhBackText.add(r.index, l);
                else if (is(r, "WhShowText")) WhShowText.add(r.index, l);
                else if (is(r, "WhMsgText")) WhMsgText.add(r.index, l);
                else if (is(r, "PaperWithFilterLabel")) PaperWithFilterLabel = l;
                break;
            }
            case Kind::Field: {
                auto* t = new TextField(parent);
                t->setAlignment(Qt::AlignCenter);
                if (is(r, "WhBackField")) {
                    t->setTypingLimit(23);  // names from files and saves are kept whole
                    t->setBackgroundColor(Qt::white);
                    t->setText(caption);  // before the handler is connected
                    t->setObjectName(QStringLiteral("WhBackField"));
                    WhBackField = t;
                } else {
                    t->setReadOnly(true);
                    t->setFocusRing(false);
                    t->setBackgroundColor(QColor(192, 192, 192));
                    WhData.add(r.index, t);
                }
                w = t;
                break;
            }
            case Kind::Popup:
                WhiteFormSel = new PopupMenu(parent);
                w = WhiteFormSel;
                break;
            case Kind::Light: {
                auto* o = new OvalLight(parent, QColor::fromRgb(kRed), Qt::black, 1);
                o->setAttribute(Qt::WA_TransparentForMouseEvents);
                w = o;
                if (is(r, "WhStatus")) WhStatus.add(r.index, o);
                else WhBackingStatus.add(r.index, o);
                break;
            }
            case Kind::Flag:
                w = WhNextFlag.add(r.index, new NextInputFlag(parent));
                break;
            case Kind::Group: {
                auto* g = new QGroupBox(caption, parent);
                w = g;
                if (is(r, "Wh_BackingGroup")) Wh_BackingGroup = g;
                else Wh_ShowGroup = g;
                break;
            }
            case Kind::Radio: {
                auto* b = WhFilterButton.add(r.index, new RadioButton(parent));
                b->setText(caption);
                b->setChecked((r.style & Checked) != 0);
                w = b;
                break;
            }
            case Kind::Check: {
                auto* b = WhShowBox.add(r.index, new CheckBox(parent));
                b->setText(caption);
                w = b;
                break;
            }
            case Kind::Swatch: {
                auto* s = WhShowColor.add(r.index, new RectangleBox(parent));
                s->setFillColor(QColor::fromRgb(r.colour));
                s->setBorderWidth(0);
                s->setAttribute(Qt::WA_TransparentForMouseEvents);
                w = s;
                break;
            }
            case Kind::Timer:
                Wh_Timer = new QTimer(this);
                Wh_Timer->setInterval(10);
                continue;
        }
        w->setFont(font);
        ContentPlacement::place(*c, *w, r.x, r.y, r.w, r.h);  // window coordinates, whatever the parent
        if (r.style & Disabled) w->setEnabled(false);
        if (r.style & Hidden) w->hide();
        if (r.help) w->setToolTip(QString::fromUtf8(r.help));
        if (r.tab >= 0 && w->focusPolicy() != Qt::NoFocus) tabs[r.parent == Parent::ShowText ? Parent::Show : r.parent].push_back({r.tab, w});
    }
    for (auto& [parent, list] : tabs) {
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 1; i < list.size(); ++i) setTabOrder(list[i - 1].second, list[i].second);
    }

    // Names where a row's caption stands apart from its areas.
    const char* papers[3] = {"Paper on Bk", "Paper on Wh", "Paper w/filter"};
    for (int i = 0; i < 3; ++i) AccessibleNames::setName(WhData[i], QStringLiteral("%1 L*a*b*").arg(papers[i]));
    const std::pair<int, const char*> results[] = {{3, "Whiteness"},   {4, "Tint"},         {5, "Brightness"},
                                                   {6, "Brightness w/filter"}, {8, "Fluorescence"}, {7, "Opacity"}};
    for (const auto& [i, name] : results) AccessibleNames::setName(WhData[i], QString::fromLatin1(name));
    AccessibleNames::setName(WhiteFormSel, QStringLiteral("Whiteness formula"));
    AccessibleNames::setName(WhBackField, QStringLiteral("UV filter name"));
    AccessibleNames::setName(Wh_loadFilter, QStringLiteral("Load UV filter"));
    AccessibleNames::setName(Wh_saveFilter, QStringLiteral("Save UV filter"));
    AccessibleNames::setName(WhCanvas, QStringLiteral("Reflectance graph"));

    // Events.
    connect(Help, &QPushButton::clicked, this, Errors::guardedSlot([this] { Help_Action(); }));
    connect(OK, &QPushButton::clicked, this, Errors::guardedSlot([this] { OK_Action(); }));
    connect(Wh_Timer, &QTimer::timeout, this, Errors::guardedSlot([this] { Wh_Timer_Action(); }));
    connect(WhiteFormSel, &PopupMenu::Change, this, Errors::guardedSlot([this] { WhiteFormSel_Change(); }));
    for (int i = 0; i < 2; ++i)
        connect(WhFilterButton[i], &RadioButton::Action, this, Errors::guardedSlot([this, i] { WhFilterButton_Action(i); }));
    connect(WhBackField, &TextField::TextChange, this, Errors::guardedSlot([this] { WhBackField_TextChange(); }));
    // The person's name without its leading blanks, or "(no name)", as the editing ends.
    TextField::EntryRules nameRules;
    nameRules.format = &Whiteness::filterNameOf;
    // A character file names cannot hold is refused with a beep: the text and caret stay.
    nameRules.accept = WhBackField->refusing(QString(kNotAllowed, std::size(kNotAllowed)), [] { Desktop::beep(); });
    WhBackField->setEntryRules(std::move(nameRules));
    for (int i = 0; i < 6; ++i)
        connect(WhShowBox[i], &CheckBox::Action, this, Errors::guardedSlot([this] { WhCanvas->update(); }));
    connectGraph();
    connect(Export, &QPushButton::clicked, this, [this] { Export_Action(); });
    connect(Wh_saveFilter, &QPushButton::clicked, this, Errors::guardedSlot([this] { Wh_saveFilter_Action(); }));
    connect(Wh_loadFilter, &QPushButton::clicked, this, Errors::guardedSlot([this] { Wh_loadFilter_Action(); }));
    for (int i = 0; i < 3; ++i)
        connect(Wh_getBacking[i], &QPushButton::clicked, this,
                Errors::guardedSlot([this, i] { Wh_getBacking_Action(i); }));
    connect(Calibrate, &QPushButton::clicked, this, Errors::guardedSlot([this] { Calibrate_Action(); }));
    for (int i = 0; i < 3; ++i)
        connect(Wh_getData[i], &QPushButton::clicked, this, Errors::guardedSlot([this, i] { Wh_getData_Action(i); }));
    for (int i = 0; i < 3; ++i) {
        NextInputFlag* f = WhNextFlag[i];
        f->MouseDown = [this, i](int, int) { return WhNextFlag_MouseDown(i, false); };
        f->ContextClicked = [this, i] { WhNextFlag_MouseDown(i, true); };
        f->MouseUp = [this, i](int x, int y) { WhNextFlag_MouseUp(i, x, y); };
    }
}
