// The CRI window's controls, created once in layout order at their placed
// horizontal positions: the header strip and command row visible, every
// metric-pane control hidden at its place in the upper slot until the
// layout shows it. Events are wired to the window's handlers here.
#include <QFrame>
#include <QGuiApplication>

#include "platform/message_service.h"

#include "app/exception_text.h"
#include "app/tune_timer.h"
#include "app/drop_queue.h"
#include "app/accessibility/accessible_names.h"
#include "app/widgets/layout_fonts.h"
#include "tools/cri/cri_window.h"

namespace {

template <class F>
void guarded(F&& f) {
    Errors::guarded(Errors::kHandlerHeadline, std::forward<F>(f));
}

QFont smallFont(bool bold = false) {
    QFont f = LayoutFonts::smallSystem();
    f.setBold(bold);
    return f;
}

template <class T>
T* named(T* w, const QString& name, int x, int y, int width, int height) {
    w->setObjectName(name);
    w->setGeometry(x, y, width, height);
    return w;
}

QLabel* label(QWidget* parent, const QString& name, QRect r, const QString& text, Qt::Alignment align, bool bold) {
    auto* l = named(new QLabel(text, parent), name, r.x(), r.y(), r.width(), r.height());
    l->setFont(smallFont(bold));
    l->setAlignment(align | Qt::AlignVCenter);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

QFrame* separator(QWidget* parent, const QString& name, QRect r, bool vertical) {
    auto* f = named(new QFrame(parent), name, r.x(), r.y(), r.width(), r.height());
    f->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

PictureCanvas* canvas(QWidget* parent, const QString& name, QRect r) {
    auto* c = named(new PictureCanvas(parent), name, r.x(), r.y(), r.width(), r.height());
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

QPushButton* button(QWidget* parent, const QString& name, QRect r, const QString& caption, QFont font) {
    auto* b = named(new QPushButton(caption, parent), name, r.x(), r.y(), r.width(), r.height());
    b->setFont(font);
    b->setAutoDefault(false);
    return b;
}

// A group box with its radio buttons at 9, 19 + 21 i inside it; captions
// listed top to bottom with the member number each carries.
QGroupBox* radioGroup(QWidget* parent, const QString& name, QRect r, const QString& title,
                      ControlArray<RadioButton>& array, const QString& arrayName,
                      std::initializer_list<std::pair<int, QString>> members) {
    auto* box = named(new QGroupBox(title, parent), name, r.x(), r.y(), r.width(), r.height());
    box->setFont(smallFont());
    int slot = 0;
    for (const auto& [index, caption] : members) {
        auto* b = named(new RadioButton(box), arrayName, 9, 19 + 21 * slot++, 88, 20);
        b->setText(caption);
        b->setFont(smallFont());
        array.add(index, b);
    }
    array[0]->setChecked(true);
    return box;
}

// A pane's caption column (right-aligned at 7) and value column (centred at
// 66), 21 apart from `top`; the first row, the headline, bold.
void captionRows(QWidget* w, const QStringList& captions, ControlArray<QLabel>& text, const QString& textName,
                 ControlArray<QLabel>& result, const QString& resultName, int top) {
    for (int i = 0; i < captions.size(); ++i) {
        text.add(i, label(w, textName, {7, top + 21 * i, 54, 20}, captions[i], Qt::AlignRight, i == 0));
        result.add(i, label(w, resultName, {66, top + 21 * i, 34, 20}, QString(), Qt::AlignHCenter, i == 0));
    }
}

}  // namespace

void CRI::createControls() {
    createHeader();
    createRegularPanes();
    createTM30Pane();
    createCommandRow();
    CRI_TuneTimer = new TuneTimer(this);
    connect(CRI_TuneTimer, &TuneTimer::tick, this, [this] { guarded([this] { CRI_TuneTimer_Action(); }); });
    DropTimer = new DropQueue(this);
    wireDropQueue();
}

void CRI::createHeader() {
    QWidget* w = content();
    CRI_getData = button(w, "CRI_getData", {7, 32, 105, 20}, "Get Ambient", smallFont(true));
    CRI_TuneButton = button(w, "CRI_TuneButton", {7, 63, 105, 20}, "Tune", smallFont());
    CRI_loadData = button(w, "CRI_loadData", {7, 102, 105, 20}, "Load...", smallFont());
    CRI_loadData->setToolTip("Click for the Open dialog or drag and drop one or more files on the button");
    connect(CRI_getData, &QPushButton::clicked, this, [this] { guarded([this] { CRI_getData_Action(); }); });
    connect(CRI_TuneButton, &QPushButton::clicked, this, [this] { guarded([this] { CRI_TuneButton_Action(); }); });
    connect(CRI_loadData, &QPushButton::clicked, this, [this] { guarded([this] { CRI_loadData_Action(); }); });

    next_flag = named(new Oval(w, QColor::fromRgb(0x79FFFF), QColor::fromRgb(0x0000FF), 2), "next_flag", 53, 11, 13, 13);
    next_flag->setToolTip("The next i1 key press will take a measurement for this tool!");
    next_flag->MouseEnter = [] { QGuiApplication::setOverrideCursor(QCursor(Qt::PointingHandCursor)); };
    next_flag->MouseExit = [] {
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    };
    CRI_Status = named(new Oval(w, QColor::fromRgb(0xFF0000), QColor::fromRgb(0x000000), 1), "CRI_Status", 104, 12, 9, 9);

    MeasList = named(new ListBox(3, w), "MeasList", 119, 7, 185, 120);
    MeasList_Open();
    AccessibleNames::setName(MeasList, QStringLiteral("Lamps"));

    spectrumCanvas = canvas(w, "spectrumCanvas", {312, 7, 321, 125});
    AccessibleNames::setName(spectrumCanvas, QStringLiteral("Spectrum plot"));

    const QStringList captions{"CCT:", "CRI Ra:", "CQS Qa:", "Ra,2012:", "TM-30-20 Rf:"};
    for (int i = 0; i < 5; ++i) {
        CRIheaderText.add(i, label(w, "CRIheaderText", {636, 8 + 24 * i, 75, 20}, captions[i], Qt::AlignRight, false));
        HeaderResult.add(i, label(w, "HeaderResult", {711, 8 + 24 * i, 57, 20}, QString(), Qt::AlignHCenter, false));
    }
    CRIheaderText[4]->setToolTip("Same as CIE 224 Rf");
    Separator3 = separator(w, "Separator3", {769, 11, 2, 113}, true);
    for (int i = 0; i < 4; ++i) {
        auto* menu = named(new PopupMenu(w), "CRI_Select", 778, 8 + 32 * i, 119, 20);
        menu->setFont(smallFont());
        CRI_Select.add(i, menu);
        AccessibleNames::setName(menu, QStringLiteral("Header value %1").arg(i + 1));
        HeaderResult.add(5 + i, label(w, "HeaderResult", {897, 8 + 32 * i, 74, 20}, QString(), Qt::AlignHCenter, false));
    }
    // Wired before their Open, whose selection saves the choice as a user's does.
    for (int i = 0; i < 4; ++i) {
        PopupMenu* menu = CRI_Select[i];
        connect(menu, &PopupMenu::Change, this, [this, menu] { guarded([this, menu] { CRI_Select_Change(*menu); }); });
        CRI_Select_Open(*menu);
    }

    HorSeparatorFixed = separator(w, "HorSeparatorFixed", {6, 137, 960, 4}, false);
    HorSeparatorMobile = separator(w, "HorSeparatorMobile", {6, 407, 960, 4}, false);
    for (int i = 0; i < 2; ++i) {
        auto* menu = named(new PopupMenu(w), "MetricMenu", 7, i == 0 ? 144 : 414, 200, 22);
        menu->setFont(smallFont());
        MetricMenu.add(i, menu);
        AccessibleNames::setName(menu, i == 0 ? QStringLiteral("Upper pane metric") : QStringLiteral("Lower pane metric"));
        MetricMenu_Open(*menu);
        connect(menu, &PopupMenu::Change, this, [this, menu] { guarded([this, menu] { MetricMenu_Change(*menu); }); });
    }
}

void CRI::createRegularPanes() {
    QWidget* w = content();
    const QStringList criCaptions{"Ra:", "R9:", "R(9-14):", "R(1-14):"};
    CRI_PatchCan = canvas(w, "CRI_PatchCan", {312, 146, 420, 258});
    CRI_BarCan = canvas(w, "CRI_BarCan", {732, 146, 237, 258});
    CRI_LabCan = canvas(w, "CRI_LabCan", {119, 171, 181, 201});
    captionRows(w, criCaptions, CRItext, "CRItext", CRIresultText, "CRIresultText", 184);
    CRI_GroupBox = radioGroup(w, "CRI_GroupBox", {11, 281, 100, 86}, "CIELAB graph", CRI_LabButton, "CRI_LabButton",
                              {{0, "1 to 8"}, {1, "9 to 14"}, {2, "All (1 to 14)"}});
    for (int i = 0; i < 3; ++i) {
        RadioButton* b = CRI_LabButton[i];
        CRI_LabButton_Open(*b);
        connect(b, &RadioButton::Action, this, [this, b] { guarded([this, b] { CRI_LabButton_Action(*b); }); });
    }
    // Keyboard order of the buttons: "All (1 to 14)", "1 to 8", "9 to 14".
    QWidget::setTabOrder(CRI_LabButton[2], CRI_LabButton[0]);
    QWidget::setTabOrder(CRI_LabButton[0], CRI_LabButton[1]);

    const QStringList cqsCaptions{"Qa:", "Qf:", "Qg:"};
    CQS_PatchCan = canvas(w, "CQS_PatchCan", {312, 146, 420, 258});
    CQS_BarCan = canvas(w, "CQS_BarCan", {732, 146, 237, 258});
    CQS_LabCan = canvas(w, "CQS_LabCan", {119, 171, 181, 201});
    captionRows(w, cqsCaptions, CQStext, "CQStext", CQSresultText, "CQSresultText", 184);

    CRI2012_PatchCan = canvas(w, "CRI2012_PatchCan", {312, 146, 420, 258});
    CRI2012_BarCan = canvas(w, "CRI2012_BarCan", {732, 146, 237, 258});
    CRI2012_JabCan = canvas(w, "CRI2012_JabCan", {119, 181, 181, 181});
    CRI2012Text = label(w, "CRI2012Text", {7, 184, 54, 20}, "Ra,2012:", Qt::AlignRight, true);
    CRI2012resultText = label(w, "CRI2012resultText", {66, 184, 34, 20}, QString(), Qt::AlignHCenter, true);
}

void CRI::createTM30Pane() {
    QWidget* w = content();
    TM3015_PatchCan = canvas(w, "TM3015_PatchCan", {119, 171, 850, 500});
    TM3015SampleText = label(w, "TM3015SampleText", {11, 519, 104, 130},
                             "Sample types:\nA: Nature\nB: Skin\nC: Textiles\nD: Paints\nE-Plastics\n"
                             "F: Printed Material\nG: Color Systems",
                             Qt::AlignLeft, false);
    TM3015SampleText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QStringList captions{"Rf:", "Rf,h1:", "Rg:", "Rcs,h1:"};
    captionRows(w, captions, TM3015text, "TM3015text", TM3015resultText, "TM3015resultText", 251);
    TM3015_GroupBox = radioGroup(w, "TM3015_GroupBox", {11, 337, 100, 65}, "Show", TM3015_ShowButton,
                                 "TM3015_ShowButton", {{0, "Chroma + Ri"}, {1, "Patches"}});
    TM3015_JabCan = canvas(w, "TM3015_JabCan", {119, 181, 181, 201});
    TM3015_BarCan = canvas(w, "TM3015_BarCan", {19, 401, 948, 268});
    TM3015_RgRfCan = canvas(w, "TM3015_RgRfCan", {791, 146, 179, 258});
    TM3015_GroupBox2 = radioGroup(w, "TM3015_GroupBox2", {11, 184, 100, 65}, "TM-30 version", TM30_VersionButton,
                                  "TM30_VersionButton", {{1, "TM-30-15"}, {0, "TM-30-20"}});
    TM3015_ShowTypes = named(new CheckBox(w), "TM3015_ShowTypes", 11, 634, 100, 20);
    TM3015_ShowTypes->setText("Show types");
    TM3015_ShowTypes->setFont(smallFont());
    connect(TM3015_ShowTypes, &CheckBox::Action, this, [this] {
        guarded([this] {
            Build_TM3015_PatchPict();
            Build_TM3018_PatchPict();
            TM3015_PatchCan->setPicture(TM30Picture(TM3015_PatchCan));
        });
    });
    TM3015_CVGcan = canvas(w, "TM3015_CVGcan", {546, 153, 235, 235});
    TM3015_BinBarCan = canvas(w, "TM3015_BinBarCan", {297, 141, 237, 258});
    AccessibleNames::setName(TM3015_BinBarCan, QStringLiteral("Hue-bin chart"));
    TM3018_PerfLabel = label(w, "TM3018_PerfLabel", {217, 952, 70, 20}, "P- | V- | F-", Qt::AlignHCenter, true);
    TM3018_PerfLabel->hide();
    TM3018_PerfArea = label(w, "TM3018_PerfArea", {214, 146, 77, 20}, "P- | V- | F-", Qt::AlignHCenter, true);
    TM3018_PerfArea->setFrameShape(QFrame::Box);
    TM3018_PerfArea->setAutoFillBackground(true);
    QPalette p = TM3018_PerfArea->palette();
    p.setColor(QPalette::Window, QColor::fromRgb(0xF0F0F0));
    TM3018_PerfArea->setPalette(p);

    for (int i = 0; i < 2; ++i) {
        RadioButton* show = TM3015_ShowButton[i];
        TM3015_ShowButton_Open(*show);
        connect(show, &RadioButton::Action, this, [this, show] { guarded([this, show] { TM3015_ShowButton_Action(*show); }); });
        RadioButton* version = TM30_VersionButton[i];
        TM30_VersionButton_Open(*version);
        connect(version, &RadioButton::Action, this,
                [this, version] { guarded([this, version] { TM30_VersionButton_Action(*version); }); });
    }
    LayoutClear();
}

void CRI::createCommandRow() {
    QWidget* w = content();
    const QFont f = LayoutFonts::system();
    Calibrate = button(w, "Calibrate", {13, 684, 114, 20}, "Calibrate", f);
    Export = button(w, "Export", {139, 684, 114, 20}, "Save to file...", f);
    ReportsButton = button(w, "ReportsButton", {265, 684, 140, 20}, "TM-30-20 reports...", f);
    Help = button(w, "Help", {808, 684, 70, 20}, "Help", f);
    OK = button(w, "OK", {890, 684, 70, 20}, "Close", f);
    connect(Calibrate, &QPushButton::clicked, this, [this] { guarded([this] { Calibrate_Action(); }); });
    connect(Export, &QPushButton::clicked, this, Errors::guardedSlot([this] { Export_Action(); }));
    connect(ReportsButton, &QPushButton::clicked, this, Errors::guardedSlot([this] { ReportsButton_Action(); }));
    connect(Help, &QPushButton::clicked, this, [this] { guarded([this] { Help_Action(); }); });
    connect(OK, &QPushButton::clicked, this, [this] { guarded([this] { OK_Action(); }); });
}

// The command row keeps its tops 30 above the bottom edge.
void CRI::placeCommandRow() {
    const int top = contentHeight() - 30;
    for (QPushButton* b : {Calibrate, Export, ReportsButton, Help, OK}) b->move(b->x(), top);
}
