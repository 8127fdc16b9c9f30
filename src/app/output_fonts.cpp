#include "app/output_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

namespace OutputFonts {

namespace {

// The font with every attribute set, none left to the desktop's font.
QFont settled(const QString& family, int pixelSize, bool bold) {
    QFont f(family);
    f.setFamilies({family});
    f.setPixelSize(std::max(1, pixelSize));
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    f.setStyle(QFont::StyleNormal);
    f.setStretch(QFont::Unstretched);
    f.setLetterSpacing(QFont::PercentageSpacing, 100);
    f.setWordSpacing(0);
    f.setCapitalization(QFont::MixedCase);
    f.setUnderline(false);
    f.setOverline(false);
    f.setStrikeOut(false);
    f.setKerning(true);
    f.setFixedPitch(false);
    f.setStyleHint(QFont::AnyStyle);
    f.setStyleStrategy(QFont::PreferDefault);
    f.setHintingPreference(QFont::PreferNoHinting);  // widths from the design, as on paper
    return f;
}

// Whether the system has the face under this very name (not a substitute).
bool installed(const QString& family) {
    if (family.isEmpty()) return false;
    return QFontInfo(settled(family, 12, false)).family().compare(family, Qt::CaseInsensitive) == 0;
}

// The first of the names that passes, else the first installed face that
// does; empty where none does. Remembered per list: the installed faces do
// not change while the program runs. Pictures may be drawn off the main
// thread, so the record is locked.
QString firstOf(const QStringList& names, bool needFixed) {
    static std::mutex lock;
    static QHash<QString, QString> chosen;
    const std::lock_guard<std::mutex> held(lock);
    const QString key = names.join(QLatin1Char('\n')) + (needFixed ? QStringLiteral("\nfixed") : QString());
    if (const auto at = chosen.constFind(key); at != chosen.constEnd()) return *at;
    const auto passes = [needFixed](const QString& family) {
        return installed(family) && (!needFixed || fixedPitch(settled(family, 12, false)));
    };
    QString out;
    for (const QString& n : names)
        if (passes(n)) {
            out = n;
            break;
        }
    if (out.isEmpty() && needFixed)
        for (const QString& n : QFontDatabase::families())
            if (QFontDatabase::isFixedPitch(n) && passes(n)) {
                out = n;
                break;
            }
    chosen.insert(key, out);
    return out;
}

}  // namespace

bool fixedPitch(const QFont& font) {
    if (!QFontInfo(font).fixedPitch()) return false;
    const QFontMetricsF fm(font);
    const double advance = fm.horizontalAdvance(QLatin1Char('0'));
    if (!(advance > 0)) return false;
    for (const QChar c : QStringLiteral("0123456789.,-+ :|()%iIlWMm_"))
        if (std::abs(fm.horizontalAdvance(c) - advance) > 1e-3 * advance) return false;
    return true;
}

QFont columns(const QString& preferred, int pixelSize, bool bold) {
    const QString family =
        firstOf({preferred, QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")}, true);
    if (family.isEmpty()) throw std::runtime_error("No fixed-pitch font is installed.");
    QFont f = settled(family, pixelSize, bold);
    f.setFixedPitch(true);
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

QFont captions(const QStringList& preferred, int pixelSize, bool bold) {
    QString family =
        firstOf(preferred + QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}, false);
    if (family.isEmpty()) family = QStringLiteral("Liberation Sans");  // the system's nearest face then
    QFont f = settled(family, pixelSize, bold);
    f.setStyleHint(QFont::SansSerif);
    f.setHintingPreference(QFont::PreferDefaultHinting);  // as the pictures on screen draw them
    return f;
}

QFont system(int pixelSize, bool bold) { return captions(QStringLiteral("DejaVu Sans"), pixelSize, bold); }

}  // namespace OutputFonts
