// Start-up loaders of the built-in reference data that the application
// object runs in its Open event (the illuminant and CCT loaders live in
// state/loaders.h). The deck loaders read the colour-deck database and
// return false after a fatal message, so that start-up stops at once.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "state/loaders.h"

namespace Loaders {

// The busy window ("Loading:" and the item's name) that the Munsell loader
// shows while its rows load. The application installs one that opens the
// window and redraws it at once; without one nothing is shown.
struct BusyNotice {
    std::function<void(const std::string& item)> show;
    std::function<void()> close;
};
void setBusyNotice(BusyNotice notice);

// RGB working-space table rows 0-23 from the built-in constants, row 24 from
// the custom-space settings; sets RGBprofiles_list; leaves spaceID at 24.
void loadSpaces();

// CIE 1931 spectrum-locus outline into CIEdata (rows 0-1, columns 0-45).
void loadCIE1931();

// Colour checker, CMYK gamut corners and names, Planckian locus.
void loadMiscData();

// Deck names from table deckInfo (at most ten). On a database that cannot
// be opened or read: message "(EM-19) ..." with a second line naming the
// file, RealQuit set, returns false.
bool loadDeckNames();
bool loadDeckNames(const std::filesystem::path& database);

// Munsell hue names, then the renotation rows of table Munsell_HVC into
// HVC_Data. On failure: message "(EM-22) ...", RealQuit set, returns false.
bool loadMunsell_HVC();
bool loadMunsell_HVC(const std::filesystem::path& database);

// Initial state of the RGB vs RGB tool (mode, sides, formats, overlay).
void loadDefaultModes();

// The whole reference-data sequence of start-up, in its fixed order:
// illuminants, spaces, locus, overlays, deck names, Munsell data, default
// modes, CCT table. Stops after the first fatal database message and
// returns false; the caller then ends the program without saving anything.
// Both deck loaders read the one database given (by default the working
// copy, checked and made once; when it cannot be made, the shipped file,
// and after the loaders one warning says so).
bool loadReferenceData();
bool loadReferenceData(const std::filesystem::path& database);

}  // namespace Loaders
