#include "platform/report/report_engine.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/number_format.h"

namespace Reports {

namespace {

FaceChoice& faceChoice() {
    static FaceChoice choice = nullptr;
    return choice;
}

int alignFlags(int horizontal, int vertical) {
    int f = horizontal == kAlignCentre ? Qt::AlignHCenter : horizontal == kAlignRight ? Qt::AlignRight : Qt::AlignLeft;
    f |= vertical == kAlignTop ? Qt::AlignTop : vertical == kAlignBottom ? Qt::AlignBottom : Qt::AlignVCenter;
    return f;
}

// One line of a label: line breaks and other control characters show as blanks.
QString oneLine(const std::string& text) {
    QString s = QString::fromStdString(text);
    for (QChar& ch : s)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator)
            ch = QLatin1Char(' ');
    return s;
}

}  // namespace

QRectF ReportControl::deviceBox(const Placement& p) const {
    const double k = p.pixelsPerUnit * p.fit;
    return {(p.x + Left) * k, (p.y + Top) * k, Width * k, Height * k};
}

void setFaceChoice(FaceChoice choice) { faceChoice() = choice; }

std::unique_ptr<ReportControl> ReportLabel::placed(Dataset*) const { return std::make_unique<ReportLabel>(*this); }

FittedLine ReportLabel::drawnText(const Placement& p, const QPaintDevice* device) const {
    QFont font = faceChoice() ? faceChoice()(TextFont, Bold) : QFont(QString::fromStdString(TextFont));
    // The size at the device's resolution, so the text keeps its size on paper.
    const double perInch = TextUnit == kFontPoints ? 72.0 : 96.0;
    const double size = (TextSize > 0 ? TextSize : 12.0) * p.fit;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * p.dpi / perInch))));
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    const QString text = Multiline ? QString::fromStdString(Text) : oneLine(Text);
    if (!ShrinkToFit || text.isEmpty()) return {font, text};
    const QRectF box = deviceBox(p);
    if (!Multiline) return fitLine(font, text, box.width(), box.height(), device);
    // Several lines (wrapped at the box's width when asked): the whole block fits the box.
    const int flags = WordWrap ? Qt::TextWordWrap : 0;
    const auto fits = [&](const QFont& f) {
        const QFontMetricsF m = device ? QFontMetricsF(f, device) : QFontMetricsF(f);
        const QRectF need = m.boundingRect(QRectF(0, 0, box.width(), 1e6), flags, text);
        return need.width() <= box.width() + 0.01 && need.height() <= box.height() + 0.01;
    };
    return {shrinkFont(font, device, fits).font, text};
}

void ReportLabel::draw(QPainter& g, const Placement& p) const {
    const QRectF box = deviceBox(p);
    g.save();
    if (HasBackColor) g.fillRect(box, BackColor);
    if (!Text.empty()) {
        const FittedLine t = drawnText(p, g.device());
        g.setFont(t.font);
        g.setPen(TextColor);
        g.setClipRect(box, Qt::IntersectClip);
        const bool wrap = Multiline && WordWrap;
        const int flags = alignFlags(TextAlign, VerticalAlign) | (wrap ? Qt::TextWordWrap : Qt::TextSingleLine);
        g.drawText(box, flags, t.text);
    }
    g.restore();
}

std::string ReportField::resolve(Dataset& data) const {
    const std::int64_t type = data.Type(DataField);
    const Variant value = data.Field(DataField);
    if (!value) return {};
    if (type == 0 || OutputFormat.empty()) return *value;
    // A number type: the value's text through the mask (unparsable: as given).
    try {
        std::size_t used = 0;
        const double v = std::stod(*value, &used);
        if (used != value->size()) return *value;
        return Text::formatMask(v, OutputFormat, '.');
    } catch (const std::exception&) {
        return *value;
    }
}

std::unique_ptr<ReportControl> ReportField::placed(Dataset* data) const {
    auto copy = std::make_unique<ReportField>(*this);
    copy->Text = data ? resolve(*data) : std::string();
    return copy;
}

std::unique_ptr<ReportControl> ReportPicture::placed(Dataset*) const { return std::make_unique<ReportPicture>(*this); }

void ReportPicture::draw(QPainter& g, const Placement& p) const {
    if (!Image || Image->isNull()) return;
    const QRectF box = deviceBox(p);
    g.save();
    g.setRenderHint(QPainter::SmoothPixmapTransform, true);
    g.setClipRect(box, Qt::IntersectClip);
    if (Stretch) {
        g.drawImage(box, *Image);
    } else {
        // The picture at its own size (its resolution, else 72 dpi) from the box's top-left.
        const double dpiX = Image->dotsPerMeterX() > 0 ? Image->dotsPerMeterX() * 0.0254 : 72.0;
        const double dpiY = Image->dotsPerMeterY() > 0 ? Image->dotsPerMeterY() * 0.0254 : 72.0;
        const QSizeF size(Image->width() * p.dpi / dpiX * p.fit, Image->height() * p.dpi / dpiY * p.fit);
        g.drawImage(QRectF(box.topLeft(), size), *Image);
    }
    g.restore();
}

std::unique_ptr<ReportControl> ReportRectangleShape::placed(Dataset*) const {
    return std::make_unique<ReportRectangleShape>(*this);
}

void ReportRectangleShape::draw(QPainter& g, const Placement& p) const {
    const QRectF box = deviceBox(p);
    g.save();
    g.fillRect(box, FillColor);
    if (BorderWidth > 0) {
        QPen pen(BorderColor);
        pen.setWidthF(BorderWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        g.setPen(pen);
        g.setBrush(Qt::NoBrush);
        const double inset = BorderWidth / 2;
        g.drawRect(box.adjusted(inset, inset, -inset, -inset));
    }
    g.restore();
}

double ReportDocument::pixelsPerUnit(double dpi) const {
    return units == kPixels ? 1.0 : units == kMillimetres ? dpi / 25.4 : dpi;
}

double ReportDocument::fitFor(double deviceWidth, double deviceHeight, double dpi) const {
    const double k = pixelsPerUnit(dpi);
    double fit = 1;
    if (pageWidth * k > deviceWidth && pageWidth > 0) fit = std::min(fit, deviceWidth / (pageWidth * k));
    if (pageHeight * k > deviceHeight && pageHeight > 0) fit = std::min(fit, deviceHeight / (pageHeight * k));
    return fit;
}

Placement ReportDocument::placementOn(const QPaintDevice* device) const {
    const double dpi = device ? device->logicalDpiY() : 72.0;
    Placement p;
    p.dpi = dpi;
    p.pixelsPerUnit = pixelsPerUnit(dpi);
    p.fit = device ? fitFor(device->width(), device->height(), dpi) : 1.0;
    return p;
}

void ReportDocument::PrintPage(QPainter& g, int page) const {
    if (page < 0 || page >= PageCount()) return;
    Placement p = placementOn(g.device());
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Item& item : pages[static_cast<std::size_t>(page)].items) {
        p.x = item.x;
        p.y = item.y;
        item.control->draw(g, p);
    }
    g.restore();
}

void ReportDocument::Print(QPainter& g) const {
    auto* paged = dynamic_cast<QPagedPaintDevice*>(g.device());
    for (int i = 0; i < PageCount(); ++i) {
        if (i > 0 && paged) paged->newPage();
        PrintPage(g, i);
    }
}

bool RBReport::Run(Dataset* data, QPaintDevice& device) {
    document_ = {};
    document_.units = units_;
    if (!data || groups_.empty()) return false;
    const double dpi = device.logicalDpiY();
    if (dpi <= 0 || device.width() <= 0 || device.height() <= 0) return false;

    const double headerHeight = header_ ? header_->Height : 0;
    const double footerHeight = footer_ ? footer_->Height : 0;
    const ReportSection* detail = groups_.front()->Detail();
    const double detailHeight = detail ? detail->Height : 0;

    // The printable area in report units; a page never holds less than one record.
    const double perUnit = document_.pixelsPerUnit(dpi);
    const double available = device.height() / perUnit;
    const double pageHeight = std::max(available, headerHeight + detailHeight + footerHeight);
    document_.pageHeight = pageHeight;

    double pageWidth = 0;
    auto widen = [&pageWidth](const ReportSection* s) {
        if (!s) return;
        for (const ReportControl* c : s->Controls()) pageWidth = std::max(pageWidth, c->Left + c->Width);
    };
    widen(header_);
    widen(detail);
    widen(footer_);
    document_.pageWidth = pageWidth;

    auto place = [&](ReportDocument::Page& page, const ReportSection* s, double y) {
        for (const ReportControl* c : s->Controls()) page.items.push_back({c->placed(data), 0.0, y});
    };
    ReportDocument::Page* page = nullptr;
    double y = 0;
    auto startPage = [&] {
        document_.pages.emplace_back();
        page = &document_.pages.back();
        if (header_) place(*page, header_, 0);
        y = headerHeight;
    };
    auto endPage = [&] {
        if (footer_) place(*page, footer_, pageHeight - footerHeight);
    };

    data->Run();
    while (!data->Eof()) {
        if (!page) {
            startPage();
        } else if (y + detailHeight + footerHeight > pageHeight + 1e-9) {
            endPage();
            startPage();
        }
        if (detail) place(*page, detail, y);
        y += detailHeight;
        data->NextRecord();
    }
    if (!page) return false;
    endPage();
    return true;
}

}  // namespace Reports
