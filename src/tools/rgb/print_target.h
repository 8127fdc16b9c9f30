// Where the RGB vs RGB printout goes: the printer the print dialog chose,
// or, while a test has set one, a PDF file.
#pragma once
#include <optional>
#include <string>

namespace PrintTarget {

void setPdfFile(std::optional<std::string> path);
const std::optional<std::string>& pdfFile();

}  // namespace PrintTarget
