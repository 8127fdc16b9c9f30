// The side bar's places as the person left them, kept for every later file
// dialog of this run and of later runs: "Computer" (an empty folder), the
// home, and the folders the person put there, in their order, less those
// the person removed. They are kept in a file of their own beside the
// preferences ("file-dialog-places" in the program's data folder), one
// place a line as its URL ("file:" for Computer, "file:///home/..." with
// its bytes percent-encoded, so that a folder of any name, line breaks
// too, is one line), written whole or not at all. A line that is no local
// place is left out; a file that is missing, unreadable or holds no place
// gives the first run's places.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <filesystem>

namespace FileDialog::KeptPlaces {

// The first run's places: Computer and the home.
QStringList firstRun();

// The places of a file's text; empty where it names none.
QStringList parse(const QByteArray& text);
// The text of the places, one URL a line.
QByteArray text(const QStringList& places);

// The file they are kept in; throws std::runtime_error without a home folder.
std::filesystem::path file();

// The places kept: read from the file at the first call of the run, then
// as the last keep() left them.
QStringList places();
// Keeps the places for later dialogs and writes them to the file; the
// reason where the file could not be written ("" once it is): they are
// kept for this run all the same.
QString keep(const QStringList& places);
// Forgets what the run holds, so that the next places() reads the file as
// a new run would.
void readAgain();

}  // namespace FileDialog::KeptPlaces
