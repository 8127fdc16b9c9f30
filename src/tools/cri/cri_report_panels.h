// The panels of the TM-30-20 report pages, each a picture drawn at the
// report resolution r from the processed row's results: the chroma and hue
// shift charts, the local and sample fidelity charts, the spectrum panel,
// the chromaticity and CIE 13.3 data panels and the colour vector graphic.
// Values that are not numbers draw no bar; values beyond a chart's range
// are drawn unclamped and cut only by the picture's edge.
#pragma once
#include <QImage>
#include <span>

#include "tools/cri/cri_patch_colours.h"
#include "tools/cri/cri_processing.h"
#include "tools/cri/cri_report_geometry.h"

namespace TM30Report {

QImage shiftChart(int r, Shift kind, std::span<const double, 16> values, int preference);
QImage binFidelityChart(int r, std::span<const double, 16> rfh);
// Ri: at least the 99 sample values; rgb: row 0 (reference) colours the bars.
QImage sampleFidelityChart(int r, std::span<const double> Ri, const CRIPatches::PatchColours<99>& rgb);
QImage spectrumPanel(int r, const CRIProcessing::Spectrum5nm& test, const CRIProcessing::Spectrum5nm& reference,
                     double Y);
// X, Y, Z of the test source; leaves them in XYZvector and L*, u', v' in LuvPvector.
QImage chromaticityPanel(int r, double X, double Y, double Z);
QImage cie13Panel(int r, double Ra, double R9);
// The colour vector graphic of the TM-30-20 results with Rf, Rg, CCT and Duv.
QImage colourVectorGraphic(int r, const CRIProcessing::ProcessedRow& row);

}  // namespace TM30Report
