// The Density window's 89 controls, created once in the layout's order at
// the window coordinates of the control tables (controls inside a group box
// are placed relative to it, so they move with it). Events are wired to the
// window's handlers here; the open handlers run afterwards, in creation order.
#include <QFrame>

#include "app/exception_text.h"
#include "app/accessibility/accessible_names.h"
#include "app/widgets/content_placement.h"
#include "app/widgets/layout_fonts.h"
#include "tools/density/density_window.h"

namespace {

QFont smallFont(bool bold = false, bool italic = false) {
    QFont f = LayoutFonts::smallSystem();
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

constexpr QRgb kStatusRed = 0xFF0000;

}  // namespace

void Density::place(QWidget* control, int left, int top, int width, int height) {
    ContentPlacement::place(*content(), *control, left, top, width, height);
}

void Density::createControls() {
    auto group = [this](QWidget* parent, const char* name, QRect r, const QString& title) {
        auto* g = new QGroupBox(title, parent);
        g->setObjectName(QLatin1String(name));
        g->setFont(smallFont());
        place(g, r.x(), r.y(), r.width(), r.height());
        return g;
    };
    auto button = [this](QWidget* parent, const char* name, QRect r, const QString& caption, QFont font) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(QLatin1String(name));
        b->setFont(font);
        b->setAutoDefault(false);
        place(b, r.x(), r.y(), r.width(), r.height());
        return b;
    };
    auto radio = [this](QWidget* parent, const char* name, QRect r, const QString& caption) {
        auto* b = new RadioButton(parent);
        b->setObjectName(QLatin1String(name));
        b->setText(caption);
        b->setFont(smallFont());
        place(b, r.x(), r.y(), r.width(), r.height());
        return b;
    };
    auto check = [this](QWidget* parent, const char* name, QRect r, const QString& caption, bool italic = false) {
        auto* b = new CheckBox(parent);
        b->setObjectName(QLatin1String(name));
        b->setText(caption);
        b->setFont(smallFont(false, italic));
        place(b, r.x(), r.y(), r.width(), r.height());
        return b;
    };
    auto status = [this](QWidget* parent, const char* name, int left, int top) {
        auto* o = new OvalLight(parent, QColor::fromRgb(kStatusRed), Qt::black, 1);
        o->setObjectName(QLatin1String(name));
        place(o, left, top, 9, 9);
        return o;
    };
    auto label = [this](QWidget* parent, const char* name, QRect r, const QString& text, Qt::Alignment align) {
        auto* l = new QLabel(text, parent);
        l->setObjectName(QLatin1String(name));
        l->setFont(smallFont());
        l->setAlignment(align | Qt::AlignVCenter);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
        place(l, r.x(), r.y(), r.width(), r.height());
        return l;
    };
    auto textArea = [this](QWidget* parent, const char* name, QRect r, const QString& text) {
        auto* t = new TextField(parent);
        t->setObjectName(QLatin1String(name));
        t->setFont(smallFont());
        t->setAlignment(Qt::AlignCenter);
        t->setBackgroundColor(QColor(0xC0, 0xC0, 0xC0));
        t->setTextColor(Qt::black);
        t->setFocusRing(false);
        t->setReadOnly(true);
        t->writeText(text);
        place(t, r.x(), r.y(), r.width(), r.height());
        return t;
    };
    QWidget* w = content();

    // White base.
    densityWBgroup = group(w, "densityWBgroup", {93, 220, 84, 101}, QStringLiteral("White base"));
    D_WBASEsel.add(0, radio(densityWBgroup, "D_WBASEsel", {102, 239, 70, 20}, QStringLiteral("Absolute")));
    D_WBASEsel.add(1, radio(densityWBgroup, "D_WBASEsel", {102, 264, 70, 20}, QStringLiteral("Paper")));
    D_WBASEsel[0]->setChecked(true);
    densityPaperGet = button(densityWBgroup, "densityPaperGet", {101, 291, 50, 20}, QStringLiteral("Get"), smallFont());
    D_PAPERstatus = status(densityWBgroup, "D_PAPERstatus", 157, 296);

    // Filter, with the filter-mode group nested in it.
    densityFilterGroup = group(w, "densityFilterGroup", {458, 104, 75, 217}, QStringLiteral("Filter"));
    densityFModeGroup = group(densityFilterGroup, "densityFModeGroup", {463, 222, 65, 94}, QStringLiteral(" "));
    densityFilterMode.add(0, radio(densityFModeGroup, "densityFilterMode", {471, 266, 50, 20}, QStringLiteral("Auto")));
    densityFilterMode.add(1, radio(densityFModeGroup, "densityFilterMode", {471, 241, 50, 20}, QStringLiteral("Man")));
    densityFilterMode[0]->setChecked(true);
    densityShowAll = check(densityFModeGroup, "densityShowAll", {471, 291, 50, 20}, QStringLiteral("All"));
    densityShowAll->setChecked(true);
    static constexpr QRgb kChannelFill[4] = {0x00FFFF, 0xFF00FF, 0xFFFF00, 0x000000};
    for (int i = 0; i < 4; ++i)
        D_CMYKsel.add(i, radio(densityFilterGroup, "D_CMYKsel", {471, 128 + 22 * i, 17, 20}, QString()));
    for (int i = 0; i < 4; ++i) {
        auto* r = new RectangleBox(densityFilterGroup);
        r->setObjectName(QStringLiteral("densityColor"));
        r->setFillColor(QColor::fromRgb(kChannelFill[i]));
        r->setTopLeftColor(Qt::black);
        r->setBottomRightColor(Qt::black);
        r->setBorderWidth(1);
        place(r, 492, 132 + 22 * i, 14, 14);
        densityColor.add(i, r);
    }
    for (int i = 0; i < 4; ++i) densityStatus.add(i, status(densityFilterGroup, "densityStatus", 514, 134 + 22 * i));

    // Measure buttons.
    static const char* kGet[3] = {"Get OP", "Get D2", "Get D1"};
    for (int i = 0; i < 3; ++i)
        densityGet.add(i, button(w, "densityGet", {185 + 90 * i, 300, 61, 20}, QLatin1String(kGet[i]), smallFont(true)));

    // Measurement control.
    D_measGroup = group(w, "D_measGroup", {13, 339, 235, 155}, QStringLiteral("Measurement control"));
    static constexpr int kMeasTop[5] = {377, 399, 422, 445, 468};
    for (int m = 0; m < 5; ++m)
        D_measNum.add(m, radio(D_measGroup, "D_measNum", {30, kMeasTop[m], 40, 20}, QStringLiteral("#%1").arg(m + 1)));
    D_measNum[0]->setChecked(true);
    D_clearMeasButton = button(D_measGroup, "D_clearMeasButton", {151, 373, 89, 20}, QStringLiteral("Clear meas."), smallFont());
    D_clearAllButton = button(D_measGroup, "D_clearAllButton", {151, 399, 89, 20}, QStringLiteral("Clear all"), smallFont());
    D_showAvg = check(D_measGroup, "D_showAvg", {152, 422, 95, 20}, QStringLiteral("Show avg."), true);
    D_showAvg->setEnabled(false);
    D_AutoSel = check(D_measGroup, "D_AutoSel", {152, 445, 95, 20}, QStringLiteral("Auto-select"));
    static constexpr int kOvalTop[5] = {382, 405, 428, 451, 474};
    for (int i = 0; i < 15; ++i)
        D_MEASstatus.add(i, status(D_measGroup, "D_MEASstatus", 72 + 28 * (i / 5), kOvalTop[i % 5]));
    static const char* kPatch[3] = {"OP", "D2", "D1"};
    for (int i = 4; i < 7; ++i)
        D_measText.add(i, label(D_measGroup, "D_measText", {64 + 28 * (i - 4), 358, 25, 20}, QLatin1String(kPatch[i - 4]),
                                Qt::AlignHCenter));
    D_copyToAll = button(D_measGroup, "D_copyToAll", {151, 468, 89, 20}, QStringLiteral("Copy Ds to all"), smallFont());

    // Reference.
    D_refGroup = group(w, "D_refGroup", {257, 339, 117, 155}, QStringLiteral("Reference"));
    D_REFstatus = status(D_refGroup, "D_REFstatus", 354, 427);
    D_grabRefButton = button(D_refGroup, "D_grabRefButton", {271, 373, 89, 20}, QStringLiteral("Grab Ref."), smallFont());
    D_grabRefButton->setEnabled(false);
    D_clearRefButton = button(D_refGroup, "D_clearRefButton", {271, 399, 89, 20}, QStringLiteral("Clear Ref."), smallFont());
    D_clearRefButton->setEnabled(false);
    D_showRef = check(D_refGroup, "D_showRef", {267, 422, 85, 20}, QStringLiteral("Show (Ref.)"));
    D_showRef->setEnabled(false);

    // Result area.
    static constexpr int kDataTop[4] = {358, 387, 416, 445};
    for (int i = 0; i < 4; ++i) densityData.add(i, textArea(w, "densityData", {443, kDataTop[i], 125, 20}, QString()));
    static const char* kCaption[4] = {"Hue error:", "", "Grayness:", "Saturation:"};
    for (int i = 0; i < 4; ++i)
        D_measText.add(i, label(w, "D_measText", {378, kDataTop[i], 60, 20}, QLatin1String(kCaption[i]), Qt::AlignRight));

    // Results list.
    D_listbox = new ListBox(5, w);
    D_listbox->setObjectName(QStringLiteral("D_listbox"));
    D_listbox->setFont(smallFont());
    place(D_listbox, 50, 108, 400, 108);
    static const char* kHeading[5] = {"Avg.", "D paper", "Over-Print", "2nd ink (D2)", "1st ink (D1)"};
    for (int c = 0; c < 5; ++c) {
        D_listbox->setHeading(c, QLatin1String(kHeading[c]));
        D_listbox->setColumnWidthPx(c, c == 0 ? 40 : 90);
    }
    D_listbox->setDefaultRowHeight(22);
    for (const char* row : {"C", "M", "Y", "K"}) D_listbox->AddRow({QLatin1String(row)});
    D_listbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    D_listbox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    D_listbox->setSortingEnabled(false);
    D_listbox->setSelectionMode(QAbstractItemView::SingleSelection);
    AccessibleNames::setName(D_listbox, QStringLiteral("Densities"));

    // Next-input flags.
    for (int i = 0; i < 3; ++i) {
        auto* f = new NextInputFlag(w);
        f->setObjectName(QStringLiteral("nextD_flag"));
        place(f, 252 + 90 * i, 303, 13, 13);
        nextD_flag.add(i, f);
    }

    // Buttons row.
    OK = button(w, "OK", {498, 510, 70, 20}, QStringLiteral("Close"), LayoutFonts::system());
    Help = button(w, "Help", {416, 510, 70, 20}, QStringLiteral("Help"), LayoutFonts::system());
    Export = button(w, "Export", {139, 510, 114, 20}, QStringLiteral("Save to file..."), LayoutFonts::system());
    Calibrate = button(w, "Calibrate", {13, 510, 114, 20}, QStringLiteral("Calibrate"), LayoutFonts::system());

    // Measurement conditions.
    D_MeasCondGroup = group(w, "D_MeasCondGroup", {387, 11, 180, 85}, QStringLiteral("Measurement Conditions"));
    MeasCondButton.add(0, radio(D_MeasCondGroup, "MeasCondButton", {402, 34, 40, 20}, QStringLiteral("M0")));
    MeasCondButton.add(1, radio(D_MeasCondGroup, "MeasCondButton", {460, 34, 40, 20}, QStringLiteral("M1")));
    MeasCondButton.add(2, radio(D_MeasCondGroup, "MeasCondButton", {518, 34, 40, 20}, QStringLiteral("M2")));
    MeasCondButton.add(3, radio(D_MeasCondGroup, "MeasCondButton", {402, 66, 156, 20}, QStringLiteral("M3 (requires polarizer)")));
    MeasCondButton[2]->setChecked(true);
    Separator1 = new QFrame(D_MeasCondGroup);
    Separator1->setObjectName(QStringLiteral("Separator1"));
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    Separator1->setAutoFillBackground(true);
    place(Separator1, 427, 58, 100, 4);

    // Test and status.
    D_TestStdGroup = group(w, "D_TestStdGroup", {13, 11, 200, 85}, QStringLiteral("Meas. type / ISO 5 standard"));
    densitySelect = new PopupMenu(D_TestStdGroup);
    densitySelect->setObjectName(QStringLiteral("densitySelect"));
    densitySelect->setFont(smallFont());
    place(densitySelect, 23, 66, 180, 20);
    D_TestSel = new PopupMenu(D_TestStdGroup);
    D_TestSel->setObjectName(QStringLiteral("D_TestSel"));
    D_TestSel->setFont(smallFont());
    place(D_TestSel, 23, 34, 180, 20);
    AccessibleNames::setGroup(D_TestStdGroup, QString());  // two pop-ups, each named for its half of the title
    AccessibleNames::setName(D_TestSel, QStringLiteral("Measurement type"));
    AccessibleNames::setName(densitySelect, QStringLiteral("ISO 5 standard"));
    // The manual filter's four choices are named by the colour square beside each.
    static const char* kInks[4] = {"Cyan", "Magenta", "Yellow", "Black"};
    for (int i = 0; i < 4; ++i) AccessibleNames::setName(D_CMYKsel[i], QLatin1String(kInks[i]));
    // The result box without a caption of its own, under the first, shows
    // the inks of that result ("C/M blue", "C -> M").
    AccessibleNames::setName(densityData[1], [this] {
        return D_measText[0]->text().remove(QLatin1Char(':')).trimmed() + QStringLiteral(" inks");
    });

    // Formula.
    D_FormulaGroup = group(w, "D_FormulaGroup", {225, 11, 150, 85}, QStringLiteral("Formula"));
    D_nFactorText = label(D_FormulaGroup, "D_nFactorText", {235, 66, 55, 20}, QStringLiteral("n Factor:"), Qt::AlignRight);
    D_EqSel = new PopupMenu(D_FormulaGroup);
    D_EqSel->setObjectName(QStringLiteral("D_EqSel"));
    D_EqSel->setFont(smallFont());
    place(D_EqSel, 235, 34, 130, 20);
    D_nFactorIN = textArea(D_FormulaGroup, "D_nFactorIN", {295, 66, 50, 20}, QStringLiteral("1.70"));

    // Preview.
    PatchCanvas = new Canvas(w);
    PatchCanvas->setObjectName(QStringLiteral("PatchCanvas"));
    PatchCanvas->setFocusPolicy(Qt::NoFocus);
    place(PatchCanvas, 180, 224, 270, 70);

    // Keyboard order inside each parent, by the Tab column of the tables.
    auto chain = [](std::initializer_list<QWidget*> order) {
        QWidget* prev = nullptr;
        for (QWidget* c : order) {
            if (prev) QWidget::setTabOrder(prev, c);
            prev = c;
        }
    };
    chain({Calibrate, D_MeasCondGroup, D_TestStdGroup, D_FormulaGroup, densityWBgroup, densityFilterGroup, densityGet[0],
           densityGet[1], densityGet[2], D_measGroup, D_refGroup, Export, Help, OK, D_listbox, densityData[0],
           densityData[1], densityData[2], densityData[3]});
    chain({D_TestSel, densitySelect});
    chain({D_EqSel, D_nFactorIN});
    chain({D_WBASEsel[0], D_WBASEsel[1], densityPaperGet});
    chain({D_CMYKsel[0], D_CMYKsel[1], D_CMYKsel[2], D_CMYKsel[3], densityFilterMode[0], densityFilterMode[1],
           densityShowAll});
    chain({D_measNum[0], D_measNum[1], D_measNum[2], D_measNum[3], D_measNum[4], D_clearMeasButton, D_clearAllButton,
           D_showAvg, D_AutoSel, D_copyToAll});
    chain({D_grabRefButton, D_clearRefButton, D_showRef});
    chain({MeasCondButton[0], MeasCondButton[1], MeasCondButton[2], MeasCondButton[3]});

    // Events.
    for (auto& [i, r] : D_WBASEsel) connect(r, &RadioButton::Action, this, Errors::guardedSlot([this, i = i] { D_WBASEsel_Action(i); }));
    connect(densityPaperGet, &QPushButton::clicked, this, Errors::guardedSlot([this] { densityPaperGet_Action(); }));
    for (auto& [i, r] : densityFilterMode)
        connect(r, &RadioButton::Action, this, Errors::guardedSlot([this, i = i] { densityFilterMode_Action(i); }));
    connect(densityShowAll, &CheckBox::Action, this, Errors::guardedSlot([this] { densityShowAll_Action(); }));
    for (auto& [i, r] : D_CMYKsel) connect(r, &RadioButton::Action, this, Errors::guardedSlot([this, i = i] { D_CMYKsel_Action(i); }));
    for (auto& [i, b] : densityGet) connect(b, &QPushButton::clicked, this, Errors::guardedSlot([this, i = i] { densityGet_Action(i); }));
    for (auto& [i, r] : D_measNum) connect(r, &RadioButton::Action, this, Errors::guardedSlot([this, i = i] { D_measNum_Action(i); }));
    connect(D_clearMeasButton, &QPushButton::clicked, this, Errors::guardedSlot([this] { D_clearMeasButton_Action(); }));
    connect(D_clearAllButton, &QPushButton::clicked, this, Errors::guardedSlot([this] { D_clearAllButton_Action(); }));
    connect(D_showAvg, &CheckBox::Action, this, Errors::guardedSlot([this] { D_showAvg_Action(); }));
    connect(D_copyToAll, &QPushButton::clicked, this, Errors::guardedSlot([this] { D_copyToAll_Action(); }));
    connect(D_grabRefButton, &QPushButton::clicked, this, Errors::guardedSlot([this] { D_grabRefButton_Action(); }));
    connect(D_clearRefButton, &QPushButton::clicked, this, Errors::guardedSlot([this] { D_clearRefButton_Action(); }));
    connect(D_showRef, &CheckBox::Action, this, Errors::guardedSlot([this] { D_showRef_Action(); }));
    for (auto& [i, t] : densityData) {
        t->menu.ConstructContextualMenu = [this](QMenu& m, int, int) { return densityData_ConstructContextualMenu(m); };
        t->menu.ContextualMenuAction = [this](QAction* a) { return densityData_ContextualMenuAction(a); };
    }
    D_listbox->MouseDown = [this](int x, int y) { return D_listbox_MouseDown(x, y); };
    D_listbox->menu.ConstructContextualMenu = [this](QMenu& m, int x, int y) {
        return D_listbox_ConstructContextualMenu(m, x, y);
    };
    D_listbox->menu.ContextualMenuAction = [this](QAction* a) { return D_listbox_ContextualMenuAction(a); };
    for (auto& [i, f] : nextD_flag) {
        NextInputFlag* flag = f;
        flag->ContextClicked = [this, flag] { nextD_flag_MouseDown(*flag, true); };
        flag->MouseDown = [this, flag](int, int) { return nextD_flag_MouseDown(*flag, false); };
        flag->MouseUp = [this, flag](int x, int y) { nextD_flag_MouseUp(*flag, x, y); };
    }
    connect(OK, &QPushButton::clicked, this, Errors::guardedSlot([this] { OK_Action(); }));
    connect(Help, &QPushButton::clicked, this, Errors::guardedSlot([this] { Help_Action(); }));
    connect(Export, &QPushButton::clicked, this, Errors::guardedSlot([this] { Export_Action(); }));
    connect(Calibrate, &QPushButton::clicked, this, Errors::guardedSlot([this] { Calibrate_Action(); }));
    for (auto& [i, r] : MeasCondButton)
        connect(r, &RadioButton::Action, this, Errors::guardedSlot([this, i = i] { MeasCondButton_Action(i); }));
    connect(densitySelect, &PopupMenu::Change, this, Errors::guardedSlot([this] { densitySelect_Change(); }));
    connect(D_TestSel, &PopupMenu::Change, this, Errors::guardedSlot([this] { D_TestSel_Change(); }));
    connect(D_EqSel, &PopupMenu::Change, this, Errors::guardedSlot([this] { D_EqSel_Change(); }));
    connect(D_nFactorIN, &TextField::TextChange, this, Errors::guardedSlot([this] { D_nFactorIN_TextChange(); }));
    D_nFactorIN->setEntryRules(nFactorRules());
    connect(D_nFactorIN, &TextField::GotFocus, this, Errors::guardedSlot([this] { D_nFactorIN_GotFocus(); }));
    connect(D_nFactorIN, &TextField::LostFocus, this, Errors::guardedSlot([this] { D_nFactorIN_LostFocus(); }));
    PatchCanvas->Paint = [this](QPainter& g, const QRegion&) { PatchCanvas_Paint(g); };
}

// The open handlers, in the order the controls were created: the status
// popup restores the packed state before the test popup applies it.
void Density::runOpenHandlers() {
    densityFModeGroup_Open();
    for (int i = 0; i < 4; ++i) D_CMYKsel_Open(i);
    for (int i = 0; i < 4; ++i) densityData_Open(i);
    D_listbox_Open();
    densitySelect_Open();
    D_TestSel_Open();
    D_nFactorIN_Open();
}
