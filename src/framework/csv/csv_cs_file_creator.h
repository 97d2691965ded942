#pragma once

#include "framework/csv/csv_file.h"

namespace framework {

// A generated class.
struct CSVCSFileData {
    std::string ClassName;
    std::string SourceCode;
};

// A designers' tool that writes the source text of a table's row class, and of its parser.
class CSVCSFileCreator {
public:
    static CSVCSFileData CreateDataClassFile(const std::string& className, const CSVLineData& header);
    // From the file's first header. Throws std::invalid_argument when it has none.
    static CSVCSFileData CreateParserClassFile(const std::string& className, CSVFile& file);
};

}  // namespace framework
