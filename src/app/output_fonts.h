// The fonts of what the program prints or saves (printed pages, PDF and
// picture files, report images): chosen by the program from the faces the
// set-up installs, never taken from the desktop, so that a page or a file
// is the same on every desktop. Every attribute of such a font is set, so
// nothing (weight, style, spacing) is filled in from the desktop's font.
#pragma once
#include <QFont>
#include <QString>
#include <QStringList>

namespace OutputFonts {

// Whether the font as the system resolves it has one advance for every
// character (its own metrics say so: fixed pitch, and digits, signs, blanks
// and narrow and wide letters equally wide).
bool fixedPitch(const QFont& font);

// The face for columns of figures: `preferred` where it is installed and
// fixed-pitch by its metrics, else DejaVu Sans Mono, Liberation Mono, then
// any installed face its metrics confirm; at `pixelSize` (at least 1),
// bold as asked. Throws std::runtime_error where no face is fixed-pitch.
QFont columns(const QString& preferred, int pixelSize, bool bold);

// The face for captions, scales and legends: the first of `preferred`
// installed under that name, else Liberation Sans (the metric twin of
// Arial and Helvetica), then DejaVu Sans; at `pixelSize`, bold as asked.
QFont captions(const QStringList& preferred, int pixelSize, bool bold);
inline QFont captions(const QString& preferred, int pixelSize, bool bold) {
    return captions(QStringList{preferred}, pixelSize, bold);
}

// The face that stands for the framework's "System" font in output (the
// set-up's sans, DejaVu Sans), at `pixelSize`, bold as asked.
QFont system(int pixelSize, bool bold = false);

}  // namespace OutputFonts
