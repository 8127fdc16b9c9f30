#include "tools/customspace/space_define.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTextEdit>

#include "app/desktop.h"
#include "app/accessibility/accessible_names.h"
#include "app/widgets/layout_fonts.h"
#include "app/window_registry.h"
#include "platform/text_utilities.h"
#include "tools/customspace/custom_illuminant.h"

namespace CustomSpace {
namespace {

QPointer<SpaceDefine>& slot() {
    static QPointer<SpaceDefine> s;
    return s;
}

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kGreyAtCreation(0xC0, 0xC0, 0xC0);
const QColor kGrey(0xDA, 0xDA, 0xDA);

struct LabelRow {
    const char* text;
    int left, top, width, height;
    Qt::Alignment align;
};
// StaticText1(0) to (21), in window coordinates.
const LabelRow kLabels[22] = {
    {"Save as:", 540, 464, 50, 20, Qt::AlignRight},
    {"name:", 173, 30, 40, 20, Qt::AlignRight},
    {"name", 25, 124, 81, 18, Qt::AlignHCenter},
    {"x", 38, 233, 52, 18, Qt::AlignHCenter},
    {"y", 95, 233, 52, 18, Qt::AlignHCenter},
    {"z", 152, 233, 52, 18, Qt::AlignHCenter},
    {"R", 16, 255, 20, 20, Qt::AlignHCenter},
    {"G", 16, 285, 20, 20, Qt::AlignHCenter},
    {"B", 16, 315, 20, 20, Qt::AlignHCenter},
    {"1 /", 255, 382, 20, 20, Qt::AlignRight},
    {"=", 255, 412, 20, 20, Qt::AlignHCenter},
    {"offset:", 241, 242, 50, 20, Qt::AlignLeft},
    {"gamma:", 241, 272, 50, 20, Qt::AlignLeft},
    {"transition:", 241, 302, 54, 20, Qt::AlignLeft},
    {"slope:", 241, 332, 50, 20, Qt::AlignLeft},
    {"Message:", 13, 353, 60, 20, Qt::AlignLeft},
    {"simple gamma", 263, 358, 80, 20, Qt::AlignHCenter},
    {"x", 115, 124, 57, 18, Qt::AlignHCenter},
    {"y", 177, 124, 57, 18, Qt::AlignHCenter},
    {"z", 239, 124, 57, 18, Qt::AlignHCenter},
    {"Space template:", 416, 12, 100, 20, Qt::AlignRight},
    {"Gamma display:", 416, 39, 100, 20, Qt::AlignRight},
};

// The group box that holds a label, or none; window coordinates.
struct Box {
    int left, top, width, height;
    bool holds(int x, int y) const { return x >= left && y >= top && x < left + width && y < top + height; }
};
constexpr Box kSpaceBox{13, 7, 370, 60}, kWhiteBox{13, 78, 370, 94}, kPrimariesBox{13, 186, 200, 159},
    kGammaBox{228, 186, 155, 256};

}  // namespace

SpaceDefine& SpaceDefine::instance() {
    if (!slot() || slot()->closing_) slot() = new SpaceDefine;
    return *slot();
}

SpaceDefine* SpaceDefine::existing() { return (slot() && !slot()->closing_) ? slot().data() : nullptr; }

int SpaceDefine::showModal() {
    SpaceDefine& d = instance();
    // Centred on the window it is opened from.
    for (QWidget* w : WindowRegistry::instance().windows())
        if (w != &d && w->isVisible()) {
            const QRect r = d.frameGeometry();
            d.move(w->frameGeometry().center() - QPoint(r.width() / 2, r.height() / 2));
            break;
        }
    return d.exec();
}

SpaceDefine::SpaceDefine() {
    setObjectName(QStringLiteral("SpaceDefine"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Custom RGB space"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(725, 500);
    numbers_.sep = GlobalVariables::DecSepCheck().front();
    buildControls();
    runOpenHandlers();
    // The templates the primaries and the curve came from go back with an undo.
    WindowHistory::of(this).setWindowState([this] { return QVariant(QVariantList{primaryID, gammaID}); },
                                          [this](const QVariant& v) {
                                              const QVariantList ids = v.toList();
                                              if (ids.size() != 2) return;
                                              primaryID = ids[0].toInt();
                                              gammaID = ids[1].toInt();
                                          });
}

SpaceDefine::~SpaceDefine() = default;

void SpaceDefine::buildControls() {
    const QFont small = LayoutFonts::smallSystem();
    setFont(small);
    auto button = [this](const char* caption, int l, int t, int w, int h) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setFont(LayoutFonts::system());
        b->setGeometry(l, t, w, h);
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    auto group = [this](const char* caption, const Box& b) {
        auto* g = new QGroupBox(QString::fromUtf8(caption), this);
        g->setGeometry(b.left, b.top, b.width, b.height);
        return g;
    };
    SpaceGroup = group("Space", kSpaceBox);
    IlluminantGroup = group("Illuminant", kWhiteBox);
    PrimariesGroup = group("Primaries", kPrimariesBox);
    gammaGroup = group("Gamma", kGammaBox);
    // Controls inside a group box are placed in window coordinates minus the box's place.
    auto place = [](QWidget* w, const Box& b, int l, int t, int width, int height) {
        w->setGeometry(l - b.left, t - b.top, width, height);
    };
    auto boxOf = [&](int l, int t) -> std::pair<QGroupBox*, Box> {
        for (auto [g, b] : {std::pair{SpaceGroup, kSpaceBox}, std::pair{IlluminantGroup, kWhiteBox},
                            std::pair{PrimariesGroup, kPrimariesBox}, std::pair{gammaGroup, kGammaBox}})
            if (b.holds(l, t)) return {g, b};
        return {nullptr, Box{0, 0, 725, 500}};
    };
    auto parentOf = [this](QGroupBox* g) -> QWidget* { return g ? static_cast<QWidget*>(g) : this; };
    auto field = [&](int index, int l, int t, int w, int h) {
        auto [g, b] = boxOf(l, t);
        auto* f = new EntryField(parentOf(g), index);
        place(f, b, l, t, w, h);
        f->setBackgroundColor(kWhite);
        return f;
    };
    auto popup = [&](int l, int t, int w, int h) {
        auto [g, b] = boxOf(l, t);
        auto* p = new PopupMenu(parentOf(g));
        place(p, b, l, t, w, h);
        p->setFocusPolicy(Qt::TabFocus);
        return p;
    };

    OK = button("OK", 13, 464, 70, 20);
    Cancel = button("Cancel", 95, 464, 69, 20);
    Revert = button("Revert", 176, 464, 69, 20);
    Export = button("Export to file...", 266, 464, 117, 20);
    SaveProfileButton = button("Save profile", 430, 464, 100, 20);
    for (int i = 0; i < 2; ++i) {
        ExtensionButton[i] = new QRadioButton(i == 0 ? QStringLiteral(".icc") : QStringLiteral(".icm"), this);
        ExtensionButton[i]->setGeometry(595 + 45 * i, 464, 44, 20);
    }
    ExtensionButton[0]->setChecked(true);
    for (int i = 0; i < 22; ++i) {
        const LabelRow& r = kLabels[i];
        auto [g, b] = boxOf(r.left, r.top);
        auto* l = new QLabel(QString::fromUtf8(r.text), parentOf(g));
        l->setAlignment(r.align | Qt::AlignVCenter);
        place(l, b, r.left, r.top, r.width, r.height);
        StaticText1.push_back(l);
    }
    TemplateSel = popup(521, 12, 160, 20);
    gammaDisplay = popup(521, 39, 160, 20);

    auto* tabBody = new QFrame(this);  // the tab panel's page frame, under the canvases
    tabBody->setFrameShape(QFrame::StyledPanel);
    tabBody->setGeometry(398, 90, 318, 359);
    TabPanel1 = new QTabBar(this);
    TabPanel1->addTab(QStringLiteral("CIE 1931"));
    TabPanel1->addTab(QStringLiteral("Gamma"));
    TabPanel1->setGeometry(398, 65, 318, 26);
    TabPanel1->setFocusPolicy(Qt::TabFocus);
    CIE = new Canvas(this);
    CIE->setGeometry(399, 100, 314, 347);
    gammaWin = new Canvas(this);
    gammaWin->setGeometry(399, 100, 314, 347);
    gammaWin->hide();
    for (Canvas* c : {CIE, gammaWin}) c->setFocusPolicy(Qt::NoFocus);
    CIE->Paint = [this](QPainter& g, const QRegion&) {
        drawCIEaxes();
        drawCIElegend();
        drawCIE();
        g.drawImage(QPoint(0, 0), CIEpict);
    };
    gammaWin->Paint = [this](QPainter& g, const QRegion&) {
        drawGammaAxes();
        drawGammaLegend();
        drawGamma();
        g.drawImage(QPoint(0, 0), GammaPict);
    };

    Message = new QTextEdit(this);
    Message->setGeometry(13, 373, 201, 67);
    Message->setReadOnly(true);
    Message->setFocusPolicy(Qt::StrongFocus);  // the Tab key stops here too
    Message->setTabChangesFocus(true);
    Message->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Message->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont bold = small;
    bold.setBold(true);
    Message->setFont(bold);
    QPalette mp = Message->palette();
    mp.setColor(QPalette::Base, QColor(0x00, 0x00, 0x00));
    mp.setColor(QPalette::Text, QColor(0xFF, 0xFF, 0x80));
    Message->setPalette(mp);

    spaceSel = popup(25, 30, 140, 20);
    spaceName = field(0, 218, 30, 153, 20);
    spaceName->setMaxLength(22);

    illuminSel = popup(25, 101, 81, 20);
    illuminDesc[1] = field(1, 115, 101, 256, 20);
    illuminDesc[1]->setReadOnlyLook(true, kGreyAtCreation);
    illuminDesc[0] = field(0, 25, 142, 81, 20);
    illuminDesc[0]->setMaxLength(6);
    for (int i = 0; i < 3; ++i) illuminInfo[i] = field(i, 115 + 62 * i, 142, 57, 20);
    illuminInfo[2]->setReadOnlyLook(true, kGreyAtCreation);
    illuminInfo[2]->setSkippedByTab(true);
    PushButton1 = new QPushButton(QStringLiteral("More..."), IlluminantGroup);
    QFont twelve = small;
    twelve.setPixelSize(12);
    PushButton1->setFont(twelve);
    PushButton1->setAutoDefault(false);
    PushButton1->setGeometry(302 - kWhiteBox.left, 142 - kWhiteBox.top, 69, 20);

    primariesSel = popup(29, 209, 170, 20);
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 3; ++j) {
            EntryField* f = field(3 * k + j, 37 + 57 * j, 255 + 30 * k, 54, 20);
            if (j == 2) {
                f->setReadOnlyLook(true, kGreyAtCreation);
                f->setSkippedByTab(true);
            }
            primaryInfo[3 * k + j] = f;
        }

    gammaSel = popup(233, 209, 145, 20);
    for (int i = 0; i < 4; ++i) gammaInfo[i] = field(i, 300, i == 3 ? 331 : 242 + 30 * i, 72, 20);
    gammaSimpleInv = field(0, 280, 382, 72, 20);
    gammaSimple = field(1, 280, 412, 72, 20);
    gammaSimple->setReadOnlyLook(true, kGreyAtCreation);
    gammaSimple->setSkippedByTab(true);
    spaceName->setObjectName(QStringLiteral("spaceName"));
    for (EntryField* f : illuminDesc) f->setObjectName(QStringLiteral("illuminDesc"));
    for (EntryField* f : illuminInfo) f->setObjectName(QStringLiteral("illuminInfo"));
    for (EntryField* f : primaryInfo) f->setObjectName(QStringLiteral("primaryInfo"));
    for (EntryField* f : gammaInfo) f->setObjectName(QStringLiteral("gammaInfo"));
    gammaSimpleInv->setObjectName(QStringLiteral("gammaSimpleInv"));
    gammaSimple->setObjectName(QStringLiteral("gammaSimple"));

    // Where the group's title is all a control's label says, the part it holds.
    AccessibleNames::setName(illuminDesc[1], QStringLiteral("description"));
    AccessibleNames::setName(gammaSel, QStringLiteral("template"));

    // The focus order of the dialog.
    std::vector<QWidget*> order = {OK, spaceSel, spaceName, illuminSel, illuminDesc[0], illuminInfo[0], illuminInfo[1],
                                   PushButton1, illuminDesc[1], primariesSel};
    for (int i : {0, 1, 3, 4, 6, 7}) order.push_back(primaryInfo[i]);
    order.push_back(gammaSel);
    for (auto* f : gammaInfo) order.push_back(f);
    for (QWidget* w : std::initializer_list<QWidget*>{gammaSimpleInv, TemplateSel, TabPanel1, gammaDisplay, Cancel, Revert,
                                                      Export, ExtensionButton[0], ExtensionButton[1], SaveProfileButton,
                                                      Message})
        order.push_back(w);
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    white_ = std::make_unique<FieldGroup>(*this, Member::White,
                                          std::vector<EntryField*>(illuminInfo.begin(), illuminInfo.end()));
    primaries_ = std::make_unique<FieldGroup>(*this, Member::Primary,
                                              std::vector<EntryField*>(primaryInfo.begin(), primaryInfo.end()));
    gamma_ = std::make_unique<FieldGroup>(*this, Member::Gamma,
                                          std::vector<EntryField*>(gammaInfo.begin(), gammaInfo.end()));
    simple_ = std::make_unique<FieldGroup>(*this, Member::Simple, std::vector<EntryField*>{gammaSimpleInv, gammaSimple});
    for (FieldGroup* g : {white_.get(), primaries_.get(), gamma_.get(), simple_.get()}) {
        const int n = g->member() == Member::Simple ? 1 : static_cast<int>(g == white_.get() ? 3 : g == primaries_.get() ? 9 : 4);
        for (int i = 0; i < n; ++i) {
            EntryField* f = g->field(i);
            f->KeyDown = [g, i](const QString& key) { return g->KeyDown(i, key); };
            connect(f, &EntryField::TextChange, this, [g, i] { g->TextChange(i); });
            connect(f, &EntryField::GotFocus, this, [g, i] { g->GotFocus(i); });
            connect(f, &EntryField::LostFocus, this, [g, i] { g->LostFocus(i); });
        }
    }

    // An undo or redo puts back fields the diagrams draw from.
    connect(&WindowHistory::of(this), &WindowHistory::restored, this, [this] {
        redrawCIE();
        redrawGamma();
    });
    connect(OK, &QPushButton::clicked, this, [this] { OK_Action(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Action(); });
    connect(Revert, &QPushButton::clicked, this, [this] { Revert_Action(); });
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(Export, &QPushButton::clicked, this, [this] { Export_Action(); });
    connect(SaveProfileButton, &QPushButton::clicked, this, [this] { SaveProfileButton_Action(); });
    connect(TemplateSel, &PopupMenu::Change, this, [this] { TemplateSel_Change(); });
    connect(gammaDisplay, &PopupMenu::Change, this, [this] { gammaDisplay_Change(); });
    connect(TabPanel1, &QTabBar::currentChanged, this, [this] { TabPanel1_Change(); });
    connect(spaceSel, &PopupMenu::Change, this, [this] { spaceSel_Change(); });
    connect(illuminSel, &PopupMenu::Change, this, [this] { illuminSel_Change(); });
    connect(primariesSel, &PopupMenu::Change, this, [this] { primariesSel_Change(); });
    connect(gammaSel, &PopupMenu::Change, this, [this] { gammaSel_Change(); });
    connect(spaceName, &EntryField::GotFocus, this, [this] { spaceName_GotFocus(); });
    connect(spaceName, &EntryField::LostFocus, this, [this] { spaceName_LostFocus(); });
    for (int i = 0; i < 2; ++i) {
        connect(illuminDesc[i], &EntryField::GotFocus, this, [this, i] { illuminDesc_GotFocus(i); });
        connect(illuminDesc[i], &EntryField::LostFocus, this, [this, i] { illuminDesc_LostFocus(i); });
    }
}

void SpaceDefine::runOpenHandlers() {
    TemplateSel_Open();  // loads the tables and the lists the other popups read
    CIE_Open();
    gammaWin_Open();
    gammaDisplay_Open();
    spaceSel_Open();
    illuminSel_Open();
    primariesSel_Open();
    gammaSel_Open();
    Event_Open();
}

FieldGroup& SpaceDefine::group(Member m) {
    switch (m) {
        case Member::White: return *white_;
        case Member::Primary: return *primaries_;
        case Member::Gamma: return *gamma_;
        case Member::Simple: return *simple_;
    }
    return *white_;
}

void SpaceDefine::Event_Open() {
    for (EntryField* f : illuminInfo) f->setBackgroundColor(kWhite);
    illuminInfo[2]->setBackgroundColor(kGrey);
    for (EntryField* f : primaryInfo) f->setBackgroundColor(kWhite);
    for (int i : {2, 5, 8}) primaryInfo[i]->setBackgroundColor(kGrey);
    for (EntryField* f : gammaInfo) f->setBackgroundColor(kWhite);
    gammaSimple->setBackgroundColor(kGrey);
    gammaSimpleInv->setBackgroundColor(kWhite);
    // Captions wider than their table boxes in the installed fonts shrink to fit.
    LayoutFonts::fitCaptions(*this);
}

// A closing dialog is no longer the one that exists; the button poll that
// its opener paused comes back through PausedDialog on every way out.
void SpaceDefine::done(int result) {
    closing_ = true;
    QDialog::done(result);
}

void SpaceDefine::closeEvent(QCloseEvent* event) {
    closing_ = true;
    QDialog::closeEvent(event);
}

void SpaceDefine::keyPressEvent(QKeyEvent* event) {
    // Neither button is the default or the cancel button.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SpaceDefine::TemplateSel_Open() {
    loadSpaceDef(tables, openingCode());
    for (int r = 0; r < kCustomWhiteRow; ++r) illuminSel->AddRow(QString::fromStdString(tables.illuminIDStr[r][0]));
    illuminSel->AddRow(QStringLiteral("Other..."));
    for (const std::string& name : tables.primaryStr) primariesSel->AddRow(QString::fromStdString(name));
    for (const std::string& name : tables.gammaStr) gammaSel->AddRow(QString::fromStdString(name));
    for (int r = 0; r < kCustomSpaceRow; ++r) TemplateSel->AddRow(QString::fromStdString(tables.spaceStr[r]));
    TemplateSel->AddRow(QStringLiteral("Saved Custom space"));
    TemplateSel->AddRow(QStringLiteral("(none)"));
    for (const char* row : {"Simple", "Detailed", "Simple and detailed"}) gammaDisplay->AddRow(QString::fromUtf8(row));
    selectRow(TemplateSel, kCustomSpaceRow);
}

void SpaceDefine::TemplateSel_Change() {
    dropFocus();
    redrawCIE();
    redrawGamma();
}

void SpaceDefine::TabPanel1_Change() {
    dropFocus();
    CIE->setVisible(TabPanel1->currentIndex() == 0);
    gammaWin->setVisible(TabPanel1->currentIndex() == 1);
}

void SpaceDefine::CIE_Open() {
    Dox = 16;
    Doy = 10;
    sb = 16;
    xmin = 0;
    ymin = 0;
    xrange = 1;
    yrange = 1;
    xpix = 270;
    ypix = 270;
    xint = xpix / 10.0f;
    yint = ypix / 10.0f;
    pixpx = xpix / xrange;
    pixpy = ypix / yrange;
}

void SpaceDefine::gammaWin_Open() {
    D_ox = 16;
    D_oy = 10;
    DWidth = 286;
    sBorder = 16;
    x_min = 0;
    y_min = -250;
    x_range = 1;
    y_range = 500;
    x_pix = DWidth - sBorder;
    y_pix = 322;  // the whole frame height: no border is taken off
    x_int = x_pix / 5.0f;
    y_int = y_pix / 10.0f;
    pix_px = x_pix / x_range;
    pix_py = y_pix / y_range;
}

void SpaceDefine::gammaDisplay_Open() { selectRow(gammaDisplay, 0); }

void SpaceDefine::gammaDisplay_Change() {
    dropFocus();
    redrawGamma();
}

void SpaceDefine::PushButton1_Action() { CustomIlluminant::showModal(*this); }

void SpaceDefine::setMessage(const QString& text) {
    Message->setPlainText(text);
    Message->selectAll();
    Message->setAlignment(Qt::AlignCenter);
    QTextCursor c = Message->textCursor();
    c.clearSelection();
    Message->setTextCursor(c);
}

void SpaceDefine::dropFocus() {
    if (QWidget* f = focusWidget(); f && !focusKept) f->clearFocus();
}

void SpaceDefine::beep() { Desktop::beep(); }

void SpaceDefine::redrawCIE() {
    ++cieRedraws;
    CIE->repaint();
}

void SpaceDefine::redrawGamma() {
    ++gammaRedraws;
    gammaWin->repaint();
}

}  // namespace CustomSpace
