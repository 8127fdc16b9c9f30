// Files of many lamp spectra, as the load benchmarks read them: a CGATS file
// (UTF-8) and a spreadsheet's tab-separated table in Windows-1252 and in
// UTF-16. Self-contained, so that the same files can be made by the
// benchmark of an older tree for a comparison.
#pragma once
#include <QByteArray>
#include <QString>
#include <string>

#include "platform/number_format.h"
#include "support/black_body_lamp.h"

namespace LampFiles {

// The 36 values (380-730 nm) of the k-th lamp of a file, each behind the
// separator: black bodies from 2700 K upwards (the 10,001st starting
// again), each scaled to 0.9 at 560 nm so that no percentage question
// comes up.
inline std::string lampValues(int k, char separator) {
    const CRIProcessing::Spectrum5nm lamp = TestLamps::blackBody(2700 + 4.0 * (k % 10000));
    const double scale = 0.9 / lamp[36];
    std::string values;
    for (std::size_t i = 0; i < lamp.size(); i += 2) values += separator + Text::formatMask(lamp[i] * scale, "#.00000");
    return values;
}

// A CGATS file of n such spectra (10 nm).
inline std::string manyLamps(int n) {
    std::string text = "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID SAMPLE_NAME";
    for (int nm = 380; nm <= 730; nm += 10) text += " nm" + std::to_string(nm);
    text += "\nEND_DATA_FORMAT\nBEGIN_DATA\n";
    for (int k = 0; k < n; ++k) text += std::to_string(k + 1) + " Lamp" + std::to_string(k + 1) + lampValues(k, ' ') + "\n";
    return text + "END_DATA\n";
}

// A tab-separated table of n lamps as a spreadsheet writes it (UTF-8
// text): a header of identifier, name and wavelengths, then one row per
// lamp, named with a letter beyond ASCII ("Leuchte weiß 7").
inline std::string lampsTable(int n) {
    std::string text = "ID\tNAME";
    for (int nm = 380; nm <= 730; nm += 10) text += "\t" + std::to_string(nm);
    text += "\r\n";
    for (int k = 0; k < n; ++k)
        text += std::to_string(k + 1) + "\tLeuchte wei\xC3\x9F " + std::to_string(k + 1) + lampValues(k, '\t') + "\r\n";
    return text;
}

// The encodings that meet the program.
enum Encoding { Utf8Cgats = 0, Windows1252Text = 1, Utf16Text = 2 };
inline const char* const kEncodingNames[] = {"UTF-8 CGATS", "Windows-1252 text", "UTF-16 LE text"};

// The bytes of a file of n lamps in the encoding: the CGATS file, or the
// table in Windows-1252 or in UTF-16 little-endian behind its mark.
inline std::string lampsFile(int n, Encoding encoding) {
    if (encoding == Utf8Cgats) return manyLamps(n);
    const QString table = QString::fromStdString(lampsTable(n));
    if (encoding == Windows1252Text) {
        const QByteArray latin1 = table.toLatin1();  // ß is the same byte in Windows-1252
        return std::string(latin1.constData(), std::size_t(latin1.size()));
    }
    std::string bytes = "\xFF\xFE";
    bytes.reserve(2 + 2 * std::size_t(table.size()));
    for (const QChar c : table) {
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

}  // namespace LampFiles
