// A PDF read back by poppler's tools, as another program reads it: its page
// count as pdfinfo gives it and each page's text as pdftotext gives it.
#pragma once
#include <QProcess>
#include <QRegularExpression>
#include <regex>
#include <string>
#include <vector>

namespace TestSupport {

// What a program wrote on its standard output; empty where it failed.
inline std::string standardOutputOf(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    return p.readAllStandardOutput().toStdString();
}

// The "Pages:" of pdfinfo; -1 where it cannot read the file.
inline int pdfinfoPages(const std::string& pdf) {
    const QString info =
        QString::fromStdString(standardOutputOf(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf)}));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral(R"(^Pages:\s+(\d+)\s*$)"), QRegularExpression::MultilineOption).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of each page of the PDF, in order, as pdftotext reads it one
// page at a time (pdfinfo's count of pages).
inline std::vector<std::string> pdfPageTexts(const std::string& pdf) {
    std::vector<std::string> pages;
    const int count = pdfinfoPages(pdf);
    for (int p = 1; p <= count; ++p)
        pages.push_back(standardOutputOf(QStringLiteral("pdftotext"),
                                         {QStringLiteral("-f"), QString::number(p), QStringLiteral("-l"),
                                          QString::number(p), QString::fromStdString(pdf), QStringLiteral("-")}));
    return pages;
}

// The same with the date and time of printing left out (a report gives
// them, and each print comes a moment later), so that two prints of a page
// read the same.
inline std::vector<std::string> pdfPageTextsWithoutClock(const std::string& pdf) {
    static const std::regex clock(R"([0-9]{4}-[0-9]{2}-[0-9]{2}|[0-9]{1,2}:[0-9]{2}:[0-9]{2})");
    std::vector<std::string> pages = pdfPageTexts(pdf);
    for (std::string& p : pages) p = std::regex_replace(p, clock, "(clock)");
    return pages;
}

}  // namespace TestSupport
