// The RAL DESIGN window's controls, created once at the window coordinates
// of the layout, their first look (grey result cells, red lamp) and the
// wiring of their events to the window's handlers.
#include <QMenu>
#include <initializer_list>

#include "app/exception_text.h"
#include "app/widgets/content_placement.h"
#include "app/widgets/layout_fonts.h"
#include "app/widgets/next_input_flag.h"
#include "tools/ral/ral_window.h"

namespace {

constexpr QRgb kCellGrey = 0xDADADA;
constexpr int kColumnLeft[3] = {102, 259, 416};

struct Caption {
    int index, x, y, w, h;
    const char* text;
    bool small, bold;
    Qt::Alignment align;
};

const Caption kCaptions[] = {
    {3, 20, 32, 540, 20, "L*a*b* / L*C*h / HLC determined with Illuminant D65 and the 10 degree Observer (CIE1964)",
     true, false, Qt::AlignHCenter},
    {4, 35, 5, 510, 30, "RAL DESIGN", false, true, Qt::AlignHCenter},
    {1, 2, 85, 95, 20, "L*a*b* :", false, false, Qt::AlignRight},
    {2, 2, 115, 95, 20, "L*C*h :", false, false, Qt::AlignRight},
    {0, 2, 145, 95, 26, "RAL (HLC) :", false, true, Qt::AlignRight},
};
const Caption kHeadings[] = {
    {5, 102, 62, 149, 20, "M0/Ill-A", false, true, Qt::AlignHCenter},
    {6, 259, 62, 149, 20, "M1/D50", false, true, Qt::AlignHCenter},
    {7, 416, 62, 149, 20, "M2/UV-cut", false, true, Qt::AlignHCenter},
};

}  // namespace

void RAL::place(QWidget* control, int left, int top, int width, int height) {
    ContentPlacement::place(*content(), *control, left, top, width, height);
}

void RAL::createControls() {
    QWidget* c = content();
    auto label = [&](const Caption& cap) {
        auto* l = RALtext.add(cap.index, new QLabel(QString::fromUtf8(cap.text), c));
        l->setFont(LayoutFonts::of(cap.small, cap.bold));
        l->setAlignment(cap.align | Qt::AlignVCenter);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        place(l, cap.x, cap.y, cap.w, cap.h);
    };
    auto button = [&](const QString& text, QWidget* parent, int x, int y, int w, int h, bool small, bool bold) {
        auto* b = new QPushButton(text, parent);
        b->setFont(LayoutFonts::of(small, bold));
        b->setAutoDefault(false);
        b->setDefault(false);
        place(b, x, y, w, h);
        return b;
    };
    // The result cells of condition k: HLC (System bold, 26 high), L*a*b* and L*C*h.
    auto cells = [&](int k) {
        const int rows[3][3] = {{145, 26, 1}, {85, 20, 0}, {115, 20, 0}};
        for (int r = 0; r < 3; ++r) {
            auto* t = RALdata.add(k + 3 * r, new TextField(c));
            t->setFont(LayoutFonts::of(r != 0, r == 0));
            t->setReadOnly(true);
            t->setAlignment(Qt::AlignCenter);
            t->setFocusRing(false);
            t->setBackgroundColor(QColor::fromRgb(kCellGrey));  // the cells' Open handler
            place(t, kColumnLeft[k], rows[r][0], 149, rows[r][1]);
        }
    };

    RALget = button(QStringLiteral("Get RAL"), c, 28, 207, 85, 20, true, true);
    cells(0);
    for (const Caption& cap : kCaptions) label(cap);
    RALstatus = new OvalLight(c, QColor::fromRgb(kRed), Qt::black, 1);
    place(RALstatus, 120, 212, 9, 9);
    OK = button(QStringLiteral("Close"), c, 498, 320, 70, 20, false, false);
    Help = button(QStringLiteral("Help"), c, 416, 320, 70, 20, false, false);
    Calibrate = button(QStringLiteral("Calibrate"), c, 13, 320, 114, 20, false, false);
    next_flag = new Oval(c, QColor::fromRgb(NextInputFlag::kFill), QColor::fromRgb(NextInputFlag::kUnlocked), 2);
    next_flag->setToolTip(QStringLiteral("The next i1 key press will take a measurement for this tool!"));
    next_flag->setCursor(Qt::PointingHandCursor);  // the pointing hand while over it
    place(next_flag, 135, 210, 13, 13);
    cells(1);
    cells(2);
    for (const Caption& cap : kHeadings) label(cap);
    auto line = [&](int x1, int y1, int x2, int y2) {
        auto* l = new LineControl(c);
        l->setBorderWidth(1);
        l->setBorderColor(Qt::black);
        l->setPoints(x1, y1, x2, y2);
        return l;
    };
    Line1 = line(194, 179, 211, 196);
    Line2 = line(473, 179, 456, 196);
    Line3 = line(333, 179, 333, 196);
    Export = button(QStringLiteral("Save to file..."), c, 139, 320, 114, 20, false, false);
    PatchCanvas = new Canvas(c);
    PatchCanvas->setFocusPolicy(Qt::NoFocus);
    place(PatchCanvas, 183, 204, 301, 100);
    FileGroup = new QGroupBox(QStringLiteral("File/batch conversion"), c);
    FileGroup->setFont(LayoutFonts::of(true, false));
    place(FileGroup, 17, 248, 133, 51);
    RAL_loadData = button(QStringLiteral("Load file..."), FileGroup, 27, 271, 114, 20, true, false);
    RAL_loadData->setToolTip(QStringLiteral("Click for the Open dialog or drag and drop one or more files on the button"));
    DropTimer = new DropQueue(this);
    wireDropQueue();
    setAcceptDrops(true);

    for (QWidget* w : std::initializer_list<QWidget*>{RALget, OK, Help, Calibrate, Export, RAL_loadData})
        w->setFocusPolicy(Qt::TabFocus);

    // Events.
    connect(RALget, &QPushButton::clicked, this, Errors::guardedSlot([this] { RALget_Action(); }));
    connect(OK, &QPushButton::clicked, this, Errors::guardedSlot([this] { OK_Action(); }));
    connect(Help, &QPushButton::clicked, this, Errors::guardedSlot([this] { Help_Action(); }));
    connect(Calibrate, &QPushButton::clicked, this, Errors::guardedSlot([this] { Calibrate_Action(); }));
    connect(Export, &QPushButton::clicked, this, Errors::guardedSlot([this] { Export_Action(); }));
    connect(RAL_loadData, &QPushButton::clicked, this, Errors::guardedSlot([this] { RAL_loadData_Action(); }));
    for (int i = 0; i < 9; ++i) {
        RALdata[i]->menu.ConstructContextualMenu = [this, i](QMenu& m, int, int) {
            return RALdata_ConstructContextualMenu(i, m);
        };
        RALdata[i]->menu.ContextualMenuAction = [this](QAction* a) { return RALdata_ContextualMenuAction(a); };
    }
    PatchCanvas->Paint = [this](QPainter& g, const QRegion&) { g.drawImage(0, 0, patchImage()); };
}
