// The section bodies of the Density Report, one per test (two for the dot /
// tone test), and the line writer they share. Every number goes through the
// Density texts, so a number that is not finite reads "n.a.".
#pragma once
#include <string>

#include "tools/density/density_report.h"

namespace DensityReport {

// The report text, appended line by line, each line ended by "\n".
class Lines {
public:
    void line(const std::string& text) { text_ += text + "\n"; }
    void blank() { text_ += "\n"; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// The section of each test; `complete` is the test's complete count.
void reflectionDensity(Lines& out, const DensityData::DensityDataSet& set, const Settings& s, int complete);
void dotArea(Lines& out, const DensityData::DensityDataSet& set, const Settings& s, int complete);
void spotColourToneValue(Lines& out, const DensityData::DensityDataSet& set, int complete);
void apparentTrap(Lines& out, const DensityData::DensityDataSet& set, const Settings& s, int complete);
void printContrast(Lines& out, const DensityData::DensityDataSet& set, const Settings& s, int complete);
void hueGraynessSaturation(Lines& out, const DensityData::DensityDataSet& set, const Settings& s, int complete);

}  // namespace DensityReport
