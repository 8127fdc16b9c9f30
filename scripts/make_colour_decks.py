#!/usr/bin/env python3
"""Build the colour-deck database ColorDecks_R2.kzq from the public tables in data/.

Usage: make_colour_decks.py <data folder> <output file>

The output is byte-for-byte reproducible: the same inputs and the same SQLite
library give the same file, whatever the builder's locale (the script runs
under the C locale). It is written beside the output as a temporary
file and renamed, so a failed run never leaves a half-written database.

Tables
------
deckInfo     one row per deck (at most ten): rowID, deckID, deck_name,
             illum_name ("A", "C", "D50" or "D65"), chip_number and the flags
             D1_default, D2_default (each side's Compare deck: exactly one row
             holds 1 in each) and D1_ConLoad, D2_ConLoad (each side's Convert
             set: at least one row holds 1).
Deck<deckID> one per deck, one row per chip in chip order: rowID, X, Y, Z
             (CIE 1931 2 degree, perfect white Y = 100, under the deck's
             illum_name) and chip_code.
Munsell_HVC  the Munsell renotation "all" set in CIELAB under illuminant C:
             L, a, b, H1 (hue number in its family), H2 (family index 0 R,
             1 YR, 2 Y, 3 GY, 4 G, 5 BG, 6 B, 7 PB, 8 P, 9 RP), V, C.

Layout of Munsell_HVC (row order = rowid order = the order a plain SELECT
returns). The rows come in value groups of ascending Munsell value:
0.2, 0.4, 0.6, 0.8, 1, 2, 3, 4, 5, 6, 7, 8, 9; inside a group they keep the
order of the source set. Just before each of the groups 1 to 9 stands one
neutral row of that value, and the table ends with one neutral row of value
10. A neutral row has C = 0, H1 = 0, H2 = -1, a = b = 0 and L* from the value
by the ASTM D1535 relation (Y of the perfect-diffuser scale). A reader finds
the group of value V as the run of consecutive chromatic rows (C > 0) with
that V; the neutral rows separate the groups from 1 on. Left out of the
source set: the three extrapolated rows without a CIELAB value and the
chromatic rows of value 10 (only the one neutral row of value 10 is kept).
"""
import csv
import locale
import os
import sqlite3
import sys

MAX_DECKS = 10
MUNSELL_GROUPS = [0.2, 0.4, 0.6, 0.8, 1, 2, 3, 4, 5, 6, 7, 8, 9]
MGO_TO_PERFECT_DIFFUSER = 0.975  # renotation Y (magnesium oxide = 100) to Y of the perfect diffuser


def read_csv(folder, name):
    """Header and rows of a CSV of data/, without its '#' comment lines."""
    with open(os.path.join(folder, name), newline='', encoding='utf-8') as f:
        lines = [l for l in f if l.strip() and not l.lstrip().startswith('#')]
    rows = list(csv.reader(lines))
    return rows[0], rows[1:]


def by_wavelength(header, rows):
    """Map nm -> row of floats (nm column dropped)."""
    return {int(float(r[0])): [float(c) for c in r[1:]] for r in rows}


WAVELENGTHS = list(range(380, 781, 5))


class Observer:
    """CIE 1931 2 degree observer at 5 nm with illuminant D65, 380-780 nm."""

    def __init__(self, folder):
        h, rows = read_csv(folder, 'cie1931_2deg_cmf_5nm.csv')
        cmf = by_wavelength(h, rows)
        h, rows = read_csv(folder, 'cie_std_illuminants_A_D50_D55_D65_D75_spd_5nm.csv')
        d65_col = h.index('D65') - 1
        spd = by_wavelength(h, rows)
        self.weights = [(spd[nm][d65_col] * cmf[nm][0], spd[nm][d65_col] * cmf[nm][1],
                         spd[nm][d65_col] * cmf[nm][2]) for nm in WAVELENGTHS]
        self.k = 100.0 / sum(w[1] for w in self.weights)

    def xyz(self, reflectance):
        X = Y = Z = 0.0
        for w, r in zip(self.weights, reflectance):
            X += w[0] * r
            Y += w[1] * r
            Z += w[2] * r
        return self.k * X, self.k * Y, self.k * Z


def spectral_deck(folder, name, observer, code_of=lambda c: c):
    """Chips of a reflectance table: one per column, XYZ under D65."""
    h, rows = read_csv(folder, name)
    table = by_wavelength(h, rows)
    chips = []
    for j, code in enumerate(h[1:]):
        refl = [table[nm][j] for nm in WAVELENGTHS]
        chips.append((code_of(code),) + observer.xyz(refl))
    return chips


def munsell_real_deck(folder):
    """Chips of the renotation "real" set: xyY under C, Y scaled to the perfect diffuser."""
    h, rows = read_csv(folder, 'munsell_renotation_real_xyY.csv')
    chips = []
    for hue, value, chroma, x, y, Y in rows:
        x, y, Y = float(x), float(y), float(Y) * MGO_TO_PERFECT_DIFFUSER
        chips.append(('%s %s/%s' % (hue, value, chroma), x * Y / y, Y, (1 - x - y) * Y / y))
    return chips


def css_deck(folder):
    """Chips of the CSS named colours: encoded sRGB -> XYZ under D65 with the sRGB row of the space table."""
    h, rows = read_csv(folder, 'rgb_working_spaces.csv')
    srgb = [r for r in rows if r[h.index('name')] == 'sRGB']
    if len(srgb) != 1:
        sys.exit('make_colour_decks: no single sRGB row in rgb_working_spaces.csv')
    index = srgb[0][h.index('index')]
    h, rows = read_csv(folder, 'rgb_working_spaces_rgb_to_xyz.csv')
    m = [float(c) for c in next(r for r in rows if r[0] == index)[1:]]
    h, rows = read_csv(folder, 'rgb_working_spaces_transfer.csv')
    t = dict(zip(h, [float(c) for c in next(r for r in rows if r[0] == index)]))
    offset, exponent, transition, slope = t['offset'], t['exponent'], t['transition'], t['slope']

    def linear(v8):
        v = v8 / 255.0
        if v < slope * transition:
            return v / slope
        return ((v + offset) / (1 + offset)) ** (1 / exponent)

    h, rows = read_csv(folder, 'css_named_colours_srgb8.csv')
    chips = []
    for name, r, g, b in rows:
        rgb = [linear(int(r)), linear(int(g)), linear(int(b))]
        chips.append((name,) + tuple(100 * sum(m[3 * i + k] * rgb[k] for k in range(3)) for i in range(3)))
    return chips


def d1535_Y(V):
    """ASTM D1535: Y (perfect diffuser = 100) of Munsell value V."""
    return V * (1.1914 + V * (-0.22533 + V * (0.23352 + V * (-0.020484 + V * 0.00081939))))


def lightness(Y):
    t = Y / 100.0
    f = t ** (1 / 3) if t > 216 / 24389 else (24389 / 27 * t + 16) / 116
    return 116 * f - 16


def munsell_rows(folder):
    h, rows = read_csv(folder, 'munsell_renotation_all_lab_C.csv')
    if h != ['L', 'a', 'b', 'H1', 'H2', 'V', 'C']:
        sys.exit('make_colour_decks: unexpected columns in munsell_renotation_all_lab_C.csv')
    source = [[float(c) for c in r] for r in rows if all(c.strip() for c in r)]
    out = []
    for V in MUNSELL_GROUPS:
        if V >= 1:
            out.append(neutral(V))
        out += [r for r in source if r[5] == V]
    out.append(neutral(10))
    return out


def neutral(V):
    return [round(lightness(d1535_Y(V)), 4), 0.0, 0.0, 0.0, -1.0, float(V), 0.0]


def build(folder, path):
    observer = Observer(folder)
    # (deck name, illuminant, chips, D1_default, D2_default, D1_ConLoad, D2_ConLoad)
    decks = [
        ('Munsell Renotation (real)', 'C', munsell_real_deck(folder), 1, 0, 1, 0),
        ('CSS Named Colours', 'D65', css_deck(folder), 0, 1, 0, 1),
        ('CIE 13.3 Test Colour Samples', 'D65', spectral_deck(folder, 'cie133_tcs01_14_5nm.csv', observer), 0, 0, 0, 0),
        ('IES TM-30-18 CES', 'D65', spectral_deck(folder, 'iestm30_18_ces01_99_5nm.csv', observer), 0, 0, 0, 0),
        ('NIST CQS 9.0 Samples', 'D65', spectral_deck(folder, 'nist_cqs90_vs1_15_5nm.csv', observer), 0, 0, 0, 0),
        ('Memory Colour Objects (MCRI)', 'D65', spectral_deck(folder, 'mcri_objects_5nm.csv', observer), 0, 0, 0, 0),
    ]
    if len(decks) > MAX_DECKS:
        sys.exit('make_colour_decks: more than %d decks' % MAX_DECKS)
    if len({d[0] for d in decks}) != len(decks):
        sys.exit('make_colour_decks: deck names must be unique')

    tmp = path + '.tmp'
    if os.path.exists(tmp):
        os.remove(tmp)
    db = sqlite3.connect(tmp)
    c = db.cursor()
    # No index besides the rowID: an index on deck_name would let SQLite answer
    # "SELECT deck_name FROM deckInfo" in name order instead of rowID order.
    c.execute('CREATE TABLE deckInfo (rowID INTEGER PRIMARY KEY, deckID INTEGER NOT NULL, '
              'deck_name TEXT NOT NULL, illum_name TEXT NOT NULL, chip_number INTEGER NOT NULL, '
              'D1_default INTEGER NOT NULL DEFAULT 0, D2_default INTEGER NOT NULL DEFAULT 0, '
              'D1_ConLoad INTEGER NOT NULL DEFAULT 0, D2_ConLoad INTEGER NOT NULL DEFAULT 0)')
    for n, (name, illum, chips, d1, d2, c1, c2) in enumerate(decks, start=1):
        deck_id = n
        c.execute('INSERT INTO deckInfo (rowID, deckID, deck_name, illum_name, chip_number, '
                  'D1_default, D2_default, D1_ConLoad, D2_ConLoad) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)',
                  (n, deck_id, name, illum, len(chips), d1, d2, c1, c2))
        c.execute('CREATE TABLE Deck%d (rowID INTEGER PRIMARY KEY, X REAL NOT NULL, Y REAL NOT NULL, '
                  'Z REAL NOT NULL, chip_code TEXT NOT NULL)' % deck_id)
        c.executemany('INSERT INTO Deck%d (rowID, X, Y, Z, chip_code) VALUES (?, ?, ?, ?, ?)' % deck_id,
                      [(i, X, Y, Z, code) for i, (code, X, Y, Z) in enumerate(chips, start=1)])
    c.execute('CREATE TABLE Munsell_HVC (L REAL, a REAL, b REAL, H1 REAL, H2 REAL, V REAL, C REAL)')
    c.executemany('INSERT INTO Munsell_HVC (L, a, b, H1, H2, V, C) VALUES (?, ?, ?, ?, ?, ?, ?)',
                  munsell_rows(folder))
    db.commit()
    db.execute('VACUUM')
    db.close()
    os.replace(tmp, path)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.split('\n\n')[1])
    # The C library's letter case follows the locale, and Python's sqlite3
    # module reads "INSERT" with it to open its implicit transaction: under
    # a Turkish locale ("I" no capital "i") every row was a transaction of
    # its own, and the header's change counter differed.
    locale.setlocale(locale.LC_ALL, 'C')
    build(sys.argv[1], sys.argv[2])


if __name__ == '__main__':
    main()
