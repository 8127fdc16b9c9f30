// Construction of the ISO 3664 window's controls at their places. The
// monitor panels are built where they are shown (over the CRI, MI and
// uniformity groups) and stay hidden until the monitor test is chosen.
#include "app/widgets/content_placement.h"
#include "app/widgets/layout_fonts.h"
#include "app/exception_text.h"
#include "tools/iso3664/iso3664_fitted_label.h"
#include "tools/iso3664/iso3664_position_group.h"
#include "tools/iso3664/iso3664_saved_state.h"
#include "tools/iso3664/iso3664_window.h"

namespace {

// Shift from the monitor panels' design places to their shown places.
constexpr int kMonitorDx = -428;
constexpr int kMonitorBUDy = -487;

// The Tab stops and their order are the keys' own (iso3664_keys.cpp).
template <class W>
W* make(QWidget& content, QWidget* parent, int left, int top, int width, int height) {
    W* w = new W(parent);
    ContentPlacement::place(content, *w, left, top, width, height);
    return w;
}

QLabel* label(QWidget& content, QWidget* parent, const QString& text, int l, int t, int w, int h,
              Qt::Alignment align = Qt::AlignCenter) {
    QLabel* lb = make<FittedLabel>(content, parent, l, t, w, h);
    lb->setText(text);
    lb->setAlignment(align | Qt::AlignVCenter);
    return lb;
}

QPushButton* button(QWidget& content, QWidget* parent, const QString& text, int l, int t, int w, int h) {
    QPushButton* b = make<QPushButton>(content, parent, l, t, w, h);
    b->setText(text);
    b->setAutoDefault(false);
    return b;
}

template <class G = QGroupBox>
G* group(QWidget& content, QWidget* parent, const QString& title, int l, int t, int w, int h) {
    G* g = make<G>(content, parent, l, t, w, h);
    g->setTitle(title);
    return g;
}

DisplayField* valueBox(QWidget& content, QWidget* parent, int l, int t, int w) {
    DisplayField* f = make<DisplayField>(content, parent, l, t, w, 20);
    f->setBackgroundColor(QColor(0xDA, 0xDA, 0xDA));
    return f;
}

DisplayField* verdictField(QWidget& content, QWidget* parent, int l, int t) {
    DisplayField* f = make<DisplayField>(content, parent, l, t, 51, 20);
    f->setBold(true);
    f->setTextColor(QColor(0x00, 0xFF, 0x00));
    f->setBackgroundColor(Qt::black);
    return f;
}

PopupMenu* menu(QWidget& content, QWidget* parent, int l, int t, int w, const auto& rows) {
    PopupMenu* m = make<PopupMenu>(content, parent, l, t, w, 20);
    for (const auto& r : rows) m->AddRow(QString::fromUtf8(r.data(), static_cast<int>(r.size())));
    return m;
}

}  // namespace

void ISO3664::buildBoothControls() {
    QWidget& c = *content();
    QWidget* w = content();

    ISO_BrightGroup = group(c, w, QStringLiteral("Brightness"), 15, 13, 167, 125);
    ISOdataBox[0] = valueBox(c, ISO_BrightGroup, 92, 78, 75);
    ISO_PF[0] = verdictField(c, ISO_BrightGroup, 73, 109);
    ISOgenText[0] = label(c, ISO_BrightGroup, QStringLiteral("Measured:"), 22, 78, 65, 20, Qt::AlignRight);
    ISOspecText[0] = label(c, ISO_BrightGroup, QStringLiteral("Goal: 2000 lux"), 38, 32, 121, 20);
    ISOspecText[1] = label(c, ISO_BrightGroup, QStringLiteral("(+/- 500 OK; +/- 250 pref.)"), 19, 51, 159, 20);

    ISO_ChromaGroup = group(c, w, QStringLiteral("Chromaticity (u'v' CIE1976)"), 15, 148, 167, 344);
    ISO_targetSel = menu(c, ISO_ChromaGroup, 99, 225, 75, ISO3664Model::kTargetRows);
    ISOdataBox[1] = valueBox(c, ISO_ChromaGroup, 99, 194, 75);
    ISOdataBox[2] = valueBox(c, ISO_ChromaGroup, 96, 432, 75);
    ISO_PF[1] = verdictField(c, ISO_ChromaGroup, 73, 463);
    ISOgenText[1] = label(c, ISO_ChromaGroup, QStringLiteral("Meas. Temp.:"), 18, 194, 76, 20, Qt::AlignRight);
    ISOgenText[2] = label(c, ISO_ChromaGroup, QStringLiteral("Target center:"), 18, 225, 76, 20, Qt::AlignRight);
    ISOgenText[3] = label(c, ISO_ChromaGroup, QStringLiteral("Meas. offset:"), 18, 432, 76, 20, Qt::AlignRight);
    ISOspecText[2] = label(c, ISO_ChromaGroup, QStringLiteral("Goal: D65 (6504 K)"), 23, 167, 151, 20);
    ISO_can = make<Canvas>(c, ISO_ChromaGroup, 22, 254, 153, 153);
    ISOspecText[3] = label(c, ISO_ChromaGroup, QStringLiteral("Goal: max. u'v' offset: 0.005"), 19, 406, 159, 20);

    ISO_CRIgroup = group(c, w, QStringLiteral("CRI (CIE 13)"), 195, 13, 207, 350);
    ISO_CRIsel = menu(c, ISO_CRIgroup, 302, 90, 75, ISO3664Model::kCRIRows);
    ISO_CRI_list = new ListBox(3, ISO_CRIgroup);
    ISO_CRI_list->setFocusPolicy(Qt::NoFocus);  // it hands the keys back to the window
    ContentPlacement::place(c, *ISO_CRI_list, 200, 178, 197, 145);
    ISO_CRI_list->setRowCount(8);
    ISO_CRI_list->setHasHeading(true);
    ISO_CRI_list->setHeading(0, QStringLiteral("Sample"));
    ISO_CRI_list->setHeading(1, QStringLiteral("SI"));
    ISO_CRI_list->setHeading(2, QStringLiteral("P/F"));
    ISO_CRI_list->setColumnWidthPx(0, 131);
    ISO_CRI_list->setColumnWidthPx(1, 30);
    ISO_CRI_list->setColumnWidthPx(2, 32);
    // The columns hold the longest sample name ("4- mod. yellowish green") only
    // a pixel below the window's small system size.
    QFont listFont = LayoutFonts::smallSystem();
    listFont.setPixelSize(listFont.pixelSize() - 1);
    ISO_CRI_list->setFont(listFont);
    ISO_CRI_list->setColumnAlignment(1, Qt::AlignCenter);
    ISO_CRI_list->setColumnAlignment(2, Qt::AlignCenter);
    // A press on a row is consumed: no row is ever selected, and the window
    // keeps the keyboard focus.
    ISO_CRI_list->MouseDown = [this](int x, int y) {
        if (ISO_CRI_list->RowFromXY(x, y) < 0) return false;
        setFocus();
        return true;
    };
    ISOdataBox[3] = valueBox(c, ISO_CRIgroup, 302, 59, 50);
    ISOdataBox[4] = valueBox(c, ISO_CRIgroup, 302, 121, 75);
    ISO_PF[2] = verdictField(c, ISO_CRIgroup, 273, 334);
    ISOspecText[4] = label(c, ISO_CRIgroup, QStringLiteral("Goal: 90+ (D50)"), 234, 32, 120, 20);
    ISOgenText[4] = label(c, ISO_CRIgroup, QStringLiteral("Measured:"), 212, 59, 85, 20, Qt::AlignRight);
    ISOgenText[5] = label(c, ISO_CRIgroup, QStringLiteral("Ref. Illuminant:"), 201, 91, 96, 20, Qt::AlignRight);
    ISOgenText[6] = label(c, ISO_CRIgroup, QStringLiteral("Special indices (Goal: 80+)"), 203, 155, 191, 20);

    ISO_MIgroup = group(c, w, QStringLiteral("MI (ISO 23603)"), 415, 13, 151, 137);
    ISO_MIsel = menu(c, ISO_MIgroup, 483, 90, 75, ISO3664Model::kMIRows);
    ISOdataBox[5] = valueBox(c, ISO_MIgroup, 490, 59, 65);
    ISO_PF[3] = verdictField(c, ISO_MIgroup, 465, 121);
    ISOspecText[5] = label(c, ISO_MIgroup, QStringLiteral("Goal: 'C' or better (D50)"), 419, 32, 143, 20);
    ISOgenText[7] = label(c, ISO_MIgroup, QStringLiteral("Measured:"), 420, 59, 65, 20, Qt::AlignRight);
    ISOgenText[8] = label(c, ISO_MIgroup, QStringLiteral("Ref. Illum.:"), 418, 90, 60, 20, Qt::AlignRight);

    auto* unif = group<PositionGroup>(c, w, QStringLiteral("Brightness uniformity"), 415, 160, 151, 332);
    ISO_unifGroup = unif;
    static constexpr int kPos[9][2] = {{498, 262}, {453, 218}, {498, 218}, {543, 218}, {453, 262},
                                       {543, 262}, {453, 306}, {498, 306}, {543, 306}};
    static constexpr int kUnif[9][2] = {{475, 246}, {430, 202}, {475, 202}, {519, 202}, {430, 246},
                                        {519, 246}, {430, 290}, {475, 290}, {519, 290}};
    for (int i = 0; i < 9; ++i) {
        ISO_posSel[i] = make<RadioButton>(c, ISO_unifGroup, kPos[i][0], kPos[i][1], 17, 20);
        ISOunifText[i] = label(c, ISO_unifGroup, QString(), kUnif[i][0], kUnif[i][1], 30, 20);
        ISO_Status[i] = new Oval(ISO_unifGroup, QColor(0xDA, 0xDA, 0xDA), Qt::black, 1);
        ContentPlacement::place(c, *ISO_Status[i], kPos[i][0] - 14, kPos[i][1] + 5, 9, 9);
        if (i == 0) ISO_posSel[0]->setValue(true);  // before its handling is wired: the store is not built yet
        connect(ISO_posSel[i], &RadioButton::Action, this,
                [this, i] { Errors::guarded(Errors::kHandlerHeadline, [this, i] { ISO_posSel_Action(i); }); });
    }
    // While the window itself has the keys, a frame around the grid shows where the arrows act.
    unif->PaintOver = [this, unif](QPainter& g) {
        QRect grid;
        for (std::size_t i = 0; i < 9; ++i)
            grid |= ISO_posSel[i]->geometry() | ISOunifText[i]->geometry() | ISO_Status[i]->geometry();
        paintKeysFrame(*unif, g, grid.adjusted(-4, -2, 4, 2));
    };
    ISO_clearTest[0] = button(c, ISO_unifGroup, QStringLiteral("Clear pos."), 448, 400, 85, 20);
    ISO_clearAll[0] = button(c, ISO_unifGroup, QStringLiteral("Clear all"), 448, 431, 85, 20);
    ISO_TakeALL[0] = button(c, ISO_unifGroup, QStringLiteral("Take all"), 448, 462, 85, 20);
    ISO_PF[4] = verdictField(c, ISO_unifGroup, 465, 372);
    ISOspecText[6] = label(c, ISO_unifGroup, QStringLiteral("Goal: 1m x 1m: 75% +"), 416, 179, 149, 20);
    ISOgenText[9] = label(c, ISO_unifGroup, QStringLiteral("<---"), 444, 328, 30, 20);
    ISOgenText[10] = label(c, ISO_unifGroup, QStringLiteral("--->"), 503, 328, 30, 20);
    ISOgenText[11] = label(c, ISO_unifGroup, QStringLiteral("(Select a position)"), 419, 348, 143, 20);
    ISOspecText[7] = label(c, ISO_unifGroup, QStringLiteral("1 m"), 465, 328, 50, 20);

    ISOgenText[12] = label(c, w, QStringLiteral("VIEWING CONDITIONS"), 198, 407, 200, 20);
    QFont bold = ISOgenText[12]->font();
    bold.setBold(true);
    ISOgenText[12]->setFont(bold);
    ISO_testSel = menu(c, w, 195, 431, 207, std::array<std::string_view, 0>{});
    ISO_TFtext = label(c, w, QString(), 234, 370, 175, 20, Qt::AlignRight);
    ISO_TFtext->setFont(bold);
    ISO3664::setTextStyle(*ISO_TFtext, QColor(0xFF, 0x00, 0x00), true);
    ISO_TuneButton = button(c, w, QStringLiteral("Tune"), 195, 462, 63, 20);
    ISO_getData = button(c, w, QStringLiteral("Test"), 267, 462, 63, 20);
    ISO_getData->setFont(bold);
    ISO_loadData = button(c, w, QStringLiteral("Load..."), 339, 462, 63, 20);
    ISO_loadData->setToolTip(QStringLiteral("Click for the Open dialog or drag and drop one (1) file on the button"));
    next_flag = new NextInputFlag(w);
    next_flag->setGeometry(292, 488, 13, 13);
    next_flag->setToolTip(QStringLiteral("The next i1 key press will take a measurement for this tool!"));
    Calibrate = button(c, w, QStringLiteral("Calibrate"), 13, 510, 114, 20);
    Export = button(c, w, QStringLiteral("Save to file..."), 139, 510, 114, 20);
    SaveImage = button(c, w, QStringLiteral("Print report..."), 265, 510, 114, 20);
    Help = button(c, w, QStringLiteral("Help"), 416, 510, 70, 20);
    OK = button(c, w, QStringLiteral("Close"), 498, 510, 70, 20);
}

void ISO3664::buildMonitorControls() {
    QWidget& c = *content();
    QWidget* w = content();
    const int dx = kMonitorDx;

    ColorTone_Group = group(c, w, QStringLiteral("Color and Tone uniformity (ISO 12646:2014)"), 623 + dx, 13, 371, 382);
    ColorTone_specText =
        label(c, ColorTone_Group, QStringLiteral("Goal (Color): DE00 <= 4 relative to center"), 639 + dx, 33, 280, 20);
    ColorTone_Canvas = make<Canvas>(c, ColorTone_Group, 638 + dx, 57, 281, 266);
    ColorTone_text = label(c, ColorTone_Group, QStringLiteral("Select a position (mouse-click or arrow keys)"),
                           736 + dx, 334, 257, 20, Qt::AlignLeft);
    Monitor_Targets[1] = button(c, ColorTone_Group, QStringLiteral("Targets..."), 638 + dx, 334, 85, 20);
    ISO_clearTest[2] = button(c, ColorTone_Group, QStringLiteral("Clear pos."), 638 + dx, 361, 85, 20);
    ISO_clearAll[2] = button(c, ColorTone_Group, QStringLiteral("Clear all"), 736 + dx, 361, 85, 20);
    ISO_TakeALL[2] = button(c, ColorTone_Group, QStringLiteral("Take all"), 834 + dx, 361, 85, 20);
    ISO_PF[6] = verdictField(c, ColorTone_Group, 931 + dx, 361);
    // The caption-less radio groups stand 7 px lower with their bottom kept.
    ColorTone_ToneGroup = group(c, ColorTone_Group, QString(), 923 + dx, 132 + 7, 67, 85 - 7);
    ColorTone_SelGroup = group(c, ColorTone_Group, QString(), 923 + dx, 50 + 7, 67, 63 - 7);

    const int dy = kMonitorBUDy;
    MonitorBU_Group = group(c, w, QStringLiteral("Brightness uniformity (ISO 12646:2008)"), 623 + dx, 500 + dy, 371, 382);
    MonitorBU_specText =
        label(c, MonitorBU_Group, QStringLiteral("Goal: 100% (+/- 10%) relative to center"), 639 + dx, 568 + dy, 280, 20);
    MonitorBU_Canvas = make<Canvas>(c, MonitorBU_Group, 694 + dx, 597 + dy, 169, 160);
    Monitor_Targets[0] = button(c, MonitorBU_Group, QStringLiteral("Targets..."), 638 + dx, 821 + dy, 85, 20);
    ISO_clearTest[1] = button(c, MonitorBU_Group, QStringLiteral("Clear pos."), 638 + dx, 848 + dy, 85, 20);
    ISO_clearAll[1] = button(c, MonitorBU_Group, QStringLiteral("Clear all"), 736 + dx, 848 + dy, 85, 20);
    ISO_TakeALL[1] = button(c, MonitorBU_Group, QStringLiteral("Take all"), 834 + dx, 848 + dy, 85, 20);
    ISO_PF[5] = verdictField(c, MonitorBU_Group, 931 + dx, 848 + dy);
    MonitorBU_text = label(c, MonitorBU_Group, QStringLiteral("Select a position (mouse-click or arrow keys)"),
                           644 + dx, 768 + dy, 269, 20);
    MonitorBU_ToneGroup = group(c, MonitorBU_Group, QString(), 923 + dx, 619 + 7 + dy, 67, 85 - 7);

    static const QString kTones[3] = {QStringLiteral("White"), QStringLiteral("Grey"), QStringLiteral("Dk-Gy")};
    for (int i = 0; i < 3; ++i) {
        ColorTone_ToneSel[i] = make<RadioButton>(c, ColorTone_ToneGroup, 930 + dx, 148 + 7 + 20 * i, 58, 20);
        ColorTone_ToneSel[i]->setText(kTones[i]);
        MonitorBU_ToneSel[i] = make<RadioButton>(c, MonitorBU_ToneGroup, 930 + dx, 635 + 7 + dy + 20 * i, 58, 20);
        MonitorBU_ToneSel[i]->setText(kTones[i]);
    }
    ColorTone_ToneSel[0]->setValue(true);
    MonitorBU_ToneSel[0]->setValue(true);
    ColorTone_TestSel[0] = make<RadioButton>(c, ColorTone_SelGroup, 930 + dx, 66 + 7, 58, 20);
    ColorTone_TestSel[0]->setText(QStringLiteral("Color"));
    ColorTone_TestSel[1] = make<RadioButton>(c, ColorTone_SelGroup, 930 + dx, 86 + 7, 58, 20);
    ColorTone_TestSel[1]->setText(QStringLiteral("Tone"));
    ColorTone_TestSel[0]->setValue(true);
    for (RadioButton* r : ColorTone_TestSel) {
        QFont f = r->font();
        f.setBold(true);
        r->setFont(f);
    }
    ISO3664::setTextStyle(*ColorTone_text, QColor(0x00, 0x80, 0x00), false);
    ISO3664::setTextStyle(*MonitorBU_text, QColor(0x00, 0x80, 0x00), false);

    ISO_gridSelGroup = group(c, w, QStringLiteral("Monitor grid"), 843 + dx, 405, 151, 87);
    ISO_gridSel[0] = make<RadioButton>(c, ISO_gridSelGroup, 850 + dx, 432, 140, 20);
    ISO_gridSel[0]->setText(QStringLiteral("3x3 (ISO 12646:2008)"));
    ISO_gridSel[1] = make<RadioButton>(c, ISO_gridSelGroup, 850 + dx, 460, 140, 20);
    ISO_gridSel[1]->setText(QStringLiteral("5x5 (ISO 12646:2014)"));
    for (int i = 0; i < 2; ++i)
        connect(ISO_gridSel[i], &RadioButton::Action, this,
                [this, i] { Errors::guarded(Errors::kHandlerHeadline, [this, i] { ISO_gridSel_Action(i); }); });

    ColorTone_Group->hide();
    MonitorBU_Group->hide();
    ISO_gridSelGroup->hide();
}
