// The metric blocks of the CRI one-file export that share one shape — CIE
// 13.3 ("CRI DATA"), CQS, CRI2012, GAI and MCRI: a title line, a column-header line
// starting "ID" and "Name", and one data line per row, every line behind
// the line prefix (comment lines in the CGATS variant). Each block is a
// list of field groups, each present when its field flag is set.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/cri/cri_export_fields.h"
#include "tools/cri/cri_processing.h"

namespace CRIExport {

struct FieldGroup {
    int flag;                          // field flag index
    std::vector<std::string> columns;  // column names
    std::function<std::vector<double>(const CRIProcessing::ProcessedRow&)> values;
    const char* mask;
};

struct MetricBlock {
    std::string title;
    std::vector<FieldGroup> groups;
};

const MetricBlock& cie13Block();
const MetricBlock& cqsBlock();
const MetricBlock& cri2012Block();
const MetricBlock& gaiBlock();
const MetricBlock& mcriBlock();

// Title and column header joined by one line end, no line end after.
std::string blockHeader(const MetricBlock& block, const OneFileFields& f);
// One data line, no line end.
std::string blockLine(const MetricBlock& block, const OneFileFields& f, int id, const std::string& name,
                      const CRIProcessing::ProcessedRow& row, char decimal);

}  // namespace CRIExport
