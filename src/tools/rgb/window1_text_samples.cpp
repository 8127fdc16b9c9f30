// The six text-sample rows at the right of the bottom strip: the caption and
// the sample text in each pair of the two sides' colours with white, black
// and each other, the row's WCAG AA and AAA marks for the text's size class,
// and the rows' shared contextual menu (text, font, style and size).
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/widgets/control_array.h"
#include "app/widgets/layout_fonts.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/window1.h"

namespace GV = GlobalVariables;

namespace {

const char* const kDefaultText =
    "Lorem ipsum dolor sit amet, consectetuer adipiscing elit. Sed non risus. Suspendisse lectus "
    "tortor, dignissim sit amet, adipiscing nec, ultricies sed, dolor. Cras elementum ultrices diam. "
    "Maecenas ligula massa, varius a, semper congue, euismod non, mi. Proin porttitor, orci nec "
    "nonummy molestie, enim est eleifend mi, non fermentum diam nisl sit amet erat. Duis semper. Duis "
    "arcu massa, scelerisque vitae, consequat in, pretium a, enim. Pellentesque congue. Ut in risus "
    "volutpat libero pharetra tempor. Cras vestibulum bibendum augue. Praesent egestas leo in pede. "
    "Praesent blandit odio eu enim. Pellentesque sed dui ut augue blandit sodales. Vestibulum ante "
    "ipsum primis in faucibus orci luctus et ultrices posuere cubilia Curae; Aliquam nibh. Mauris ac "
    "mauris sed pede pellentesque fermentum. Maecenas adipiscing ante non diam sodales hendrerit. Ut "
    "velit mauris, egestas sed, gravida nec, ornare ut, mi. Aenean ut orci vel massa suscipit "
    "pulvinar. Nulla sollicitudin. Fusce varius, ligula non tempus aliquam, nunc turpis ullamcorper "
    "nibh, in tempus sapien eros vitae ligula. Pellentesque rhoncus nunc et augue. Integer id felis. "
    "Curabitur aliquet pellentesque diam. Integer quis metus vitae elit lobortis egestas.";

// Splits at every single blank: two blanks in a row give an empty word.
std::vector<std::string> splitAtBlanks(const std::string& text) {
    std::vector<std::string> words;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(' ', from);
        words.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return words;
        from = at + 1;
    }
}

const char* const kSizes[] = {"9", "10", "11", "12", "14", "16", "18", "20", "24"};

}  // namespace

void Window1::DrawLorem() {
    using namespace GlobalVariables;
    if (LoremStringArray.empty()) {
        LoremStringArray = splitAtBlanks(kDefaultText);
        if (LoremFontName.empty()) LoremFontName = "System";
    }
    const int W = contentWidth(), H = contentHeight();
    if (hideCanvasMode != 0 || W <= 833 || H <= SM_MinVsize + 125) {
        for (int i = 0; i < 6; ++i) LoremCan[i]->hide();
        return;
    }
    const int T0 = int(SM_MinVsize + 5);
    const int h = int(std::floor(double(H - T0 - 42) / 6));
    const int e = int(std::floor(double(H - T0 - 42 - 6 * h) / 2));
    const int rowWidth = W - 810;
    for (int i = 0; i < 6; ++i) LoremCan[i]->resize(rowWidth, h);
    const int tops[6] = {T0, T0 + h + 4, T0 + 2 * h + 14 + e, T0 + 3 * h + 18 + e, T0 + 4 * h + 28 + 2 * e,
                         T0 + 5 * h + 32 + 2 * e};
    for (int i = 0; i < 6; ++i) LoremCan[i]->move(800, tops[i]);

    // "System" and size 0 stand for the interface font at its own size.
    QFont f = LoremFontName == "System" || LoremFontName.empty() ? LayoutFonts::system()
                                                                 : QFont(QString::fromStdString(LoremFontName));
    if (LoremFontSize > 0) f.setPixelSize(int(LoremFontSize));
    f.setBold(LoremFontBold);
    f.setItalic(LoremFontItalic);
    const QFontMetrics metrics(f);
    const int lineHeight = std::max(1, metrics.lineSpacing());
    const int maxLines = int(std::ceil(double(h) / double(lineHeight)));

    const bool large = LoremFontSize >= 18 || (LoremFontSize >= 14 && LoremFontBold);
    const std::string label = LoremFontName + " / " + (large ? "WCAG-Large text:" : "WCAG-Normal text:");
    const QString labelText = QString::fromStdString(label);
    const int limit = W - 831;
    // The label is a caption, not sample text: wider than a line may be, it
    // is drawn a pixel size smaller at a time, down to 9 pixels, so that it
    // stays whole.
    QFont labelFont = f;
    for (int px = QFontInfo(f).pixelSize(); px > 9 && QFontMetrics(labelFont).horizontalAdvance(labelText) > limit;)
        labelFont.setPixelSize(--px);
    const int labelWidth = QFontMetrics(labelFont).horizontalAdvance(labelText);
    std::string line;        // the current line's words
    int lead = labelWidth;   // what stands before them: the label on the first line
    LoremString = label;
    int lines = 1;
    for (const std::string& word : LoremStringArray) {
        line += " " + word;
        if (lead + metrics.horizontalAdvance(QString::fromStdString(line)) > limit) {
            line = word;
            lead = 0;
            if (++lines > maxLines) break;
            LoremString += "\n" + word;
        } else {
            LoremString += " " + word;
        }
    }
    LoremLabelFont = labelFont;

    struct Row {
        QColor back, text;
        int pair;
    };
    const QColor s1 = QColor::fromRgb(QRgb(sp1color)), s2 = QColor::fromRgb(QRgb(sp2color));
    const Row rows[6] = {{Qt::white, s1, 0}, {Qt::white, s2, 3}, {Qt::black, s1, 1},
                         {Qt::black, s2, 4}, {s2, s1, 2},        {s1, s2, 5}};
    const int size = large ? 1 : 0;
    const QStringList textLines = QString::fromStdString(LoremString).split(QLatin1Char('\n'));
    for (int k = 0; k < 6; ++k) {
        QImage& p = LoremBuffer[k].newPicture(QSize(rowWidth, h));
        {
            QPainter g(&p);
            g.fillRect(0, 0, rowWidth, h, rows[k].back);
            g.setPen(rows[k].text);
            g.setFont(labelFont);
            g.drawText(QPointF(16, lineHeight - 2), labelText);
            g.setFont(f);
            g.drawText(QPointF(16 + labelWidth, lineHeight - 2), textLines[0].mid(labelText.size()));
            for (int n = 1; n < textLines.size(); ++n)
                g.drawText(QPointF(16, lineHeight - 2 + n * lineHeight), textLines[n]);
            const QColor green(0x00, 0xBF, 0x00), red(0xFF, 0x00, 0x00);
            g.fillRect(0, 0, 5, h, LevelAA[size][rows[k].pair] ? green : red);
            g.fillRect(6, 0, 5, h, LevelAAA[size][rows[k].pair] ? green : red);
            g.setPen(Qt::black);
            g.drawLine(5, 0, 5, h);
            g.drawLine(11, 0, 11, h);
        }
        LoremBuffer[k].pack();
    }
    for (int i = 0; i < 6; ++i) LoremCan[i]->show();
}

bool Window1::LoremCan_ConstructContextualMenu(Canvas&, QMenu& base, int, int) {
    base.addAction(QStringLiteral("Paste"));
    base.addAction(QStringLiteral("Default Text"));
    base.addAction(QStringLiteral("Default System Font"));
    base.addSeparator();
    base.addAction(QStringLiteral("WCAG-Large (14+, Bold)"));
    base.addAction(QStringLiteral("WCAG-Large (18+, Regular)"));
    base.addSeparator();

    const QStringList families = QFontDatabase::families();
    LoremFontNameArray.clear();
    for (const QString& name : families) LoremFontNameArray.push_back(name.toStdString());
    std::sort(LoremFontNameArray.begin(), LoremFontNameArray.end());
    QMenu* fonts = base.addMenu(QStringLiteral("Font Name"));
    for (const std::string& name : LoremFontNameArray) {
        if (!name.empty() && name[0] == '@') continue;
        QAction* a = fonts->addAction(QString::fromStdString(name));
        a->setCheckable(true);
        a->setChecked(name == LoremFontName);
    }
    QMenu* style = base.addMenu(QStringLiteral("Font Style"));
    const auto check = [](QMenu* m, const char* caption, bool on) {
        QAction* a = m->addAction(QString::fromLatin1(caption));
        a->setCheckable(true);
        a->setChecked(on);
    };
    check(style, "Regular", !LoremFontBold && !LoremFontItalic);
    check(style, "Bold", LoremFontBold);
    check(style, "Italic", LoremFontItalic);
    QMenu* sizes = base.addMenu(QStringLiteral("Font Size"));
    check(sizes, "Default", LoremFontSize == 0);
    for (const char* s : kSizes) check(sizes, s, LoremFontSize == std::stoll(s));
    return true;
}

bool Window1::LoremCan_ContextualMenuAction(Canvas&, QAction* item) {
    if (item) textSampleChoice(item->text());
    return false;
}

// A choice of the text-sample menu by its caption: the fixed captions
// first, any other caption a font name.
void Window1::textSampleChoice(const QString& caption) {
    const std::string c = caption.toStdString();
    if (c == "Paste") {
        const QString text = QGuiApplication::clipboard()->text();
        if (text.isEmpty())
            Messages::show("The CLIPBOARD TEXT content is empty!\nThe current text will not be replaced.");
        else
            LoremStringArray = splitAtBlanks(text.toStdString());
    } else if (c == "Default Text") {
        LoremStringArray.clear();
    } else if (c == "Default System Font") {
        LoremFontName = "System", LoremFontSize = 0, LoremFontBold = false, LoremFontItalic = false;
    } else if (c == "WCAG-Large (14+, Bold)") {
        LoremFontSize = 14, LoremFontBold = true, LoremFontItalic = false;
    } else if (c == "WCAG-Large (18+, Regular)") {
        LoremFontSize = 18, LoremFontBold = false, LoremFontItalic = false;
    } else if (c == "Regular") {
        LoremFontBold = false, LoremFontItalic = false;
    } else if (c == "Bold") {
        LoremFontBold = !LoremFontBold;
    } else if (c == "Italic") {
        LoremFontItalic = !LoremFontItalic;
    } else if (c == "Default") {
        LoremFontSize = 0;
    } else if (std::find_if(std::begin(kSizes), std::end(kSizes), [&](const char* s) { return c == s; }) !=
               std::end(kSizes)) {
        LoremFontSize = std::stoll(c);
    } else {
        const auto found = std::find(LoremFontNameArray.begin(), LoremFontNameArray.end(), c);
        if (found != LoremFontNameArray.end()) LoremFontName = *found;
    }
    DrawLorem();
    for (int i = 0; i < 6; ++i) LoremCan[i]->update();
}
